// Running away: the player holds Space or keeps a finger still, the party turns round, and in time walks off.
#include <algorithm>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/AbiTable.h"
#include "input/MouseLib.h"
#include "player/PlayerLib.h"

namespace BattleLib {
namespace {

// The test is strict: with 2 here, a press counts as holding still once m_nBtlMouseCount reaches
// 3.
constexpr int TAP_STEPS = 2;  // a press held still for longer is no tap
constexpr int WALK_OFF_STEPS = 48;
constexpr int WALK_OFF_SPEED = 8;
constexpr int COMPANION_LEAVES_STEP = 24;

bool IsCtrlRunaway() {
    if (!CanRunaway()) return false;
    return DefLib::IsKeyDowned(CBaseSystem::KEYCODE_SPACE) ||
           (MouseLib::IsDown() && Sys().m_nBtlMouseCount > TAP_STEPS);
}

// Averaging two rolls makes middling waits commoner than very short or long ones. An ability power
// of 50 leaves a spread of 100; from 140 up the floor of 10 holds, so some chance remains however
// strong the ability.
int CalcRunawayFrame() {
    const int spread = std::max(150 - GetBattleAbiPower(AbiTable::K_RUN, 0.9, true), 10);
    const int first = DefLib::Rand(spread);
    const int second = DefLib::Rand(spread);
    return (first + second) / 2 + GAME::RUNAWAY_START;
}

bool IsBusy(const CBChrWork& member) {
    return member.IsDamage() || member.IsAttack();
}

// Turns the party away from the enemies or back. False while someone is still attacking.
bool SetRunawayVect(bool away) {
    bool ready = true;
    for (CBChrWork& member : Sys().m_BChr->Range(Def::BSEARCH_PLAYER)) {
        if (!member.IsAlive() || !member.IsMove()) continue;
        // Only an attack holds the party up. A member who is taking damage faces the enemies again
        // but doesn't delay the escape.
        if (member.IsAttack()) ready = false;
        if (away && !IsBusy(member)) {
            member.SetFlag(Def::BCHR_LEFT);
        } else {
            member.ResetFlag(Def::BCHR_LEFT);
        }
    }
    return ready;
}

void RunawayMove() {
    for (CBChrWork& member : Sys().m_BChr->Range(Def::BSEARCH_PLAYER)) {
        if (!member.IsAlive() || !member.IsMove() || IsBusy(member)) continue;
        member.m_nXPos += WALK_OFF_SPEED;
        member.SetFlag(Def::BCHR_LEFT);
    }
}

}  // namespace

void ControlRunaway() {
    Main& sys = Sys();
    if (!IsCtrlRunaway()) {
        // Letting go loses all progress: the next hold counts from zero and, as the maximum is
        // zero too, rolls a new wait.
        sys.m_nRunaway = sys.m_nRunawayMax = 0;
        SetRunawayVect(false);
        return;
    }
    ++sys.m_nRunaway;
    if (sys.m_nRunawayMax == 0) sys.m_nRunawayMax = CalcRunawayFrame();
    // Before RUNAWAY_TURN the party isn't turned at all. If the wait runs out while someone is
    // attacking, the escape is put off to the first later step on which SetRunawayVect finds
    // nobody attacking.
    const bool turned = sys.m_nRunaway >= GAME::RUNAWAY_TURN && SetRunawayVect(true);
    if (turned && sys.m_nRunaway >= sys.m_nRunawayMax) {
        sys.m_nBtlRes = GAME::BTLRES_RUNAWAY;
        StartMode(GAME::BTLALGO_RUNAWAY);
    }
}

void Frame_Runaway() {
    RunawayMove();
    if (++Sys().m_nRunaway < WALK_OFF_STEPS) return;
    PopBGM();
    // This looks up the party's battle works, so it has to come before Release.
    UpdateResultParam();
    Release();
    MouseLib::EndClick();
}

bool CanRunaway() {
    return !PlayerLib::GetFlag(GAME::FLAG_NO_RUNAWAY) && Sys().m_BChr->CountAlive(Def::BSEARCH_PLAYER, false) > 0;
}

void SetPersonRunaway() {
    Sys().m_bPersonRunaway = true;
}

bool IsRunawaySong() {
    return Sys().m_nRunaway >= GAME::RUNAWAY_SONG;
}

// The counter also climbs while the player is still holding in ControlRunaway, so by itself it
// can't tell that the walk has begun; hence IsRunaway is asked too.
bool IsSummmonRunaway() {
    return IsRunaway() && Sys().m_nRunaway >= COMPANION_LEAVES_STEP;
}

}  // namespace BattleLib
