// Who stands on the grid when a battle opens, and in what state.
#include <array>

#include "battle/BattleLib.h"
#include "support/FieldTest.h"

namespace {

class Opening : public FieldTest {
protected:
    static std::vector<int> PartyPositions() {
        std::vector<int> positions;
        // Positions come out in slot order, so the expected lists check who takes which slot as
        // well as who takes part.
        for (const CBChrWork& work : Sys().m_BChr->Range(Def::BSEARCH_PLAYER)) {
            if (work.IsUse()) positions.push_back(work.m_nBtlPos);
        }
        return positions;
    }
};

TEST_F(Opening, TheWholeGridItsMiddleRowOrTheHeroineAloneFights) {
    Play();
    // Position 20 lies outside the nine cells, so the default party leaves this member out, while
    // the call with all set still brings it in.
    PlayerLib::GetMons(0).m_nBtlPos = 20;
    PlayerLib::GetSaveData().AddParty(Kind::Varuna)->m_nBtlPos = 0;
    PlayerLib::GetSaveData().AddParty(Kind::Mana)->m_nBtlPos = 5;

    BattleLib::SetDefaultParty();
    EXPECT_EQ(PartyPositions(), (std::vector{0, 5}));
    EXPECT_FALSE(BattleLib::IsPlayerPosMons(PlayerLib::GetMons(0)));
    BattleLib::SetDefaultParty(/*all=*/true);
    EXPECT_EQ(PartyPositions(), (std::vector{20, 0, 5}));
    // The mask is indexed by cell: its ones at 3, 4 and 5 admit the member at 5 and drop the one
    // at 0.
    BattleLib::SetDefaultParty(/*all=*/false, std::array{0, 0, 0, 1, 1, 1, 0, 0, 0});
    EXPECT_EQ(PartyPositions(), std::vector{5});
    BattleLib::SetPlayerParty();
    EXPECT_EQ(PartyPositions(), std::vector{4});
    EXPECT_TRUE(BattleLib::IsPlayerPosMons(PlayerLib::GetMons(0)));
}

TEST_F(Opening, OnIceBothSidesStartFrozen) {
    Play();
    for (const bool ice : {false, true}) {
        EnterFloor({ice ? "*@" : ".@"});
        // Moves the player onto the square left of the start, which is ice in one run and plain
        // ground in the other. The plain run shows that the freezing comes from the ice.
        Sys().m_pBFieldPlayer->m_nFieldXSqu = 0;
        BattleLib::SetDefaultParty();
        CBChrWork& enemy = Sys().m_BChr->NewChr(Def::BCHRNO_ENEMY, Kind::Puyo);
        enemy.SetBattlePos(14);
        BattleLib::Start(GAME::BTLMODE_NORMAL);
        EXPECT_EQ(Sys().m_BChr->Get(0).IsFreeze(), ice);
        EXPECT_EQ(enemy.IsFreeze(), ice);
    }
}

}  // namespace
