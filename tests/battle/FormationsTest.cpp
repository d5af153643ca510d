// Every formation group fights to the end against parties that differ in members, places, level and abilities.
#include <algorithm>
#include <array>
#include <random>
#include <sstream>

#include "data/AbiTable.h"
#include "data/CBChrPrm.h"
#include "data/CBtlPrm.h"
#include "data/EnemyData.h"
#include "support/BattleTest.h"

namespace {

// Splits the groups among test instances that can run side by side. Batch 3 takes groups 3, 11, 19
// and so on.
constexpr int BATCHES = 8;
constexpr int PATIENCE = 120 * Def::SYSTEM_FRAME;
constexpr int SETTLING = 20 * Def::SYSTEM_FRAME;

class Formations : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // Gives 0 to limit - 1. The limit must be above zero, which is why Battle is called only for
    // groups that have variants.
    int Roll(int limit) { return static_cast<int>(m_Dice() % limit); }

    // Any ability will do that leaves its holder mortal: monsters' own are fair game for finding faults.
    int RollAbility() {
        constexpr std::array UNTOUCHABLE = {AbiTable::K_MUTE, AbiTable::K_GOST, AbiTable::K_DARK, AbiTable::K_MELO,
                                            AbiTable::K_BARI};
        const int ability = Roll(AbiTable::COUNT);
        return std::ranges::count(UNTOUCHABLE, AbiTable::GetKind(ability)) == 0 ? ability : Ability::NONE;
    }

    void RaiseParty(int level) {
        const int size = 1 + Roll(9);
        const int firstMember = Roll(12);
        const int firstCell = Roll(9);
        for (int i = 0; i < size; ++i) {
            // 5 and 12 have no common divisor, so up to nine members are of different kinds. In
            // the same way the step of 4 over nine cells never puts two on one cell: starting at 2
            // it visits 2, 6, 1, 5, 0, 4, 8, 3, 7.
            const int kind = CBChrPrm::BtlPrmToBChrPrm(Stat::Peruka + (firstMember + 5 * i) % 12);
            CBChrWork& member = Place(kind, (firstCell + 4 * i) % 9, {Ability::LIMIT});
            // The roll of 0 to 15 less 5 puts a member between 5 levels below and 10 above the
            // strongest enemy, kept within 1 to 99.
            member.m_Prm.SetLV(std::clamp(level + Roll(16) - 5, 1, 99));
            for (int count = Roll(8); count > 0; --count) member.m_Prm.m_Abi.Add(RollAbility());
            member.m_nLimitMode = Roll(4) == 0 ? GAME::LMTMODE_ONLY : GAME::LMTMODE_NORMAL;
            member.HealAll();
        }
    }

    // Mostly aims at someone, and sends everyone who is ready.
    void GiveOrders() {
        // A new row is rolled when the current one has nobody left, and otherwise about once in 48
        // steps. The new row may be empty too, in which case the next step rolls again.
        if (Roll(48) == 0 || BattleLib::GetFrontLine(BattleLib::GetAttackCursor()) == nullptr) {
            Sys().m_nBtlAttackCur = GAME::BTLCUR_ENEMY + Roll(3);
        }
        for (CBChrWork& member : Pool().Range(Def::BSEARCH_PLAYER)) {
            if (member.IsAlive() && Roll(6) == 0) member.SetAttack();
        }
    }

    void Battle(int group) {
        // The seed is the group number, so a failing battle repeats exactly, whatever batch it
        // runs in and whatever was fought before it.
        m_Dice.seed(group);
        Pool().Clear();
        int level = 1;
        for (const EnemyData::Enemy& enemy :
             EnemyData::GetFormation(group * GAME::BATTLENO_BASE + Roll(EnemyData::GetVariantCount(group)))) {
            level = std::max(level, Place(enemy.kind, enemy.cell).GetLevel());
        }
        RaiseParty(level);
        Fight();

        for (int step = 0; step < PATIENCE && BattleLib::IsBattleStart(); ++step) {
            GiveOrders();
            Step();
        }
        // Healers on both sides can hold out for ever. A player would run away, and that must work.
        if (BattleLib::IsBattleStart()) {
            ++m_nStalemates;
            // Holding space makes the party run away. The key goes straight to the application
            // because the steps here are driven by Step.
            game->App().KeyDown(CBaseSystem::KEYCODE_SPACE, ' ');
            for (int step = 0; step < 2 * PATIENCE && BattleLib::IsBattleStart(); ++step) Step();
            game->App().KeyUp(CBaseSystem::KEYCODE_SPACE, ' ');
        }
        ASSERT_FALSE(BattleLib::IsBattleStart()) << "the battle hangs\n" << Describe();
        // The result serves as an index, so it has to lie between 0 and 3.
        ++m_anResults[Sys().m_nBtlRes];

        // Effects and damage figures may outlive the last blow, so they get some time to finish
        // before anything counts as left behind.
        for (int step = 0; step < SETTLING && Leftover() != nullptr; ++step) Step();
        const CBChrWork* work = Leftover();
        // The message reads through the pointer, which is sound because the streamed part is
        // evaluated only on failure, that is, when work is not null.
        EXPECT_EQ(work, nullptr) << "sprite kind " << work->m_nPrmNo << " is still in routine " << work->GetAlgo();
        BattleLib::Release();
    }

    // A doll stays with its owner, and a fighter who cannot move keeps its attack for later.
    static const CBChrWork* Leftover() {
        for (const CBChrWork& fighter : Pool().Fighters()) {
            // Sleeping or bound fighters fail IsMove and are passed over, as are the dead. A
            // living one who can move must be back in ALGO_NORMAL.
            if (fighter.IsAlive() && fighter.IsMove() && fighter.GetAlgo() != GAME::ALGO_NORMAL) return &fighter;
        }
        for (const int range : {Def::BSEARCH_EFFECT, Def::BSEARCH_NUMBER}) {
            for (const CBChrWork& work : Pool().Range(range)) {
                if (work.IsUse() && work.m_nPrmNo != Kind::Doll) return &work;
            }
        }
        return nullptr;
    }

    static std::string Describe() {
        std::ostringstream text;
        for (const CBChrWork& fighter : Pool().Fighters()) {
            if (!fighter.IsAlive()) continue;
            text << "kind " << fighter.m_nPrmNo << " on " << fighter.m_nBtlPos << ": HP " << fighter.GetHP()
                 << ", state " << fighter.GetAlgo() << ", attack " << fighter.m_nAttack
                 << (fighter.IsMove() ? "\n" : ", bound\n");
        }
        return text.str();
    }

    std::mt19937 m_Dice;
    std::array<int, 4> m_anResults{};
    int m_nStalemates = 0;
};

TEST_P(Formations, EveryBattleEndsAndLeavesNoEffectBehind) {
    for (int group = GetParam(); group < EnemyData::GROUP_COUNT; group += BATCHES) {
        SCOPED_TRACE(testing::Message() << "group " << group);
        // Group numbers may have gaps. A group without variants has no formation, and Roll would
        // divide by zero.
        if (EnemyData::GetVariantCount(group) > 0) Battle(group);
    }
    // Both sides must really have fought.
    EXPECT_GT(m_anResults[GAME::BTLRES_WIN], m_nStalemates);
    // The counters belong to the fixture, and each batch has its own. Every batch therefore needs
    // a defeat of its own, not just the suite as a whole.
    EXPECT_GT(m_anResults[GAME::BTLRES_LOSE], 0);
}

INSTANTIATE_TEST_SUITE_P(Batch, Formations, testing::Range(0, BATCHES));

}  // namespace
