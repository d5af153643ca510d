/*
 * Flies shots over the opposing grid and settles what they meet. A flying routine first ends the
 * work if its owner is gone, then calls Fly, which moves it and looks for a hittable foe in the
 * square under its new position. A hit is settled before the shot is deleted, since the attack or
 * its effect still reads the shot. Bomb instead goes through phases kept in m_nActMode and stays
 * with its carrier. The falling kinds and ColumnSlash look for no foe.
 */
#include "effect/Projectiles.h"

#include <cmath>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Conditions.h"
#include "battle/action/Hit.h"
#include "battle/action/Targets.h"
#include "data/CBChrPrm.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"

namespace Routine {
namespace {

using namespace Effect;
using namespace GAME;
using DefLib::PlaySound;

// The squares are a little smaller than the cells, so a shot can slip between two.
bool CheckHitSqu(const CBChrWork& shot, int left, int top) {
    const auto inside = [](double position, int edge, int size) {
        return position >= edge + BTLFRM_HIT_PADDING && position < edge + size - BTLFRM_HIT_PADDING;
    };
    return inside(shot.m_nXPos, left, BTLFRM_SQU_WIDTH) && inside(shot.m_nYPos, top, BTLFRM_SQU_HEIGHT);
}

// The hittable foe of the shot's owner whose square the shot is over. Its height plays no part.
CBChrWork* CheckHitBattleShot(const CBChrWork& shot) {
    // The next line reads the owner, so a dead one has to be ruled out first.
    if (shot.IsParentDead()) return nullptr;
    const bool atEnemies = shot.m_pParent->IsPlayer();
    const int gridLeft = atEnemies ? BTLFRM_ENEMY_XPOS : BTLFRM_PLAYER_XPOS;
    for (int cell = 0; cell < BTLFRM_SQU_WCOUNT * BTLFRM_SQU_HCOUNT; ++cell) {
        // Cells run row by row: cell BTLFRM_SQU_WCOUNT + 1 is column 1 of row 1. The same number
        // added to the side's first position finds who stands there.
        const int left = gridLeft + cell % BTLFRM_SQU_WCOUNT * BTLFRM_SQU_WIDTH;
        const int top = BTLFRM_PLAYER_YPOS + cell / BTLFRM_SQU_WCOUNT * BTLFRM_SQU_HEIGHT;
        if (!CheckHitSqu(shot, left, top)) continue;
        CBChrWork* foe = BattleLib::SearchPosChr((atEnemies ? BTLPOS_ENEMY : BTLPOS_PLAYER) + cell);
        // The first square that matches settles the search. If nobody hittable is there, the shot
        // flies on.
        return Action::IsHittable(foe) ? foe : nullptr;
    }
    return nullptr;
}

CBChrWork* Fly(CBChrWork& shot) {
    shot.MoveVect();
    return CheckHitBattleShot(shot);
}

// With the power and the attribute of the shot's sprite kind.
void Hit(CBChrWork& shot, CBChrWork& foe) {
    Action::AttackShot(shot, &foe, shot.m_nDefAttack, shot.m_nAria);
}

void ShowHit(CBChrWork& shot, int style) {
    switch (style) {
        case CBChrPrm::HIT_N: PlaySound(Def::SE_ATTACK); break;
        case CBChrPrm::HIT_S: PlaySound(Def::SE_STAB); break;
        case CBChrPrm::HIT_E:
            EfcLib::Create(EFC_GUN, shot.m_nXPos, shot.m_nYPos, &shot);
            PlaySound(Def::SE_GUN);
            break;
        case CBChrPrm::HIT_F:
            EfcLib::Create(EFC_FIRE_CHILD, shot.m_nXPos, shot.m_nYPos, &shot);
            PlaySound(Def::SE_FIRE);
            break;
        default: break;
    }
}

void Burst(CBChrWork& shot) {
    BattleLib::CreateWhiteExpl(shot.m_nXPos, shot.m_nYPos);
    shot.Delete();
}

void Stick(CBChrWork& bomb) {
    // The bomb has lain still while landing, and the foe may have gone in the meantime, so it is
    // looked up again.
    CBChrWork* foe = CheckHitBattleShot(bomb);
    if (!foe) return Burst(bomb);
    const CBChrWork* carrier = Action::CnvReflex(bomb, foe, ATT_NORMAL);
    // Kept as a slot number, which Bomb looks up on each later call, so the bomb holds no pointer
    // to its carrier.
    bomb.m_nWork2 = carrier->m_nWorkNo;
    if (carrier == foe) {
        // A fifth of the way towards the foe, rounded down: 50 pixels to the right gives 10, and 7
        // to the left gives -2.
        bomb.m_nXPos += std::floor((foe->m_nXPos - bomb.m_nXPos) * 0.2);
        bomb.m_nYPos += std::floor((foe->m_nYPos - bomb.m_nYPos) * 0.2);
    } else {
        const auto [x, y] = Within(*carrier, 30, 30);
        bomb.SetPos(x, y - 20);
    }
}

}  // namespace

void PlainShot(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (CBChrWork* foe = Fly(work)) {
        Hit(work, *foe);
        ShowHit(work, work.m_nDmgChrL);
        return work.Delete();
    }
    if (work.IsOutside()) work.Delete();
}

void BreathPiece(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    // From 0, m_nChrL steps at counts 4, 8 and 12 and stops at 3; the twelfth call is also the
    // first that can fade the piece.
    if (++work.m_nCount % 4 == 0 && work.m_nChrL < 3) ++work.m_nChrL;
    if (CBChrWork* foe = Fly(work)) {
        Hit(work, *foe);
        ShowHit(work, CBChrPrm::HIT_E);
        return work.Delete();
    }
    if (work.m_nCount >= 12) FadeOut(work, 5);
}

void DarkShot(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (CBChrWork* foe = Fly(work)) {
        Hit(work, *foe);
        ShowHit(work, CBChrPrm::HIT_S);
        return work.Delete();
    }
    if (++work.m_nCount < 12) return;
    work.m_nScale += 2;
    FadeOut(work, 4);
}

// The shot makes the poison try itself, so its owner's abilities do not help it.
void SnakeShot(CBChrWork& work) {
    if (EndWithOwner(work)) return;
    if (CBChrWork* foe = Fly(work)) {
        Action::AttackShot(work, foe, work.m_nDefAttack, ATT_NORMAL);
        Action::Poison(work, foe, RATIO_POISON);
        return work.Delete();
    }
    if (work.IsOutside()) work.Delete();
}

// Passes through monsters.
void KeyShot(CBChrWork& work) {
    if (EndWithOwnerAndBurst(work)) return;
    CBChrWork* foe = Fly(work);
    // Fly can also return a monster, when the owner is a player. That counts as no hit.
    if (!foe || !foe->IsPlayer()) {
        if (work.IsOutside()) work.Delete();
        return;
    }
    CBChrWork& owner = *work.m_pParent;
    // The blow is the owner's, not the shot's. Key is tried on whoever AttackDamage returns and
    // left out on null, but the shot bursts either way.
    if (CBChrWork* struck = Action::AttackDamage(owner, foe, POW_KEY_LMT, ATT_NORMAL)) {
        Action::Key(owner, struck, RATIO_KEY);
    }
    Burst(work);
}

// Sticks to whoever it meets, and waits for Action::AttackButa.
void Bomb(CBChrWork& work) {
    enum Phase { FLYING, LANDING, STUCK };
    if (EndWithOwnerAndBurst(work)) return;
    switch (work.m_nActMode) {
        case FLYING:
            if (Fly(work)) StartPhase(work, LANDING);
            break;
        case LANDING:
            if (++work.m_nCount < 2) break;
            work.m_nActMode = STUCK;
            Stick(work);
            break;
        default:
            // Once the carrier can no longer be hit, the bomb bursts, and no damage is dealt here.
            if (!Action::IsHittable(Action::WorkInSlot(work.m_nWork2))) Burst(work);
            break;
    }
}

// Falls on a cell just as its owner's script strikes there. A melon splatters; anything else goes up in smoke.
void FallingObject(CBChrWork& work) {
    if (EndWithOwner(work) || !Fall(work, work.m_nWork1)) return;
    if (work.m_nAria != 0) return Burst(work);
    PuffAround(work, JUICE_PUFF, 40, 30);
    PuffAround(work, RIND_PUFF, 40, 30);
    work.Delete();
}

void FallingKey(CBChrWork& work) {
    if (!EndWithOwner(work) && Fall(work, work.m_nWork1)) Burst(work);
}

void ColumnSlash(CBChrWork& work) {
    work.m_nYPos -= 60;
    if (work.IsOutside()) work.Delete();
}

}  // namespace Routine
