/*
 * Runs the effects that wait, often while playing an animation, and then strike. Each routine is
 * called once a move and works as a small state machine on its work's count, mode and work values.
 * Most first check whether their owner has ended, and strike in the owner's name through the
 * Action functions. The target is looked up again when it is needed, by slot or by cell, because
 * it may have died or changed since the effect was made.
 */
#include "effect/DelayedHits.h"

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Conditions.h"
#include "battle/action/Hit.h"
#include "battle/action/Targets.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"
#include "effect/Shots.h"
#include "effect/Spells.h"

namespace Routine {
namespace {

using namespace Effect;
using namespace GAME;
using Action::AttackDamage;
using Action::IsAlive;
using Action::IsHittable;
using DefLib::PlaySound;

CBChrWork* Target(const CBChrWork& work) {
    return Action::WorkInSlot(work.m_nWork1);
}

// False when a shield or a reflection has used the effect up.
bool TryPoison(CBChrWork& work, CBChrWork& target) {
    if (target.IsDango()) {
        BattleLib::CreatePoisonSpark(target.GetDangoXPos(), target.m_nYPos);
        PlaySound(Def::SE_POISON);
        target.DrawFontDango(Def::IMG_BTLFONT_MISS);
        target.ExplDango();
        return false;
    }
    if (target.IsReflex()) {
        Action::Poison(work, &target, RATIO_POISON);
        return false;
    }
    BattleLib::CreatePoisonSpark(work.m_nXPos, work.m_nYPos);
    if (Action::Poison(work, &target, RATIO_POISON)) {
        Action::SetDamagePattern(target);
        PlaySound(Def::SE_ATTACK);
    }
    return true;
}

void AttackAnciLimit(const CBChrWork& blast) {
    // A block of two by two cells on a grid three cells wide: from cell 10 it strikes 10, 11, 13
    // and 14. The blast's cell therefore must not lie in the last column or the lowest row.
    static constexpr int ANCI_LIMIT_POS[] = {0, 1, 3, 4};  // from the upper left cell
    for (const int offset : ANCI_LIMIT_POS) {
        CBChrWork* target = BattleLib::SearchPosChr(blast.m_nBtlPos + offset);
        if (IsHittable(target)) AttackDamage(*blast.m_pParent, target, POW_ATTACK, ATT_FIRE);
    }
}

}  // namespace

// Sword techniques. No further technique follows their strikes.

void DeathSword(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (work.m_nCount % 3 == 0) {
        // One particle every third move, 45 degrees further on: counts 0 to 21 give eight, which
        // close the ring just as the sword strikes.
        const auto [x, y] = OnEllipse(work, 45 * (work.m_nCount / 3), 40, 20);
        Spawn(Kind::DeathParticle, x, y + 16);
    }
    if (work.m_nCount++ < 21) return;
    if (IsAlive(Target(work))) Action::Death(*work.m_pParent, Target(work), RATIO_DEATH_SWORD);
    work.Delete();
}

void StormSword(CBChrWork& work) {
    if (EndWithOwner(work) || work.StormPattern()) return;
    // Nothing here raises the count; the sound at 8 and the strike at 12 rely on StormPattern to
    // do so.
    if (work.m_nCount == 8) PlaySound(Def::SE_CUTTER);
    if (work.m_nCount == 12 && IsAlive(Target(work))) {
        AttackDamage(*work.m_pParent, Target(work), POW_ST_SWORD, ATT_WIND, {.extras = false});
    }
}

void MeteorSword(CBChrWork& work) {
    if (EndWithOwner(work) || !Fall(work, work.m_nWork2)) return;
    if (IsAlive(Target(work))) {
        AttackDamage(*work.m_pParent, Target(work), POW_MT_SWORD, ATT_NORMAL, {.extras = false});
        PlaySound(Def::SE_ATTACK);
    } else {
        PlaySound(Def::SE_DEAD);
    }
    for (int i = 0; i < 8; ++i) {
        // One piece for each eighth of the circle, with a random part so that the ring looks
        // uneven: piece 2 heads for 102 degrees or a little more.
        if (CBChrWork* debris = SpawnAt(Kind::MeteorDebris, work)) debris->m_nVect = 45 * i + 12 + DefLib::Rand(20);
    }
    work.Delete();
}

// What follows a spell.

void Moonlight(CBChrWork& work) {
    constexpr int STRIKE = 13;
    if (EndWithOwner(work)) return;
    work.m_nChrV = ++work.m_nCount;
    if (work.m_nCount == 1) PlaySound(Def::SE_MOONLIGHT);
    if (work.m_nCount == STRIKE) {
        if (!IsHittable(Target(work))) return work.Delete();
        AttackDamage(*work.m_pParent, Target(work), POW_MOON, ATT_LIGHT);
        PlaySound(Def::SE_ATTACK);
    }
    if (work.m_nCount > STRIKE) {
        // A reference, so that the countdown is kept in the work between moves. A value of 3 gives
        // three strikes, each 14 moves after the last; 0 or 1 gives a single one.
        double& repeats = work.m_nWork2;
        if (--repeats <= 0) return work.Delete();
        work.m_nCount = 0;
        // Keeps the struck picture for this move; the next one starts again from picture 1 and
        // plays the sound again.
        work.m_nChrV = STRIKE;
    }
}

void Ember(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (work.m_nCount % 2 == 0) PuffAround(work, EMBER_PUFF, 10, 10);
    // Counts 36 to 39 add two yellow puffs a move, a flare-up just before the strike on the 40th
    // move.
    if (work.m_nCount >= 36) {
        PuffAround(work, YELLOW_PUFF, 40, 30);
        PuffAround(work, YELLOW_PUFF, 40, 30);
    }
    if (++work.m_nCount < 40) return;
    if (IsHittable(Target(work))) {
        AttackDamage(*work.m_pParent, Target(work), POW_MOON, ATT_FIRE);
        PlaySound(Def::SE_FIRE);
    }
    work.Delete();
}

// Strikes whoever is its owner's target by then, wherever the sparks are.
void ChainLightning(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (work.m_nCount % 2 == 0) EfcLib::CreateLigitningDrop(work.m_nXPos, work.m_nYPos, 1);
    ++work.m_nCount;
    if (work.m_nCount == 12 || work.m_nCount == 20) {
        // The owner's script supplies the target here, so no slot is kept in the work. The sparks
        // below appear whether or not the attack hits.
        if (Action::Attack(*work.m_pParent, POW_MAMARAGAN, EFC_NONE, ATT_THUNDER, work.m_nXPos, work.m_nYPos)) {
            PlaySound(Def::SE_ATTACK);
        }
        EfcLib::CreateLigitningDrop(work.m_nXPos, work.m_nYPos, 4);
    }
    if (work.m_nCount >= 20) work.Delete();
}

// Monsters' limits.

// Its count starts at its delay.
void IcePillar(CBChrWork& work) {
    enum Phase { WAITING, RISING };
    if (EndWithOwner(work)) return;
    if (work.m_nActMode == WAITING) {
        // A delay of 0 or 1 ends on the first move, and one of 3 on the third.
        if (--work.m_nCount > 0) return;
        StartPhase(work, RISING);
        work.m_nChrV = ICE_FRAMES[0];
        work.ResetFlag(Def::BCHR_NODISP);
        PlaySound(Def::SE_ICE);
        return;
    }
    // The strike comes once, at count 5 of the rising animation; the pillar then only plays on to
    // its end.
    if (PlayFrames(work, ICE_FRAMES) || work.m_nCount != 5) return;
    CBChrWork* target = BattleLib::SearchPosChr(work.m_nBtlPos);
    if (!target) return;
    // When the result is the owner itself, and not the character on the cell, the freeze has come
    // back, and DeleteFreezeLimit is called for the pillar's row.
    if (Action::AttackFreeze(*work.m_pParent, target, POW_FUGU_LIMIT, ATT_ICE, RATIO_FREEZE_ALL) == work.m_pParent) {
        Sys().m_BChr->DeleteFreezeLimit(BattleLib::Pos2Line(work.m_nBtlPos));
    }
}

// Makes its three tries itself, and outlasts its owner.
void PoisonLimit(CBChrWork& work) {
    if (!IsAlive(work.m_pContTgt)) return work.Delete();
    if (CountTo(work, 17)) return;
    // The remainder is 1 at counts 1, 7 and 13, which makes the three tries. A shield or
    // reflection ends the effect and with it the tries that are left.
    if (work.m_nCount % 6 == 1 && !TryPoison(work, *work.m_pContTgt)) return work.Delete();
    if (work.m_nCount < 10) BattleLib::CreatePoisonSmoke(work.m_nXPos, work.m_nYPos);
}

// Lies in wait at its target's feet for four seconds, and stabs as soon as the target attacks.
void RootCounter(CBChrWork& work) {
    enum Phase { SPROUTING, WAITING, STABBING, WITHERED };
    static constexpr int STAB_FRAMES[] = {0, 1, 2, 3, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
    if (work.IsParentDead()) return work.Delete();
    ++work.m_nCount;
    switch (work.m_nActMode) {
        case SPROUTING:
            if (work.m_nCount < 2) break;
            StartPhase(work, WAITING);
            work.m_nChrV = 1;
            break;
        case WAITING:
            if (!IsAlive(Target(work)) || work.m_nCount >= 4 * Def::SYSTEM_FRAME) {
                // Shows the first picture for one more move; the default case deletes the work on
                // the next.
                work.m_nActMode = WITHERED;
                work.m_nChrV = 0;
            } else if (Target(work)->IsAttack()) {
                StartPhase(work, STABBING);
            }
            break;
        case STABBING:
            // Entry 4 of the table is the first with the tallest picture, so the hit lands when
            // the root is fully out.
            if (ShowEntry(work, STAB_FRAMES, work.m_nCount) || work.m_nCount != 4) break;
            Action::AttackShot(work, Target(work), POW_ROOT, ATT_NORMAL);
            PlaySound(Def::SE_STAB);
            break;
        default: work.Delete(); break;
    }
}

void CannonBlast(CBChrWork& work) {
    // The count doubles as the picture number, so the sound at 10 and the strike at 27 are tied to
    // pictures of the animation.
    if (EndWithOwner(work) || ShowFrame(work, ++work.m_nCount, 34)) return;
    if (work.m_nCount == 10) PlaySound(Def::SE_EXPL);
    if (work.m_nCount == 27) AttackAnciLimit(work);
}

// What a character's abilities leave behind.

// Of a character that has died; the work carries that character's side.
void PoisonExplosion(CBChrWork& work) {
    if (CountTo(work, 14)) return;
    if (work.m_nCount == 1 || work.m_nCount == 4) {
        // Twelve puffs at 0, 30 and so on, then twelve more at 15, 45 and so on, which fill the
        // gaps of the first ring.
        for (int heading = work.m_nCount == 1 ? 0 : 15; heading < 360; heading += 30) {
            BattleLib::CreatePoisonSmokeAll(nullptr, work.m_nXPos, work.m_nYPos, heading, /*scale=*/300);
        }
    }
    if (work.m_nCount == 13) Action::AttackPoisonAll(work, RATIO_POISON_ALL, /*knockBack=*/false);
}

// Watches the row that its owner attacked, and swings at the first one there to attack.
void Scythe(CBChrWork& work) {
    enum Phase { SETTLING, WATCHING, WINDING_UP, SLIDING };
    if (EndWithOwnerAndBurst(work)) return;
    double& slide = work.m_nWork2;
    ++work.m_nCount;
    switch (work.m_nActMode) {
        case SETTLING:
            if (work.m_nCount >= 8) StartPhase(work, WATCHING);
            break;
        case WATCHING:
            // Here m_nWork1 holds a row and not a target's slot. The watch ends without a swing
            // after 36 moves.
            if (BattleLib::CheckEnemyCounterLine(static_cast<int>(work.m_nWork1))) {
                StartPhase(work, WINDING_UP);
            } else if (work.m_nCount >= 36) {
                work.SetExpl();
            }
            break;
        case WINDING_UP:
            if (work.m_nCount < 4) break;
            work.m_nActMode = SLIDING;
            work.m_nChrV = 4;
            slide = 5;
            Action::CreateShotAngle(*work.m_pParent, Kind::ScytheShot, work.m_nXPos - 30, work.m_nYPos, LEFT);
            break;
        default:
            // Slides by 5, 4, 3, 2, 1 and 0 pixels, 15 in all over six moves, and then bursts.
            work.m_nXPos -= slide;
            if (--slide < 0) work.SetExpl();
            break;
    }
}

}  // namespace Routine
