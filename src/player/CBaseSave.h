#pragma once

// A record as a stream of 6-bit units, and its text in the store (docs/save-format.md).
//
// To write: SaveStart, pushes, Save. To read: LoadStart and, if IsExistSaveData, the matching pops. A push out of range
// stops the game and spoils the record, which Save then refuses to write. Pops past the end give 0.

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CFlag2;

class CBaseSave {
public:
    struct Decoded {
        int key = 0;
        std::vector<int> units;
    };

    static std::string DataToString(std::span<const int> units, int key);
    // Nothing for a text that is cut short, holds a foreign character or misses its sum.
    static std::optional<Decoded> StringToData(std::string_view text);

    // For texts that people copy by hand: whether a character is of the alphabet, and a text without all the others.
    static bool CheckCode_(char code);
    static std::string RemoveSpace(std::string text);

    explicit CBaseSave(std::u16string_view name);

    void SetFileNo(int n) { m_nFileNo = n; }
    // The store held a valid record at the last load, or one has been written since.
    bool IsExistSaveData() const { return m_bExistCookie; }

    // The text last written or read, with a line break after every `width` characters.
    std::string InsertEnter(std::size_t width) const;

    void SaveStart();
    // False if nothing was written; the stored copy is then as it was, and the player has been told.
    bool Save();
    void LoadStart();

    void Push(int value);             // one unit
    void PushW(int value);            // two
    void PushDW(int value);           // four
    void Push6B(std::int64_t value);  // six
    void PushFlag(const CFlag2& flags);
    // Exactly `length` characters of four units each, cut or filled with zeros.
    void PushString(std::u16string_view text, int length);
    void PushByteArray(std::span<const int> values);

    int Pop();
    int PopW();
    int PopDW();
    std::int64_t Pop6B();
    void PopFlag(CFlag2& flags);
    std::u16string PopString(int length);
    std::vector<int> PopByteArray(int length);

protected:
    // Whether a pop has run past the end of the record.
    bool IsOverrun() const { return m_nLoadPtr > m_aArray.size(); }

    // The record that was just read is unusable: its file is set aside before anything is written over it.
    void MarkDamaged();
    // Tells the player, and standard error, why nothing was written.
    void ReportFailure(std::string_view reason) const;
    // Whether a push since SaveStart was out of range.
    bool IsSpoiled() const { return m_bError; }

    std::string m_strCookieName;
    bool m_bExistCookie = false;
    int m_nFileNo = -1;

private:
    void Clear();
    void PushUnits(std::int64_t value, int count, std::u16string_view error);
    std::int64_t PopUnits(int count);

    std::string m_strData;
    std::vector<int> m_aArray;
    std::set<std::string> m_astrDamaged;  // names in the store that are yet to be set aside
    std::size_t m_nLoadPtr = 0;
    int m_nRand = 0;        // the key of the text last written or read
    bool m_bError = false;  // a push was out of range
};
