// The routines that scripts start on the field and on the stage.
#include "data/Algo.h"
#include "data/CBChrPrm.h"
#include "effect/EfcLib.h"
#include "support/FieldTest.h"

namespace {

// Most tests here step a work by hand with Move, which runs its routine without running the game,
// so the frame counts are exact. The fire and steam test lets the game run instead.
class Props : public FieldTest {
protected:
    void SetUp() override {
        Play();
        EnterFloor({"@"});
    }
    // Sets a fresh work on square (10, 10) and at pixel (300, 200), the starting points from which
    // the slides and the lift are measured.
    static CBChrWork& Started(int routine) {
        CBChrWork& work = Sys().m_BChr->NewChr(Def::START_P2_BWORK, Kind::ROC_R, 300, 200);
        work.m_nFieldXSqu = work.m_nFieldYSqu = 10;
        work.m_nAlgo = routine;
        return work;
    }
    static void Move(CBChrWork& work, int frames) {
        // Stops as soon as the work goes out of use, so a count beyond its life does no harm.
        for (int frame = 0; frame < frames && work.IsUse(); ++frame) work.Move();
    }
    static std::vector<const CBChrWork*> FieldEffects(int kind) {
        std::vector<const CBChrWork*> found;
        // The pointers lead into the pool itself and show whatever the slot holds later, so they
        // are meant to be read at once.
        for (const CBChrWork& work : Sys().m_BChr->Range(Def::BSEARCH_FLDEFC)) {
            if (work.IsUse() && work.m_nPrmNo == kind) found.push_back(&work);
        }
        return found;
    }
};

TEST_F(Props, PlayUpToTheirLastFrameAndHoldIt) {
    struct Case {
        int routine, reachedAt, last;
    };
    // PropOpen, for example, must show frame 2 after 17 moves, frame 3 after the 18th and still
    // frame 3 after 50 more.
    for (const Case& c : {Case{Algo::PropSink, 8, 8},
                          {Algo::PropOpen, 18, 3},
                          {Algo::PropOpenAndFade, 18, 4},
                          {Algo::PropPressed, 1, 1},
                          {Algo::PropSinkSlowly, 32, 8},
                          {Algo::PropOpenQuickly, 8, 4}}) {
        CBChrWork& work = Started(c.routine);
        work.SetFlag(Def::BCHR_NOANIM);
        Move(work, c.reachedAt - 1);
        EXPECT_EQ(work.m_nChrV, c.last - 1) << c.routine;
        Move(work, 1);
        EXPECT_EQ(work.m_nChrV, c.last) << c.routine;
        // PropOpenAndFade lives for only 43 moves, so for it this call ends early and the frame is
        // read from a work that is already out of use.
        Move(work, 50);
        EXPECT_EQ(work.m_nChrV, c.last) << c.routine;
    }
}

TEST_F(Props, LeaveOnTime) {
    // The life is the number of the move that removes the work. PropMagicCircle has a life of 1,
    // so its first check runs after no move at all.
    for (const auto& [routine, life] : {std::pair{Algo::PropOpenAndFade, 43},
                                        {Algo::PropFadeOut, 10},
                                        {Algo::PropRise, 28},
                                        {Algo::PropMagicCircle, 1},
                                        {Algo::PropRollOver, 48},
                                        {Algo::PropFlyAway, 40}}) {
        CBChrWork& work = Started(routine);
        Move(work, life - 1);
        EXPECT_TRUE(work.IsUse()) << routine;
        Move(work, 1);
        EXPECT_FALSE(work.IsUse()) << routine;
    }
}

TEST_F(Props, SlideExactlyOneCell) {
    // Two squares make one cell, so going from square 10 to 8 is one cell to the left or up. The
    // dots must be back at 0, or she would be left between squares.
    for (const auto& [routine, square] : {std::pair{Algo::PropSlideLeft, Cell{8, 10}},
                                          {Algo::PropSlideUp, {10, 8}},
                                          {Algo::PropStepForward, {12, 10}}}) {
        CBChrWork& work = Started(routine);
        Move(work, 60);
        EXPECT_EQ(Cell(work.GetFieldXSqu(), work.GetFieldYSqu()), square) << routine;
        EXPECT_EQ(Cell(work.m_nFieldXDot, work.m_nFieldYDot), Cell(0, 0)) << routine;
    }
    CBChrWork& lifted = Started(Algo::PropLift);
    Move(lifted, 60);
    EXPECT_EQ(lifted.m_nYPos, 200 - 120);
}

TEST_F(Props, FireBurnsOutHarmlesslyAndSteamLastsUntilTheMapChanges) {
    const int health = HP();
    EfcLib::CreateFieldEffect(GAME::EFC_FLD_FIRE, 0, 0);
    game->Wait(9);
    // The first count is taken after 9 frames and the second after 39, so the fire has to burn out
    // in between.
    EXPECT_EQ(FieldEffects(CBChrPrm::PRM_FIRESMOKE).size(), 14U);
    game->Wait(30);
    EXPECT_TRUE(FieldEffects(CBChrPrm::PRM_FIRESMOKE).empty());
    EXPECT_EQ(HP(), health);

    EfcLib::CreateFieldEffect(GAME::EFC_FLD_SMOKE, 10, 4);
    // Steam has no end of its own. After 500 frames some puffs must be left, but fewer than 10, so
    // old ones have to go as new ones come.
    game->Wait(500);
    const auto puffs = FieldEffects(CBChrPrm::PRM_WHITE_EXPL);
    EXPECT_FALSE(puffs.empty());
    EXPECT_LT(puffs.size(), 10U) << "puffs must not fill the pool";
    for (const CBChrWork* puff : puffs) EXPECT_LT(puff->GetFieldDrawX(), 10 * GAME::MAPCHIP_SIZE);
    // Entering a floor again must end the source as well as the puffs, and the ten frames after it
    // would show new ones.
    EnterFloor({"@"});
    game->Wait(10);
    EXPECT_TRUE(FieldEffects(CBChrPrm::PRM_WHITE_EXPL).empty());
}

}  // namespace
