/*
 * Throws bombs and pots at shuffled foes and sets them off at a later step. A throw launches shots
 * and arms them with the default ratio and no victim; the victim's slot is read back when
 * AttackButa walks the effect range. There the charge of a stuck bomb runs through the damage and
 * condition actions without a second reflection test, and the bomb is deleted. Whoever sets the
 * bombs off counts as the striker.
 */
#include "battle/action/Bombs.h"

#include <algorithm>
#include <vector>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/action/Conditions.h"
#include "battle/action/Hit.h"
#include "battle/action/Targets.h"
#include "data/Algo.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"
#include "effect/Shots.h"

namespace Action {
namespace {

using namespace GAME;
using DefLib::PlaySound;
using DefLib::Rand;

// The variant in a bomb's sprite kind.
enum class Charge { Damage, Poison, Paralysis, Death, Lock };

void Arm(CBChrWork* bomb) {
    if (!bomb) return;
    bomb->m_nAnimCount = Rand(36);
    bomb->m_nWork2 = NOT_STUCK;
    bomb->m_nBaseRatio = RATIO_DEFAULT;
}

void CreateTubuDead(const CBChrWork& pot) {
    PlaySound(Def::SE_COUNT_DEAD);
    for (int i = 0; i < 6; ++i) {
        CBChrWork* particle = Effect::SpawnAt(Kind::CountDeathParticle, pot);
        if (!particle) return;
        particle->m_nChrV = Rand(14);
        particle->m_nVect = Rand(360);
        particle->m_nSpeed = 2 + Rand(5);
    }
}

// The bomb has had its reflection test when it landed.
void Detonate(CBChrWork& self, const CBChrWork& bomb, CBChrWork& victim) {
    switch (static_cast<Charge>(bomb.m_nAria)) {
        case Charge::Damage:
            // With redirect off AttackDamage skips the reflection test that would set this ratio,
            // so the bomb's own has to be in self beforehand.
            self.m_nBaseRatio = bomb.m_nBaseRatio;
            AttackDamage(self, &victim, POW_BUTA, ATT_NORMAL, {.redirect = false});
            EfcLib::Create(EFC_GUN, bomb.m_nXPos, bomb.m_nYPos);
            PlaySound(Def::SE_GUN);
            break;
        case Charge::Poison:
            // Poison does not make its victim flinch, so that is done here; AttackPara below does
            // it itself.
            if (Poison(self, &victim, RATIO_POISON, /*reflect=*/false)) SetDamagePattern(victim);
            EfcLib::Create(EFC_POISON_S, victim.m_nXPos, victim.m_nYPos);
            break;
        case Charge::Paralysis:
            AttackPara(self, &victim, EFC_NONE, RATIO_PARA, /*reflect=*/false);
            EfcLib::CreateParaRingS(victim);
            break;
        case Charge::Death:
            Death(self, &victim, RATIO_DEATH_SWORD, /*reflect=*/false);
            CreateTubuDead(bomb);
            break;
        case Charge::Lock: Key(self, &victim, RATIO_KEY, /*reflect=*/false); break;
    }
}

}  // namespace

void CreateButaShot(CBChrWork& self, int kind, int count) {
    const std::vector<CBChrWork*> foes = ShuffledFoes(self);
    const int forward = self.IsBigSize() ? 70 : 10;
    for (int i = 0; i < count && i < std::ssize(foes); ++i) {
        const int dx = Effect::Spread(20);
        const int dy = Effect::Spread(20);
        Arm(CreateBattleShot(self, self, foes[i], kind, forward, dx, dy));
    }
    PlaySound(Def::SE_SHOT);
}

void CreateTuboShot(CBChrWork& self, std::span<const int> kinds, int count, bool oneEach) {
    const std::vector<CBChrWork*> foes = ShuffledFoes(self);
    // The modulo below would divide by zero on an empty list.
    if (foes.empty()) return;
    if (oneEach) count = std::min(count, static_cast<int>(foes.size()));
    for (int i = 0; i < count; ++i) {
        // Foes and kinds wrap separately: four pots of three kinds at two foes go to foes 0, 1, 0,
        // 1 with kinds 0, 1, 2, 0.
        Arm(CreateBattleShot(self, self, foes[i % foes.size()], kinds[i % kinds.size()], 50, 0, 50));
    }
}

void AttackButa(CBChrWork& self) {
    self.SetFlag(Def::BCHR_ATTACKED);
    for (CBChrWork& bomb : Sys().m_BChr->Range(Def::BSEARCH_EFFECT)) {
        if (!bomb.IsUse() || bomb.GetAlgo() != Algo::Bomb) continue;
        // A bomb that has met nobody yields no victim and is removed without going off.
        if (CBChrWork* victim = WorkInSlot(bomb.m_nWork2)) Detonate(self, bomb, *victim);
        bomb.Delete();
    }
}

}  // namespace Action
