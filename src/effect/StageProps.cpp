/*
 * Runs staged props one frame at a time, with the progress of each kept in its own work's count or
 * work values. Some poses follow fixed counts, others a table or a simple fall. The thrown,
 * jumping and spell props delete themselves when done, while the chests and the burning prop stay.
 */
#include "effect/StageProps.h"

#include <iterator>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;

constexpr int OPEN_CHEST_FRAME = 3;

// Serves both as a distance from a work's position and as a value for m_nAddX and m_nAddY.
struct Offset {
    int x;
    int y;
};

void ShowOnCell(int effect, int cell) {
    EfcLib::Create(effect, BattleLib::GetBattleXPos(cell), BattleLib::GetBattleYPos(cell));
}

}  // namespace

// Holds each picture between the listed counts. After 56 the count runs on and the chest stays
// open.
void ChestOpening(CBChrWork& work) {
    ++work.m_nCount;
    if (work.m_nCount == 48) work.m_nChrV = 1;
    if (work.m_nCount == 52) work.m_nChrV = 2;
    if (work.m_nCount == 56) work.m_nChrV = OPEN_CHEST_FRAME;
}

void ChestOpen(CBChrWork& work) {
    work.m_nChrV = OPEN_CHEST_FRAME;
}

void ThrownGlasses(CBChrWork& work) {
    double& moves = work.m_nWork1;
    double& fall = work.m_nWork2;
    // Zero moves marks the first frame, so m_nWork1 must start at 0. The steps are -10, -9 and so
    // on: a rise of 55 pixels in ten moves, and back at the starting height after 21.
    if (moves == 0) fall = -20;
    if (++moves >= 30) return work.Delete();
    LoopFrames(work, 12);
    work.m_nXPos += 20;
    work.m_nYPos += fall / 2;
    fall += 2;
}

// The pieces stay until the scene clears them.
void ShardArch(CBChrWork& work) {
    static constexpr Offset ARCH[] = {{-180, -100}, {-140, -160}, {-80, -200}, {0, -220},
                                      {80, -200},   {140, -160},  {180, -100}};
    for (const Offset& piece : ARCH) Spawn(Kind::Shard, work.m_nXPos + piece.x + 100, work.m_nYPos + piece.y + 20);
    work.Delete();
}

// The script poses it by setting its count to 0, 1 and 2. From 3 on it jumps by itself.
void Jumper(CBChrWork& work) {
    static constexpr Offset PATH[] = {{35, 40}, {35, 40},  {100, -80}, {80, -59}, {60, -40},  {40, -19},  {20, 0},
                                      {0, 20},  {-20, 40}, {-40, 60},  {-60, 80}, {-80, 100}, {-100, 120}};
    constexpr int LANDING_CELL = 15;
    // This test must come before the table is read, because the script can set the count from
    // outside.
    if (work.m_nCount < 0 || work.m_nCount >= std::ssize(PATH)) return work.Delete();
    work.m_nAddX = PATH[work.m_nCount].x;
    work.m_nAddY = PATH[work.m_nCount].y;
    if (work.m_nCount >= 1) work.SetFlag(Def::BCHR_NOANIM);
    if (work.m_nCount >= 2) work.ResetFlag(Def::BCHR_SHADOW);
    // Counts 0 to 2 hold their pose until the script changes them; from 3 the count advances
    // below.
    if (work.m_nCount < 3) return;
    work.SetFlag(Def::BCHR_UEKASANE);
    // Count 12 shows the last pose, then becomes 13, the table's length, and ends the jump in that
    // same frame.
    if (++work.m_nCount < std::ssize(PATH)) return;
    ShowOnCell(GAME::EFC_HEAL_L, LANDING_CELL);
    work.Delete();
}

// Burns the prop that the scene keeps in the first effect slot, on the middle cell of the enemy grid.
void EventFireSpell(CBChrWork& work) {
    constexpr int PROP_CELL = 14;
    ++work.m_nCount;
    if (work.m_nCount == 1) {
        DefLib::PlaySound(Def::SE_MAGIC);
        SpawnAt(Kind::InvokeRing, work);
    }
    if (work.m_nCount == 8) ShowOnCell(GAME::EFC_FIRE, PROP_CELL);
    // The fire has been on the cell since count 8, so it is already burning when the prop
    // explodes.
    if (work.m_nCount >= 12) {
        Sys().m_BChr->Get(Def::START_EFFECT_BWORK).SetExpl();
        work.Delete();
    }
}

// Burns until the scene clears it.
void BurningProp(CBChrWork& work) {
    // Only even counts make a puff, one every second frame.
    if (++work.m_nCount % 2 != 0) return;
    const auto [x, y] = Within(work, 30, 10);
    CBChrWork* puff = BattleLib::CreateFireSmoke(OWN_PUFF, x, y + 10);
    if (!puff) return;
    puff->m_nChrH = Img::YellowFlame + DefLib::Rand(2);
    puff->SetFlag(Def::BCHR_ADD | Def::BCHR_UEKASANE);
}

}  // namespace Routine
