#pragma once

// One save slot: the whole state of one game, and its two copies in the store (docs/save-format.md).
// Slots are read once, at start-up; from then on they live in memory.

#include <array>
#include <string>

#include "base/GAME.h"
#include "player/CBaseSave.h"
#include "player/CPObj_Flag.h"
#include "player/CPObj_Item.h"
#include "player/CPObj_Mons.h"
#include "player/CPObj_Time.h"

class CUserData : public CBaseSave {
public:
    // For each battle position, the place of the member who stands there, or -1.
    using BtlPosTable = std::array<int, GAME::BTLPOS_ARRANGE_END + 1>;

    CUserData();

    // The state of a new game, in which not even the heroine has joined.
    void Init();
    void InitGame() { Init(); }
    // The same, and the slot counts as holding no game.
    void SetFirstPlay();

    // Writes the main copy, or the backup alone. False if nothing was written.
    bool SaveCookie(bool backup = false);
    // False, leaving a new game, if that copy is missing or damaged.
    bool LoadCookie(bool backup = false);
    // The last load was of the backup, and nothing has been saved since.
    bool IsBackup() const { return m_bBackup; }

    void StartPlayTime();
    void EndPlayTime() { m_bPlayTime = false; }
    // Moves the frames counted so far into the seconds; a begun second is dropped.
    void UpdatePlayTime();
    void PausePlayTime() { UpdatePlayTime(); }
    void RestartPlayTime();
    int GetPlayTime() const;

    CPObj_Mons& GetMons(int place) { return m_aMons[place]; }
    const CPObj_Mons& GetMons(int place) const { return m_aMons[place]; }
    int GetLevel() const { return m_aMons[GAME::MONSNO_PLAYER].GetLV(); }
    // The character of a sprite kind joins, on the first free position from the start-th on (0 to 11).
    // Stops the game and returns null for a kind that cannot join.
    CPObj_Mons* AddParty(int kind, int start = 0);
    bool DelParty(int kind);
    // The member of a sprite kind, or null.
    CPObj_Mons* SearchPrm(int kind);
    BtlPosTable GetBtlPosTable() const;
    void HealAll();

    bool GetFlag(int n) const { return m_Flag.GetFlag(n); }
    bool SetFlag(int n) { return m_Flag.SetFlag(n); }
    bool ResetFlag(int n) { return m_Flag.ResetFlag(n); }
    // Both ends included.
    void ResetFlagArea(int first, int last);
    bool IsClear() const;
    bool IsFullClear() const;

    int GetPrm(int index) const { return m_asumPrm[index]; }
    void SetPrm(int index, int value) { m_asumPrm[index] = value; }
    void AddPrm(int index, int value) { m_asumPrm[index] += value; }
    void AddPrmLimit(int index, int value, int ceiling);

    void SetQuickID(int label, int id, int offset);
    void ResetQuickID();
    int GetQuickLabel() const { return GetPrm(GAME::SAVEPRM_QLABEL); }
    int GetQuickID() const { return GetPrm(GAME::SAVEPRM_QUICKID); }
    int GetQuickOffs() const { return GetPrm(GAME::SAVEPRM_QUICKOFFS); }

    void SetSaveBattle(int number, int background);
    int GetSaveBattleNo() const { return GetPrm(GAME::SAVEPRM_BATTLENO); }
    int GetSaveBattleBG() const { return GetPrm(GAME::SAVEPRM_BATTLEBG); }

    // `kind` is a GAME::RETPOS_ value.
    void SetRetPosNow(int kind);
    void SetRetPos(int kind, int map, int point, int x, int y, int facing);
    bool IsCristal() const { return GetCristalMap() != GAME::MAPNO_WORLDMAP; }
    int GetCristalMap() const { return GetPrm(GAME::SAVEPRM_CRYSMAP); }

    bool IsTweetItem() const { return !m_strTweet.empty(); }

    int m_nSaveVer = 0;
    std::array<int, GAME::SAVEPRM_COUNT> m_asumPrm{};
    CPObj_Flag m_Flag;
    std::array<CPObj_Mons, GAME::MAX_SAVE_MONS> m_aMons;
    CPObj_Item m_Item;
    int m_nPlayTime = 0;  // seconds
    std::u16string m_strTweet;
    CPObj_Time m_timTweet;

private:
    // The member place of a sprite kind, or -1 for one that cannot join.
    static int GetPartyPlace(int kind);

    void SetFileName(bool backup);
    void PushRecord();
    bool PopRecord();
    // Whether every value can be used as it is. What fails this is neither loaded nor written.
    bool IsInRange() const;
    int SearchBtlPos(int start) const;

    bool m_bBackup = false;
    bool m_bPlayTime = false;
};
