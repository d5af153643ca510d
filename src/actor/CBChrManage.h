// The pool of works. All are made once and never move, so a pointer to one stays valid for the whole run; taking a
// slot sets the work up afresh and freeing it only clears its flags. A `range` is one of Def::BSEARCH_..., and slot
// bounds are inclusive.
#pragma once

#include <span>
#include <vector>

#include "actor/CBChrWork.h"

class CBChrManage {
public:
    CBChrManage();

    int GetCount() const { return static_cast<int>(m_aArray.size()); }
    CBChrWork& Get(int slot);
    std::span<CBChrWork> Slots(int first, int last);
    std::span<CBChrWork> Range(int range);
    std::span<CBChrWork> Fighters();  // the party, then the enemies

    // Sets up a fixed slot, occupied or not.
    CBChrWork& NewChr(int slot, int kind, double x = 0, double y = 0, int direction = 0);
    static void SetPrm(CBChrWork& work, int kind);
    static void SetPrmPos(CBChrWork& work, int kind);  // the same, but the work stays where it is
    // Sets up the lowest free slot of the range at whole pixels; null when the range is full.
    CBChrWork* CreateWork(int range, int kind, double x, double y, int direction = 0);
    // The same, but a full range first gives up the older figures of `owner`.
    CBChrWork* CreateWorkNumber(int range, int owner, int kind, double x, double y, int direction = 0);

    // Moves each used work once. One made meanwhile waits until a pass over its slot has ended.
    void MoveArea(int first, int last);
    void Move() { MoveArea(0, GetCount() - 1); }

    void Clear();
    void Clear2(int first, int last);
    void ClearBtlPrmNo(int first, int last);
    void ClearBattleStart();  // frees the effects, but lets white explosions finish
    void DeleteWork2(int range, int owner, int age);
    void DeleteFreezeLimit(int line);
    void StartBattle();
    void ResultBattle();
    // Of the used works only.
    void SetAllFlag(int range, int mask);
    void ResetAllFlag(int range, int mask);

    // The lowest and the highest free work, or null.
    CBChrWork* SearchWork(int range);
    CBChrWork* SearchWorkRev(int range);
    CBChrWork* SearchFieldWork(int xSqu, int ySqu, int exceptSlot = -1);
    CBChrWork* SearchBtlPrmNo(int range, int statRow);  // finds freed works too
    int GetUseCount(int range);
    int GetNoUseCount(int range);
    std::vector<int> CreateAliveTable(int range);  // slots, lowest first
    // The locked never count; the paralysed and the frozen only with `countBound`.
    int CountAlive(int range, bool countBound = true);
    bool IsAllAttacked();

private:
    std::vector<CBChrWork> m_aArray;
};
