#include <vector>

#include "data/Algo.h"
#include "support/FieldTest.h"

namespace {

class FieldRocks : public FieldTest {
protected:
    void SetUp() override { Play(); }
    static int FieldX(const CBChrWork& work) { return work.m_nFieldXSqu * GAME::MAPCHIP_SIZE + work.m_nFieldXDot; }
};

// The fast rock gathers speed over four squares, then looks two squares ahead after every further two.
TEST_F(FieldRocks, AFastRockRollsUpToAWallAndStops) {
    EnterFloor({"#.....", "......", ".....@"}, {At(Kind::ROC_L, {5, 0})});
    game->Wait(1);  // a new work rests for a frame
    CBChrWork& rock = RowWork(0);
    const int start = FieldX(rock);
    rock.SetAlgo(Algo::FastRollingRock);

    std::vector<int> rolled;
    for (int frame = 0; frame < 30 && rock.GetAlgo() == Algo::FastRollingRock; ++frame) {
        game->Wait(1);
        if (FieldX(rock) != start || !rolled.empty()) rolled.push_back(start - FieldX(rock));
        if (rock.GetAlgo() == Algo::FastRollingRock) {
            EXPECT_TRUE(rock.GetFlag(Def::BCHR_NOATARI));
        }
    }
    // The looks at 160 and 240 pixels find floor two squares ahead; the one at 320 finds the wall.
    const std::vector<int> expected = {2, 6, 12, 20, 30, 42, 56, 72, 91, 112, 135, 160, 187, 214, 240, 267, 294, 320};
    EXPECT_EQ(rolled, expected);
    EXPECT_EQ(rock.GetAlgo(), GAME::ALGO_NONE);
    EXPECT_FALSE(rock.GetFlag(Def::BCHR_NOATARI));
    EXPECT_NE(TheScene().GetMode(), Scene::MODE_FIELD_DEAD);

    game->Wait(5);
    EXPECT_EQ(start - FieldX(rock), 320);
}

}  // namespace
