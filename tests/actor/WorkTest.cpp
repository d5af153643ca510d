/*
 * Checks how a single work moves, turns, animates and fades, and how the pool hands out, searches
 * and clears its slots. Slot numbers fall into ranges for effects, figures and map characters, and
 * several tests fill a range or pick a slot inside it to show its limits. The position and heading
 * tests need no pool and use a bare CBaseBChr.
 */
#include "data/Ability.h"
#include "data/Idle.h"
#include "support/BattleTest.h"

namespace {

using Works = BattleTest;

TEST(FieldPosition, DotsCarryIntoSquares) {
    CBaseBChr work;
    work.m_nFieldYSqu = 5;
    work.m_nFieldYDot = -35;
    // A square is 40 dots and the rest keeps its sign: -35 - 10 = -45 carries one square up, from
    // 5 to 4, and leaves -5.
    work.MoveField(GAME::FIELDMOVE_UP, 10);
    EXPECT_EQ(std::pair(work.m_nFieldYSqu, work.m_nFieldYDot), std::pair(4, -5));

    work.MoveField(GAME::FIELDMOVE_RIGHT, 90);
    EXPECT_EQ(std::pair(work.m_nFieldXSqu, work.m_nFieldXDot), std::pair(2, 10));
    EXPECT_EQ(work.m_nVect, GAME::FIELDMOVE_RIGHT);

    // Both axes carry at once. Across, 10 + 30 makes one full square with rest 0; upwards, -5 -
    // 125 = -130 takes three squares and leaves -10.
    work.AddFieldPos(30, -125);
    EXPECT_EQ(std::pair(work.m_nFieldXSqu, work.m_nFieldXDot), std::pair(3, 0));
    EXPECT_EQ(std::pair(work.m_nFieldYSqu, work.m_nFieldYDot), std::pair(1, -10));
}

TEST(Heading, TurnsTheShortWayAndFallsIntoPatterns) {
    // The turn is at most 30 degrees and may cross zero: 350 towards 100 gives 380, so 20. For 181
    // the short way is backwards, to 330, and the tie at 180 goes forwards.
    for (const auto [from, toward, result] : {std::array{350, 10, 10}, {350, 100, 20}, {0, 181, 330}, {0, 180, 30}}) {
        CBaseBChr work;
        work.SetVect(from);
        work.TurnVect(toward, 30);
        EXPECT_EQ(work.m_nVect, result) << from << " toward " << toward;
    }
    // Four patterns of 90 degrees, each centred on its direction, so pattern 0 runs from 315
    // through 0 to 44.
    for (const auto& [angle, pattern] : {std::pair{44, 0}, {45, 1}, {314, 3}, {315, 0}}) {
        EXPECT_EQ(CBaseBChr::GetAnglePattern(4, angle), pattern) << angle;
    }
}

TEST_F(Works, ANewWorkSitsOutThePassItWasMadeIn) {
    CBChrWork& work = *Pool().CreateWork(Def::BSEARCH_EFFECT, Kind::Puyo, 0, 0);
    work.StartSummon();
    Pool().MoveArea(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK);
    // The first pass after creation skips the new work; its fade of 10 a step begins with the
    // second.
    EXPECT_EQ(work.m_nAlpha, 0);
    Pool().MoveArea(Def::START_EFFECT_BWORK, Def::END_EFFECT_BWORK);
    EXPECT_EQ(work.m_nAlpha, 10);
}

TEST_F(Works, AFullRangeRefusesAndABattleStartSparesOnlyExplosions) {
    BattleLib::CreateWhiteExpl(0, 0);
    // Starts at 1 because the explosion already holds the first slot of the range.
    int made = 1;
    while (Pool().CreateWork(Def::BSEARCH_EFFECT, Kind::PoisonSpark, 0, 0) != nullptr) ++made;
    EXPECT_EQ(made, 160);
    EXPECT_EQ(Pool().GetNoUseCount(Def::BSEARCH_FIELD), 44);

    Pool().ClearBattleStart();
    EXPECT_EQ(Pool().GetNoUseCount(Def::BSEARCH_EFFECT), 159);
    EXPECT_TRUE(Pool().Get(Def::START_EFFECT_BWORK).IsUse());
}

TEST_F(Works, AFullFigureRangeGivesUpOnlyTheOwnersSeenFigures) {
    // The owners alternate, so each has 70 figures and owner 1 holds the odd places.
    for (int i = 0; i < 140; ++i) BattleLib::CreateFont(i % 2, Def::IMG_BTLFONT_MISS, 0, 0, 0);
    BattleLib::CreateFont(1, Def::IMG_BTLFONT_STUN, 0, 0, 0);
    EXPECT_EQ(Pool().GetNoUseCount(Def::BSEARCH_NUMBER), 0);

    Step(3);
    BattleLib::CreateFont(1, Def::IMG_BTLFONT_STUN, 0, 0, 0);
    // After three steps the figures count as seen. Owner 1's 70 are freed and the new one takes
    // the first of them, leaving 69.
    EXPECT_EQ(Pool().GetNoUseCount(Def::BSEARCH_NUMBER), 69);
    EXPECT_EQ(Pool().Get(Def::START_NUMBER_BWORK + 1).m_nChrV, Def::IMG_BTLFONT_STUN);
}

TEST_F(Works, TheGoalMarkerIsNeverFoundOnASquare) {
    for (CBChrWork* work : {&Pool().NewChr(201, Kind::GoalFlag), &Pool().NewChr(205, Kind::Puyo)}) {
        work->m_nFieldXSqu = 8;
        work->m_nFieldYSqu = 6;
    }
    EXPECT_EQ(Pool().SearchFieldWork(8, 6), &Pool().Get(205));
    // The third argument leaves out one slot. With 205 skipped, just the marker stands there, and
    // it does not count.
    EXPECT_EQ(Pool().SearchFieldWork(8, 6, 205), nullptr);
}

TEST_F(Works, OnlyMapCharactersThatAllowItAreMarkedVisited) {
    CBChrWork& heroine = Pool().NewChr(200, Kind::FieldHeroine);
    CBChrWork& person = Pool().NewChr(202, Kind::Puyo);
    CBChrWork& wall = Pool().NewChr(203, Kind::BRK_W);
    for (const CBChrWork* work : {&heroine, &person, &wall}) work->SetVisit();

    EXPECT_TRUE(PlayerLib::GetFlag(GAME::FLAG_VISIT_START));
    // Visit flags are numbered from slot 202, so the heroine in slot 200 would land two places
    // before their start.
    EXPECT_FALSE(PlayerLib::GetFlag(GAME::FLAG_VISIT_START - 2));  // a material's flag
    EXPECT_FALSE(wall.IsVisit());
    person.ResetVisit();
    EXPECT_FALSE(person.IsVisit());
}

TEST_F(Works, TheIdleAnimationFollowsConditions) {
    CBChrWork& work = Dummy(4);
    work.m_nAnim = Idle::WALK;
    const auto frames = [&] {
        std::string shown;
        work.m_nAnimCount = 0;
        // 9 marks a pattern that Anim left untouched, which is how the frozen case shows.
        work.m_nChrV = 9;
        for (int i = 0; i < 15; ++i) {
            work.Anim();
            shown += std::to_string(work.m_nChrV);
        }
        return shown;
    };
    // The count rises before the pattern is chosen, so the first picture lasts 3 calls and later
    // ones 4. Yarn stretches a picture to 8 calls and wind cuts it to 2.
    EXPECT_EQ(frames(), "000111100002222");
    work.SetYarn(10);
    EXPECT_EQ(frames(), "000000011111111");
    work.InitCondition();
    work.SetWind(10);
    EXPECT_EQ(frames(), "011002200110022");
    work.m_nAria = 4;
    work.SetReflex(10);
    EXPECT_EQ(frames(), "444444444444444");
    work.SetFreeze(10);
    EXPECT_EQ(frames(), "999999999999999");
}

TEST_F(Works, AStormFadesAndFreesItselfOnItsTwentyEighthStep) {
    CBChrWork& storm = Pool().NewChr(40, Kind::Puyo);
    // The storm's last visible state is read after step 27, since the next step gives its slot
    // back.
    for (int step = 1; step <= 27; ++step) ASSERT_FALSE(storm.StormPattern());
    EXPECT_EQ(std::pair(storm.m_nChrV, storm.m_nAlpha), std::pair(10, 20));
    EXPECT_TRUE(storm.StormPattern());
    EXPECT_FALSE(storm.IsUse());
}

TEST_F(Works, AKnockBackLastsTwelveStepsOrSixWithQuickRecovery) {
    for (const auto& [ability, steps] : {std::pair{Ability::NONE, 12}, {Ability::QUICK_RECOVERY, 6}}) {
        CBChrWork& work = Dummy(4, {ability});
        work.SetAlgo(GAME::ALGO_DAMAGE);
        int taken = 0;
        for (; work.IsDamage(); ++taken) work.Move();
        EXPECT_EQ(taken, steps);
        // The push has to be back at zero when the state ends.
        EXPECT_EQ(work.m_fFront, 0);
    }
}

}  // namespace
