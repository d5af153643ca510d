// The rocks of the field, which roll once an event has pushed them and stop at the first wall.
#include <span>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "effect/Effect.h"
#include "effect/FieldRoutines.h"
#include "field/MapTable.h"

namespace Routine {
namespace {

// Pixels a move. Each table adds up to a whole number of two-square cells, so the rock can stop at any table's end.
constexpr int ROCK_START_NORMAL[] = {4, 8, 10, 12, 14, 16, 16};
constexpr int ROCK_MOVE_NORMAL[] = {16, 16, 16, 16, 16};
constexpr int ROCK_START_FAST[] = {2, 4, 6, 8, 10, 12, 14, 16, 19, 21, 23, 25};
constexpr int ROCK_MOVE_FAST[] = {27, 27, 26};

constexpr int RUMBLE_DISTANCE = 20;
constexpr int CRUSH_RADIUS = 60;

void MoveRock(CBChrWork& rock, std::span<const int> start, std::span<const int> cruise) {
    enum Phase { STARTING, ROLLING };
    const int direction = rock.m_nAria;
    double& rolled = rock.m_nWork1;
    double& crushed = rock.m_nWork2;

    if (rock.m_nActMode == STARTING) rock.SetFlag(Def::BCHR_NOATARI);
    const std::span<const int> speeds = rock.m_nActMode == STARTING ? start : cruise;
    const int speed = speeds[rock.m_nCount % speeds.size()];
    if (++rock.m_nCount >= std::ssize(speeds)) Effect::StartPhase(rock, ROLLING);
    rock.MoveField(direction, speed);

    for (rolled += speed; rolled >= RUMBLE_DISTANCE; rolled -= RUMBLE_DISTANCE) DefLib::PlaySound(Def::SE_ROCK);

    if (rock.m_nCount == 0 && rock.CheckFieldHit(direction) != MapTable::NONE) {
        DefLib::PlaySound(Def::SE_BREAK);
        rock.ResetFlag(Def::BCHR_NOATARI);
        rock.SetAlgo(GAME::ALGO_NONE);
        return;
    }

    rock.m_nChrV = ++rock.m_nAnimCount / 4 % 2;
    if (crushed == 0 && CheckHitFieldPlayer(rock, CRUSH_RADIUS)) {
        crushed = 1;
        GameLib::SetFieldDead(true);
    }
}

}  // namespace

void RollingRock(CBChrWork& work) {
    MoveRock(work, ROCK_START_NORMAL, ROCK_MOVE_NORMAL);
}

void FastRollingRock(CBChrWork& work) {
    MoveRock(work, ROCK_START_FAST, ROCK_MOVE_FAST);
}

}  // namespace Routine
