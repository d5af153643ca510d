// The traps of the dungeons, and the fire and steam that scripts put on the field.
#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "effect/EfcLib.h"
#include "effect/FieldRoutines.h"
#include "player/PlayerLib.h"

namespace Routine {
namespace {

constexpr int TOUCH_RADIUS = 40;

// The counts at which a spike trap changes. The count lives in m_nSpeed, so that a kind's row can give it a head start.
struct SpikeCycle {
    // The four counts must ascend. Reaching `down` sets the count back to 0, so it is also the
    // length of the cycle.
    int rising = 0;
    int up = 0;
    int sinking = 0;
    int down = 0;
};

// Spikes hurt only while fully up, and at most once a cycle: rising arms them and a hit disarms
// them. With 16, 20, 29 and 33 they can strike on the counts 20 to 28.
void RunSpikes(CBChrWork& work, const SpikeCycle& cycle) {
    enum Frame { DOWN, HALFWAY, UP };
    double& armed = work.m_nWork1;
    const int count = static_cast<int>(++work.m_nSpeed);
    if (count == cycle.rising) {
        work.m_nChrV = HALFWAY;
        armed = 1;
    } else if (count >= cycle.up && count < cycle.sinking) {
        work.m_nChrV = UP;
        if (armed == 0 || !CheckHitFieldPlayer(work, TOUCH_RADIUS)) return;
        GameLib::SetSysFlag(Def::SYS_REDFLASH);
        PlayerLib::TogeDamage();
        armed = 0;
    } else if (count == cycle.sinking) {
        work.m_nChrV = HALFWAY;
    } else if (count == cycle.down) {
        work.m_nChrV = DOWN;
        work.m_nSpeed = 0;
    }
}

// True, with the red flash, the first time that the work touches the heroine outside a fade.
bool StrikeOnce(CBChrWork& work) {
    // Nothing here clears this mark, so one work strikes once in its life. It is kept in m_nWork2
    // because BallLightning uses m_nWork1 for its animation.
    double& struck = work.m_nWork2;
    if (struck != 0 || GameLib::IsFade() || !CheckHitFieldPlayer(work, TOUCH_RADIUS)) return false;
    struck = 1;
    GameLib::SetSysFlag(Def::SYS_REDFLASH);
    return true;
}

}  // namespace

bool CheckHitFieldPlayer(const CBChrWork& work, int radius) {
    const CBChrWork* heroine = PlayerLib::GetFieldPlayer();
    if (!heroine) return false;
    const int dx = heroine->GetFieldDrawX() - work.GetFieldDrawX();
    const int dy = heroine->GetFieldDrawY() - work.GetFieldDrawY();
    // Compares squares, which avoids a root. The edge itself is a miss: 24 across and 32 down is
    // exactly 40 away and does not touch a radius of 40.
    return dx * dx + dy * dy < radius * radius;
}

void BallEmitter(CBChrWork& work) {
    constexpr int INTERVAL = 16;
    constexpr int TURN = 4 * INTERVAL;
    if (GameLib::IsFade()) return;
    const bool clockwise = work.m_nDefAttack == 0;
    // Adding TURN - 1 steps back by one without going below 0. From 0, counting up launches first
    // at 16 in direction 1, and counting down launches first at 48 in direction 3.
    work.m_nCount = (work.m_nCount + (clockwise ? 1 : TURN - 1)) % TURN;
    if (work.m_nCount % INTERVAL == 0) EfcLib::CreateBallThunder(work, work.m_nCount / INTERVAL);
}

void BallLightning(CBChrWork& work) {
    constexpr int LIFE = 16;
    constexpr int FRAMES = 8;  // to each direction
    // During a fade the ball's life stands still, though its animation below runs on.
    if (!GameLib::IsFade() && ++work.m_nCount == LIFE) return work.Delete();
    // Each direction has its own run of eight frames, so direction 2 shows the frames 16 to 23.
    work.m_nChrV = work.m_nVect * FRAMES + static_cast<int>(++work.m_nWork1) % FRAMES;
    if (StrikeOnce(work)) PlayerLib::ThunderDamage();
}

void Spikes(CBChrWork& work) {
    RunSpikes(work, {.rising = 16, .up = 20, .sinking = 29, .down = 33});
}

void FastSpikes(CBChrWork& work) {
    RunSpikes(work, {.rising = 10, .up = 13, .sinking = 18, .down = 20});
}

void WhirlwindVent(CBChrWork& work) {
    constexpr int INTERVAL = 32;
    if (work.m_nAria == 1) {  // the variant that runs half a beat ahead
        // Cleared so that the head start is given once. The first whirlwind then comes after 16
        // moves and the later ones every 32.
        work.m_nAria = 0;
        work.m_nCount = INTERVAL / 2;
    }
    if (++work.m_nCount < INTERVAL) return;
    work.m_nCount = 0;
    if (CBChrWork* wind = Sys().m_BChr->CreateWork(Def::BSEARCH_FLDEFC, Kind::Whirlwind, 0, 0)) {
        // The work is made at 0, 0 and gets its real place from the vent's square.
        wind->m_nFieldXSqu = work.m_nFieldXSqu;
        wind->m_nFieldYSqu = work.m_nFieldYSqu;
    }
}

void Whirlwind(CBChrWork& work) {
    constexpr int FIRST_HURTING = 6;
    constexpr int LAST_HURTING = 20;
    if (work.StormPattern()) return;
    // StrikeOnce must stay last, for it flashes the screen and uses up the only strike. Tested
    // earlier, a touch outside the counts 6 to 20 would waste it.
    if (work.m_nCount < FIRST_HURTING || work.m_nCount > LAST_HURTING || !StrikeOnce(work)) return;
    PlayerLib::WindDamage();
    DefLib::PlaySound(Def::SE_STAB);
}

void FieldFire(CBChrWork& work) {
    constexpr int LIFE = 8;
    constexpr int PUFF_PICTURES = 4;
    // Seven working moves of two puffs make up to 14 flames.
    if (++work.m_nCount == LIFE) return work.Delete();
    for (int i = 0; i < 2; ++i) {
        CBChrWork* puff = EfcLib::CreateFieldEffect(GAME::EFC_FIRE_CHILD, work.m_nFieldXSqu, work.m_nFieldYSqu);
        if (!puff) continue;
        puff->m_nChrH = Img::RedFlame + DefLib::Rand(PUFF_PICTURES);
        puff->m_nFieldXDot = DefLib::Rand(80) - 40;
        puff->m_nFieldYDot = DefLib::Rand(60) - 30;
    }
}

void SteamVent(CBChrWork& work) {
    if (++work.m_nCount % 4 != 0) return;
    CBChrWork* puff = EfcLib::CreateFieldEffect(GAME::EFC_YUGE, work.m_nFieldXSqu, work.m_nFieldYSqu);
    if (!puff) return;
    // Steam drifts in from the left of the vent's own position: dx is -160 to -1, and dy is -40 to
    // 119.
    const int dx = DefLib::Rand(160) - 160;
    const int dy = DefLib::Rand(160) - 40;
    puff->AddFieldPos(dx, dy);
}

}  // namespace Routine
