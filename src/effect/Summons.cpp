/*
 * Moves summoned creatures through their phases, one step a frame, and fires shots on their
 * owner's behalf. m_nActMode holds the phase and m_nCount the time within it or a countdown. The
 * doll watches its owner's attack counter and joins in, unless GrowCompanion has switched it to
 * the giant form. The others arrive, act and leave, and the barrage helper follows the attack
 * script's own codes. Shots go through the Action functions with the owner passed in, so they
 * count as the owner's.
 */
#include "effect/Summons.h"

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Hit.h"
#include "battle/action/Targets.h"
#include "data/ATTACK.h"
#include "data/Algo.h"
#include "data/Kind.h"
#include "data/Pictures.h"
#include "effect/Effect.h"
#include "effect/Shots.h"

namespace Routine {
namespace {

using namespace Effect;
using DefLib::PlaySound;
using DefLib::Rand;

// A normal attack goes WAITING, WINDING_UP, FIRING and back. GrowCompanion enters at GROWING from
// any phase, and GIANT also returns to WAITING.
enum CompanionPhase { WAITING, WINDING_UP, FIRING, GROWING, GIANT };
// Shared at this level because SendAnimaAway sets the phase that Anima then acts on.
enum AnimaPhase { ARRIVING, STANDING, LEAVING };

constexpr int COMPANION_REACH = 20;

// The flag outlasts this call; FireVolley and Rampage clear it when the pose is over.
void HoldFiringPose(CBChrWork& companion) {
    companion.m_nChrV = 3;
    companion.SetFlag(Def::BCHR_NOANIM);
}

// The frames to wait before joining in an attack that the owner has just begun; 0 when there is none to join.
int IsAttackDole(CBChrWork& companion) {
    const CBChrWork& owner = *companion.m_pParent;
    // The companion's own m_nAttackCnt is the last owner attack it has noticed, so equal counters
    // mean nothing new.
    if (!BattleLib::IsBattleStart() || owner.m_nAttackCnt == 0 || owner.m_nAttackCnt == companion.m_nAttackCnt) {
        return 0;
    }
    // Noted before the refusals below, so a heal or the giant doll attack is turned down once and
    // not looked at again each frame.
    companion.m_nAttackCnt = owner.m_nAttackCnt;
    if (Action::IsHealAction(owner) || owner.m_nAttack == Attack::GIANT_DOLL) return 0;
    return owner.m_nAttack == Attack::FIRE_STORM ? 36 : 4;
}

// Expects the count to be 0 on entry, as the wind-up leaves it. Shots leave at counts 10, 14 and
// 18: m_nWork1 of 2 gives the first two, and 1 or less still gives one.
void FireVolley(CBChrWork& companion) {
    CBChrWork& owner = *companion.m_pParent;
    const double shots = companion.m_nWork1;
    const int count = ++companion.m_nCount;
    if (count == 10 || (count == 14 && shots > 1) || (count == 18 && shots > 2)) {
        // Without a target or a free work there is no shot, and so no sound.
        if (Action::CreateBattleShot(companion, owner, owner.GetTarget(), Kind::DollShot, COMPANION_REACH)) {
            PlaySound(Def::SE_FIRE);
        }
    }
    if (count >= 20) {
        companion.m_nActMode = WAITING;
        companion.ResetFlag(Def::BCHR_NOANIM);
    }
}

void Shrink(CBChrWork& companion) {
    companion.m_nActMode = WAITING;
    companion.m_nChrH = Def::IMG_S_DULE;
    BattleLib::CreateWhiteExpl(companion.m_nXPos, companion.m_nYPos);
}

void Rampage(CBChrWork& companion) {
    // Each ten counts form one beat: the pose is held from 5 to 9 and the shot leaves at 7, so
    // counts 7, 17 and on to 77 fire before 80 ends the form.
    const int beat = ++companion.m_nCount % 10;
    if (companion.IsParentCounter()) return Shrink(companion);
    if (beat >= 5) {
        HoldFiringPose(companion);
    } else {
        companion.ResetFlag(Def::BCHR_NOANIM);
    }
    if (beat == 7) {
        CBChrWork& owner = *companion.m_pParent;
        // The target is looked up anew for each shot, since the previous foe may have died.
        if (const CBChrWork* foe = Action::SearchAliveTarget(owner)) {
            Action::CreateBattleShot(companion, owner, foe, Kind::LargeDollShot, COMPANION_REACH);
            PlaySound(Def::SE_FIRE);
        }
    }
    if (companion.m_nCount >= 80) Shrink(companion);
}

}  // namespace

void GrowCompanion(CBChrWork& companion, const CBChrWork& owner) {
    // The caller's reference may point to a work that has since been freed or reused, so use,
    // routine and owner are all checked.
    if (!companion.IsUse() || companion.GetAlgo() != Algo::Doll || companion.m_pParent != &owner) return;
    companion.m_nActMode = GROWING;
    companion.m_nChrH = Def::IMG_L_DULE;
    // The doll's growth adds 20 a frame, so it passes 40, 60 and 80 and turns GIANT at 100 on the
    // fourth frame.
    companion.m_nScale = 20;
    PlaySound(Def::SE_SUMMON);
    BattleLib::CreateWhiteExpl(companion.m_nXPos, companion.m_nYPos);
}

void SendAnimaAway(CBChrWork& anima) {
    if (anima.GetAlgo() == Algo::Anima) StartPhase(anima, LEAVING);
}

// The doll stays for the whole battle and adds its own shots to its owner's attacks.
void Doll(CBChrWork& work) {
    // Comes first because the phases below read the owner through m_pParent.
    if (work.IsParentDead()) return work.Delete();
    if (BattleLib::IsSummmonRunaway()) return work.SetExpl();
    switch (work.m_nActMode) {
        case WAITING:
            work.m_nCount = IsAttackDole(work);
            if (work.m_nCount == 0) break;
            work.m_nActMode = WINDING_UP;
            HoldFiringPose(work);
            break;
        case WINDING_UP:
            // A wait of 4 reaches 0 on the fourth frame here, and FireVolley starts counting from
            // that 0 on the next.
            if (--work.m_nCount <= 0) work.m_nActMode = FIRING;
            break;
        case FIRING: FireVolley(work); break;
        case GROWING:
            work.m_nScale += 20;
            if (work.m_nScale >= 100) StartPhase(work, GIANT);
            break;
        default: Rampage(work); break;
    }
}

// Unfolds through four pictures, and folds up again when its summoner's script sends it away.
void Anima(CBChrWork& work) {
    constexpr int FOLDED = Img::AnimaRising1;
    constexpr int UNFOLDED = Img::Anima;
    ++work.m_nCount;
    work.m_nChrV = 0;
    switch (work.m_nActMode) {
        case ARRIVING:
            // Each picture lasts two counts, which relies on the pictures from FOLDED to UNFOLDED
            // being numbered in a row.
            work.m_nChrH = FOLDED + work.m_nCount / 2;
            if (work.m_nChrH >= UNFOLDED) work.m_nActMode = STANDING;
            break;
        // Swaps between frames 0 and 1 every four counts.
        case STANDING: work.m_nChrV = work.m_nCount / 4 % 2; break;
        default:
            work.m_nChrH = UNFOLDED - work.m_nCount / 2;
            if (work.m_nChrH < FOLDED) work.Delete();
            break;
    }
}

void Dragon(CBChrWork& work) {
    enum Phase { DESCENDING, BREATHING, ASCENDING };
    if (EndWithOwner(work)) return;
    ++work.m_nCount;
    switch (work.m_nActMode) {
        case DESCENDING:
            // The steps shrink from 19 to 0, so a count starting at 0 brings it down 190 pixels
            // and to a gentle stop. The climb uses growing steps instead.
            work.m_nYPos += 20 - work.m_nCount;
            if (work.m_nCount >= 20) StartPhase(work, BREATHING);
            break;
        case BREATHING:
            if (work.m_nCount >= 20) {
                StartPhase(work, ASCENDING);
            } else if (CBChrWork* flame = SpawnAt(Kind::DragonFire, work)) {
                // Gives 230 to 289, a fan around 270, which is straight left.
                flame->m_nVect = 230 + Rand(60);
                if (Rand(100) >= 50) flame->m_nChrH = Img::MelonShot;
            }
            break;
        default:
            work.m_nYPos -= work.m_nCount;
            FadeOut(work, 5);
            break;
    }
}

void DragonBreath(CBChrWork& work) {
    if (EndWithOwnerAndHush(work)) return;
    CBChrWork& owner = *work.m_pParent;
    if (++work.m_nCount % 2 == 0) {
        if (const CBChrWork* foe = Action::SearchKinokoTarget(owner)) {
            // CreateShotAngle takes a finished heading, so the lift above the feet is applied
            // here.
            const int aim = Heading(work.m_nXPos, work.m_nYPos, foe->m_nXPos, foe->m_nYPos - Action::AIM_HEIGHT);
            Action::CreateShotAngle(owner, Kind::DragonShot, work.m_nXPos, work.m_nYPos,
                                    (aim + 360 + Spread(20)) % 360);
        }
    }
    // Tested after the shot, so count 20 still fires: ten chances, at 2, 4 and on to 20.
    if (work.m_nCount >= 20) work.Delete();
}

void WindSummon(CBChrWork& work) {
    enum Phase { APPEARING, THROWING, FADING };
    if (EndWithOwner(work)) return;
    switch (work.m_nActMode) {
        case APPEARING:
            work.m_nAlpha += 10;
            if (work.m_nAlpha >= 100) work.m_nActMode = THROWING;
            break;
        case THROWING: {
            // Counts 1 to 15 throw one shot each; the sixteenth only changes the phase.
            if (++work.m_nCount >= 16) {
                work.m_nActMode = FADING;
                break;
            }
            const int fan = Rand(120);
            CBChrWork* shot =
                Action::CreateShotAngle(*work.m_pParent, Kind::WindShot, work.m_nXPos, work.m_nYPos - 20, 30 + fan);
            // The picture follows the heading in steps of 20 degrees: a fan of 70 flies at 100 and
            // shows frame 3.
            if (shot) shot->m_nChrV = fan / 20;
            PlaySound(Def::SE_STAB);
            break;
        }
        default: FadeOut(work, 10); break;
    }
}

// Reads the barrage's script in step with its owner, and flashes at each shot.
void AzarLimit(CBChrWork& work) {
    enum Phase { SHOOTING, FADING };
    // The count is also the position in the attack script, so it must rise exactly once a frame to
    // stay in step.
    ++work.m_nCount;
    if (work.m_nActMode == SHOOTING) {
        // An interrupted owner makes it fade out instead of vanishing at once.
        if (work.IsParentCounter()) {
            work.m_nActMode = FADING;
            return;
        }
        if (work.m_nAlpha < 100) work.m_nAlpha += 20;
        const int code = ATTACK::GetCode(Attack::WATER_BARRAGE, work.m_nCount);
        if (code == GAME::ATKCODE_AZALIMIT_A) {
            const auto [x, y] = Within(work, 15, 20);
            Spawn(Kind::StabFlash, x + 55, y);
            PlaySound(Def::SE_STAB);
        }
        if (code == ATTACK::ED) work.m_nActMode = FADING;
    } else if (FadeOut(work, 20, 0)) {
        return;
    }
    LoopFrames(work, 4);
}

}  // namespace Routine
