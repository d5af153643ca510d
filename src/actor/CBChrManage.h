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

    CBChrWork& Get(int slot);
    std::span<CBChrWork> Slots(int first, int last);
    std::span<CBChrWork> Range(int range);
    std::span<CBChrWork> Fighters();  // the party, then the enemies

    // Sets up a fixed slot, occupied or not.
    CBChrWork& NewChr(int slot, int kind, double x = 0, double y = 0, int direction = 0);
    // Sets up the lowest free slot of the range at whole pixels; null when the range is full.
    CBChrWork* CreateWork(int range, int kind, double x, double y, int direction = 0);
    // The same, but a full range first gives up the older figures of `owner`.
    CBChrWork* CreateWorkNumber(int range, int owner, int kind, double x, double y, int direction = 0);

    // Moves each used work once. One made meanwhile waits until a pass over its slot has ended.
    void MoveArea(int first, int last);

    void Clear();
    void Clear2(int first, int last);
    void ClearBtlPrmNo(int first, int last);
    void ClearBattleStart();  // frees the effects, but lets white explosions finish
    void DeleteWork2(int range, int owner, int age);
    void DeleteFreezeLimit(int line);
    void StartBattle();
    void ResultBattle();

    CBChrWork* SearchWork(int range);
    CBChrWork* SearchFieldWork(int xSqu, int ySqu, int exceptSlot = -1);
    CBChrWork* SearchBtlPrmNo(int range, int statRow);  // finds freed works too
    int GetNoUseCount(int range);
    // The locked never count; the paralysed and the frozen only with `countBound`.
    int CountAlive(int range, bool countBound = true);
    bool IsAllAttacked();

private:
    std::vector<CBChrWork> m_aArray;
};
