/*
 * Packs numbers into 6-bit units and turns the units into text that carries its key, sum and count
 * in front. Pushes append to m_aArray, which Save encodes and hands to the store; LoadStart
 * decodes the stored text into the same array, and the pops walk through it with m_nLoadPtr. The
 * stream holds no types or lengths of its own, so pops must repeat the order and widths of the
 * pushes. An error flag and a set of damaged names outlive the single call and decide what Save
 * may write.
 */
#include "player/CBaseSave.h"

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <numeric>

#include "app/DefLib.h"
#include "app/Main.h"
#include "base/CFlag2.h"
#include "platform/Codec.h"
#include "platform/Machine.h"
#include "platform/Store.h"
#include "screen/WinLib.h"

namespace {

// Stored texts decode only with the alphabet that wrote them: it can never change.
constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr const char* STORE_KEY = "savedata";

constexpr int UNIT_BITS = 6;
constexpr int UNIT_MASK = (1 << UNIT_BITS) - 1;
constexpr int DWORD_UNITS = 4;
constexpr std::size_t HEAD_UNITS = 2 * DWORD_UNITS;  // the sum and the count

// Lowest unit first: 200 in two units becomes 8, 3, since 8 + 3 * 64 = 200.
void AppendUnits(std::vector<int>& units, std::int64_t value, int count) {
    for (int i = 0; i < count; ++i) units.push_back(static_cast<int>(value >> (i * UNIT_BITS)) & UNIT_MASK);
}

// The inverse of AppendUnits for four units. The result lies between 0 and 16777215, so it is
// never negative and is usable as a count.
int JoinDWord(std::span<const int> units) {
    int value = 0;
    for (int i = 0; i < DWORD_UNITS; ++i) value |= units[i] << (i * UNIT_BITS);
    return value;
}

int GetSum(std::span<const int> units) {
    // Adds in 64 bits and masks afterwards. Writer and reader both go through here, so the stored
    // and the recomputed sum are reduced in the same way.
    return static_cast<int>(std::accumulate(units.begin(), units.end(), std::int64_t{0}) & Def::SAVESIZE_DWORD);
}

// The values of `count` characters from position `first` on.
std::optional<std::vector<int>> DecodeRun(std::string_view text, std::size_t key, std::size_t first,
                                          std::size_t count) {
    // Checked before the loop, so that a damaged count cannot lead to reads past the end of the
    // text or to a needlessly large reservation.
    if (text.size() < first + count) return std::nullopt;
    std::vector<int> units;
    units.reserve(count);
    for (std::size_t position = first; position < first + count; ++position) {
        const std::size_t entry = ALPHABET.find(text[position]);
        if (entry == std::string_view::npos) return std::nullopt;
        // The unsigned subtraction may wrap, but the mask still gives the right unit because 64
        // divides the range of the type. Entry 2 with key 5 at position 1 gives -4, which is 60
        // after the mask.
        units.push_back(static_cast<int>((entry - key - position) & UNIT_MASK));
    }
    return units;
}

}  // namespace

std::string CBaseSave::DataToString(std::span<const int> units, int key) {
    std::vector<int> values{0};  // shifted like the rest, this becomes the key's own character
    AppendUnits(values, GetSum(units), DWORD_UNITS);
    AppendUnits(values, std::ssize(units), DWORD_UNITS);
    values.insert(values.end(), units.begin(), units.end());

    std::string text;
    text.reserve(values.size());
    // The current length is the position of the character being added, so equal units in a row
    // give different characters. Unit 60 with key 5 at position 1 gives 66, masked to 2, which is
    // 'C'. DecodeRun must subtract the same position.
    for (const int value : values) text += ALPHABET[(value + key + text.size()) & UNIT_MASK];
    return text;
}

std::optional<CBaseSave::Decoded> CBaseSave::StringToData(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const std::size_t key = ALPHABET.find(text.front());
    if (key == std::string_view::npos) return std::nullopt;

    // The head has a fixed length and is decoded first, because its second half says how many
    // units follow.
    const auto head = DecodeRun(text, key, 1, HEAD_UNITS);
    if (!head) return std::nullopt;
    const int sum = JoinDWord(*head);
    const int count = JoinDWord(std::span(*head).subspan(DWORD_UNITS));

    // Reads just the announced number of units; characters behind them are ignored.
    auto units = DecodeRun(text, key, 1 + HEAD_UNITS, count);
    if (!units || GetSum(*units) != sum) return std::nullopt;
    return Decoded{static_cast<int>(key), std::move(*units)};
}

bool CBaseSave::CheckCode_(char code) {
    return ALPHABET.find(code) != std::string_view::npos;
}

std::string CBaseSave::RemoveSpace(std::string text) {
    std::erase_if(text, std::not_fn(CheckCode_));
    return text;
}

std::string CBaseSave::InsertEnter(std::size_t width) const {
    std::string lines;
    std::size_t column = 0;
    for (const char code : m_strData) {
        lines += code;
        // The column is raised before the comparison, so a width of 0 never matches and gives no
        // breaks. Eight characters at width 4 give two breaks, the second at the very end.
        if (++column != width) continue;
        lines += '\n';
        column = 0;
    }
    return lines;
}

CBaseSave::CBaseSave(std::u16string_view name) : m_strCookieName(platform::ToUtf8(name)) {}

void CBaseSave::Clear() {
    m_nLoadPtr = 0;
    // Draws until the key changes, so that two records written in a row begin with different
    // characters even if their data are the same.
    const int lastKey = m_nRand;
    while (m_nRand == lastKey) m_nRand = DefLib::Rand(static_cast<int>(ALPHABET.size()));
    m_strData.clear();
    m_aArray.clear();
}

void CBaseSave::SaveStart() {
    // Clear leaves m_bError and the damaged names alone. The flag is reset here for the new
    // record, while the names have to survive until Save has set them aside.
    Clear();
    m_bError = false;
}

bool CBaseSave::Save() {
    if (m_bError) return false;
    m_strData = DataToString(m_aArray, m_nRand);

    platform::Store& store = Sys().m_Machine.store;
    platform::Store::Outcome outcome;
    // Damaged records are set aside before anything is written. A name leaves the set only after
    // its own success, so after a failure the next Save tries again from there.
    while (outcome.ok && !m_astrDamaged.empty()) {
        outcome = store.KeepDamaged(*m_astrDamaged.begin());
        if (outcome.ok) m_astrDamaged.erase(m_astrDamaged.begin());
    }
    if (outcome.ok) outcome = store.Write(m_strCookieName, {{STORE_KEY, m_strData}});
    if (!outcome.ok) {
        ReportFailure(outcome.reason);
        return false;
    }
    m_bExistCookie = true;
    return true;
}

void CBaseSave::LoadStart() {
    const platform::Store::Reading reading = Sys().m_Machine.store.Read(m_strCookieName);
    const auto text = reading.values.find(STORE_KEY);
    std::optional<Decoded> record;
    if (text != reading.values.end()) record = StringToData(text->second);

    // Forgets the verdict of an earlier load, since the record has just been read again. Names
    // other than this one stay marked.
    m_astrDamaged.erase(m_strCookieName);
    m_bExistCookie = record.has_value();
    if (record) {
        m_strData = text->second;
        // Keeps the key of the text just read, so that the next Clear picks another.
        m_nRand = record->key;
        m_aArray = std::move(record->units);
    } else {
        // An absent record is the normal first start. If the store reports anything else and no
        // valid record came out, the name is marked for setting aside.
        if (reading.status != platform::Store::Status::Absent) MarkDamaged();
        Clear();
    }
    m_nLoadPtr = 0;
    m_bError = false;
}

void CBaseSave::MarkDamaged() {
    m_astrDamaged.insert(m_strCookieName);
}

void CBaseSave::ReportFailure(std::string_view reason) const {
    // Unlike fmt::print, this does not throw when standard error is on the same full disk.
    std::fputs(fmt::format("brisolde: could not save {}: {}\n", m_strCookieName, reason).c_str(), stderr);
    WinLib::OpenSaveError();
}

void CBaseSave::PushUnits(std::int64_t value, int count, std::u16string_view error) {
    if (m_bError) return;
    // One unit takes 0 to 63, two take up to 4095 and four up to 16777215. After the first bad
    // value the later pushes are dropped, so the game is stopped once per record.
    if (value < 0 || value >> (count * UNIT_BITS) != 0) {
        m_bError = true;
        DefLib::StopError(error);
        return;
    }
    AppendUnits(m_aArray, value, count);
}

void CBaseSave::Push(int value) {
    PushUnits(value, 1, u"CBaseSave::_Push");
}

void CBaseSave::PushW(int value) {
    PushUnits(value, 2, u"CBaseSave::_PushW");
}

void CBaseSave::PushDW(int value) {
    PushUnits(value, DWORD_UNITS, u"CBaseSave::_PushDW");
}

void CBaseSave::Push6B(std::int64_t value) {
    PushUnits(value, 6, u"CBaseSave::_Push6B");
}

void CBaseSave::PushFlag(const CFlag2& flags) {
    // The number of units follows from the size of the flag set, so PopFlag needs a set of the
    // same size to stay in step.
    for (int i = 0; i < flags.GetArrayLength(); ++i) Push(flags.GetValue(i));
}

void CBaseSave::PushString(std::u16string_view text, int length) {
    for (int i = 0; i < length; ++i) PushDW(i < std::ssize(text) ? text[i] : 0);
}

void CBaseSave::PushByteArray(std::span<const int> values) {
    for (const int value : values) Push(value);
}

std::int64_t CBaseSave::PopUnits(int count) {
    std::int64_t value = 0;
    // The position moves on even past the end, where the missing units count as 0. IsOverrun
    // relies on that to notice a record that was too short.
    for (int i = 0; i < count; ++i, ++m_nLoadPtr) {
        if (m_nLoadPtr < m_aArray.size()) value |= std::int64_t{m_aArray[m_nLoadPtr]} << (i * UNIT_BITS);
    }
    return value;
}

int CBaseSave::Pop() {
    return static_cast<int>(PopUnits(1));
}

int CBaseSave::PopW() {
    return static_cast<int>(PopUnits(2));
}

int CBaseSave::PopDW() {
    return static_cast<int>(PopUnits(DWORD_UNITS));
}

std::int64_t CBaseSave::Pop6B() {
    return PopUnits(6);
}

void CBaseSave::PopFlag(CFlag2& flags) {
    for (int i = 0; i < flags.GetArrayLength(); ++i) flags.SetValue(i, Pop());
}

std::u16string CBaseSave::PopString(int length) {
    std::u16string text;
    for (int i = 0; i < length; ++i) {
        // Drops the zeros that PushString filled up with, so the text comes back at its own length
        // although `length` characters are always consumed.
        if (const auto code = static_cast<char16_t>(PopDW()); code != 0) text += code;
    }
    return text;
}

std::vector<int> CBaseSave::PopByteArray(int length) {
    std::vector<int> values(length);
    for (int& value : values) value = Pop();
    return values;
}
