/*
 * Brings new enemies, shots and summoned works into a battle, and takes self out of it when
 * fleeing. Reinforcements go through one helper, which receives an ordered list of cells and fills
 * the first free one. Calls that vary from turn to turn keep their place in self's m_nWork2 or
 * m_nWork3, so those fields must survive between actions. The anima functions share
 * m_nRndAttackPos, which holds the summoned work's number from creation to dismissal.
 */
#include "battle/action/Special.h"

#include <iterator>
#include <span>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "battle/action/Targets.h"
#include "data/AbiTable.h"
#include "data/Kind.h"
#include "effect/EfcLib.h"
#include "effect/Effect.h"
#include "effect/Summons.h"
#include "player/PlayerLib.h"

namespace Action {
namespace {

using namespace GAME;
using DefLib::PlaySound;

constexpr int FLEEING_SPEED = 8;

// Cells for a reinforcement, in order of preference.
constexpr int FRONT_CELLS[] = {15, 12, 18};
constexpr int SIDE_CELLS[] = {11, 17, 10, 16};
constexpr int BACK_CELLS[] = {13, 10, 16};
constexpr int UPPER_BACK_CELLS[] = {10, 13, 11};
constexpr int LOWER_BACK_CELLS[] = {16, 13, 17};
constexpr int TOP_ROW_CELLS[] = {12, 11, 10};
constexpr int BOTTOM_ROW_CELLS[] = {18, 17, 16};

struct Reinforcement {
    int kind;
    std::span<const int> cells;
};

// Whom the ancient weapon calls, one at each of its attacks.
// clang-format off
constexpr Reinforcement ANCIENT_CALLS[] = {
    {Kind::Affogato, FRONT_CELLS},
    {Kind::SupernovaRock, SIDE_CELLS},
    {Kind::Druid, BACK_CELLS},
    {Kind::SupernovaRock, SIDE_CELLS},
    {Kind::IronGiant, FRONT_CELLS},
    {Kind::MelonLantern, BACK_CELLS},
    {Kind::MelonLantern, BACK_CELLS},
    {Kind::Aird, FRONT_CELLS},
    {Kind::DarkPuyo, SIDE_CELLS},
    {Kind::DarkPuyo, SIDE_CELLS},
};
// clang-format on

// The upper left cells of the party grid's four 2x2 blocks, and the fixed order in which the cannon picks them.
constexpr int ANCI_LIMIT_TABLE[] = {0, 1, 3, 4};
// Each value indexes ANCI_LIMIT_TABLE and so must stay within 0 to 3. The list's length sets the
// length of the cycle.
constexpr int ANCI_LIMIT_RAND[] = {2, 0, 1, 3, 2, 0, 1, 3, 0, 2, 1, 0, 3, 1, 2, 3, 0, 2, 1, 3};

// Adds at most one enemy per call, on the first cell in the list that is free. If all are
// occupied, or CreateWork gives null, nothing appears and no sound plays.
void CreateEnemy(int kind, std::span<const int> cells) {
    for (const int cell : cells) {
        if (BattleLib::SearchPosChr(cell)) continue;
        CBChrWork* enemy = Sys().m_BChr->CreateWork(Def::BSEARCH_ENEMY, kind, 0, 0);
        if (!enemy) return;
        enemy->SetBattlePos(cell);
        enemy->StartSummon();
        BattleLib::CreateWhiteExpl(enemy->m_nXPos, enemy->m_nYPos, /*big=*/true);
        PlaySound(Def::SE_SMOKE);
        enemy->m_sumExp /= 2;
        enemy->m_sumGold /= 2;
        enemy->m_sumAP /= 2;
        return;
    }
}

// The sound starts only if the effect could be created, and the breath keeps its id.
void Breathe(CBChrWork& self, int kind, double x, double y) {
    if (CBChrWork* breath = Effect::Spawn(kind, x, y, &self)) breath->m_nSoundID = PlaySound(Def::SE_BREATH);
}

}  // namespace

// The three calls are independent. The two back lists share cell 13 as second choice: with 10 and
// 16 taken, the thunder monkey gets 13 and the reaper monkey moves on to 17.
void CreateDamaLimit() {
    CreateEnemy(Kind::ShieldMonkey, FRONT_CELLS);
    CreateEnemy(Kind::ThunderMonkey, UPPER_BACK_CELLS);
    CreateEnemy(Kind::ReaperMonkey, LOWER_BACK_CELLS);
}

void CreateRockLimit(const CBChrWork& self) {
    // The attack pattern's counter rises with every action, so the top and the bottom row take turns.
    const auto& row = (self.m_nEnemyWork & 2) == 0 ? TOP_ROW_CELLS : BOTTOM_ROW_CELLS;
    // Each cell is passed as a list of one, so an occupied cell is left out instead of being
    // replaced by another. With m_nEnemyWork at 2 the order is 16, 17, 18.
    for (const int cell : {row[2], row[1], row[0]}) CreateEnemy(Kind::BlastRock, {&cell, 1});
}

// The counter rises with each call, so the imps trade rows: at 0 the white one takes the top row,
// at 1 the bottom row.
void CreateDevilLimit(CBChrWork& self) {
    const bool swapped = static_cast<int>(self.m_nWork3++) % 2 != 0;
    CreateEnemy(Kind::WhiteImp, swapped ? BOTTOM_ROW_CELLS : TOP_ROW_CELLS);
    CreateEnemy(Kind::BlackImp, swapped ? TOP_ROW_CELLS : BOTTOM_ROW_CELLS);
}

// Without the ability the counter stands still. Calls 0 to 9 walk through ANCIENT_CALLS once, and
// later ones bring nobody. A call that finds its cells full is still used up.
void CreateAnciAttack(CBChrWork& self) {
    if (self.GetAbility(AbiTable::K_TRUT) <= 0) return;
    const auto call = static_cast<int>(self.m_nWork3++);
    if (call >= 0 && call < std::ssize(ANCIENT_CALLS)) CreateEnemy(ANCIENT_CALLS[call].kind, ANCIENT_CALLS[call].cells);
}

void CreateAnciLimit(CBChrWork& self) {
    const auto turn = static_cast<int>(self.m_nWork2);
    // The modulo keeps the next turn inside the list; the current one must already be in range.
    // Turn 0 reads 2, which picks cell 3, and turn 1 reads 0, which picks cell 0.
    self.m_nWork2 = (turn + 1) % static_cast<int>(std::size(ANCI_LIMIT_RAND));
    const int cell = ANCI_LIMIT_TABLE[ANCI_LIMIT_RAND[turn]];
    const int x = BattleLib::GetBattleXPos(cell) + BTLFRM_SQU_WIDTH / 2;
    const int y = BattleLib::GetBattleYPos(cell) + BTLFRM_SQU_WIDTH / 2;
    if (CBChrWork* blast = Effect::Spawn(Kind::CannonBlast, x, y, &self)) blast->m_nBtlPos = cell;
}

void CreateAirdLimit(CBChrWork& self) {
    if (CBChrWork* summon = Effect::Spawn(Kind::WindSummon, Def::GAME_HALFW - 100, self.m_nYPos, &self)) {
        summon->m_nAlpha = 10;
    }
    PlaySound(Def::SE_SUMMON2);
}

void CreateBahaParent(CBChrWork& self) {
    Breathe(self, Kind::DragonBreath, self.m_nXPos - 110, self.m_nYPos + 20);
}

void CreateBlackBreath(CBChrWork& self) {
    Breathe(self, Kind::BlackBreath, self.m_nXPos + 30 * Effect::TowardFoes(self), self.m_nYPos - 30);
}

void AttackWoodLimit(CBChrWork& self) {
    for (CBChrWork& foe : self.OpposingSide()) {
        if (foe.IsHitCondition()) BattleLib::CreateRootCounter(self, &foe);
    }
}

void StartBrisLimit(CBChrWork& self) {
    if (self.m_pParent) Routine::GrowCompanion(*self.m_pParent, self);
}

void CreateAnima(CBChrWork& self) {
    const CBChrWork* anima = Effect::SpawnAt(Kind::Anima, self, &self);
    if (anima) PlaySound(Def::SE_SUMMON);
    // Keeps the work's number, which DismissAnima looks up again; -1 stands for no anima.
    self.m_nRndAttackPos = anima ? anima->m_nWorkNo : -1;
    self.m_bSummonInv = true;
}

void EffectAnimaWave(CBChrWork& self) {
    CBChrWork* wave = EfcLib::Create(EFC_HADO, self.m_nXPos, self.m_nYPos - 30, &self);
    if (wave) wave->SetFlag(Def::BCHR_UEKASANE);
}

void DismissAnima(const CBChrWork& self) {
    if (CBChrWork* anima = WorkInSlot(self.m_nRndAttackPos)) Routine::SendAnimaAway(*anima);
}

// Self must be at least the teacher's level unless K_MCLV lifts that rule. Then two rolls are
// compared, and a tie succeeds. Level 20 against a level 10 teacher rolls Rand(400) on both sides;
// with K_MMC self rolls Rand(700).
bool AttackMimic(const CBChrWork& self) {
    const CBChrWork* teacher = self.m_pContTgt;
    if (!IsHittable(teacher)) return false;
    if (self.GetAbility(AbiTable::K_MCLV) <= 0 && self.GetLevel() < teacher->GetLevel()) return false;
    const int talent = self.GetLevel() * (self.GetAbility(AbiTable::K_MMC) > 0 ? 25 : 10);
    const int roll = DefLib::Rand(200 + talent);
    if (roll < DefLib::Rand(200 + 20 * teacher->GetLevel())) return false;
    PlayerLib::SetEnemySkill(teacher->m_Prm.m_nBtlPrmNo);
    return true;
}

void AttackRunaway(CBChrWork& self) {
    if (self.IsPlayer()) BattleLib::SetPersonRunaway();
    CBChrWork* walker = Effect::SpawnAt(Kind::FleeingCopy, self);
    if (!walker) return;
    walker->m_nChrH = self.m_nChrH;
    walker->m_nAnim = self.m_nAnim;
    // Flips BCHR_LEFT and keeps the other flags, before GetWalkVect is asked for the direction.
    walker->SetFlagValue(self.GetFlagValue() ^ Def::BCHR_LEFT);
    walker->m_nWork1 = walker->GetWalkVect() * FLEEING_SPEED;
    // Must stay behind the last read of self, whose work is given up here.
    self.Delete();
    PlaySound(Def::SE_RUNAWAY);
}

}  // namespace Action
