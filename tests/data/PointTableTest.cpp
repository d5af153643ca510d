/*
 * Checks the world map as a graph of points and roads, then as places on a square world whose
 * edges join. Two helpers turn the table's connection slots into neighbour lists and into a map
 * from both ends of a road to its flag, and most of the tests walk these. The first tests cover
 * symmetry, story flags and reachability; the later ones compare positions with each other and
 * with the ground of map 0. Because the world wraps, distances are measured the short way, across
 * an edge if need be.
 */
#include "data/PointTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <vector>

#include "base/Def.h"
#include "base/GAME.h"
#include "data/EventFlag.h"
#include "data/WorldData.h"

namespace {

using namespace PointTable;
using Pair = std::pair<int, int>;

// The list ends at the first -1 or after MAX_CONNECT slots, so whatever stands behind a -1 is
// ignored.
std::vector<int> Neighbours(int point) {
    std::vector<int> points;
    for (int slot = 0; slot < MAX_CONNECT && GetConnectPos(point, slot) != -1; ++slot) {
        points.push_back(GetConnectPos(point, slot));
    }
    return points;
}

// Each end's flag, by (from, to).
std::map<Pair, int> Paths() {
    std::map<Pair, int> paths;
    for (int point = 0; point < POINT_COUNT; ++point) {
        int slot = 0;
        // The slot counter moves in step with the neighbours, so each flag is read from the slot
        // that named its point. A neighbour listed twice keeps the first flag.
        for (const int to : Neighbours(point)) paths.emplace(Pair{point, to}, GetConnectFlag(point, slot++));
    }
    return paths;
}

TEST(PointTable, EveryPathIsListedAtBothEnds) {
    const auto paths = Paths();
    std::set<Pair> lopsided;
    for (const auto& [ends, flag] : paths) {
        const auto back = paths.find({ends.second, ends.first});
        ASSERT_NE(back, paths.end()) << ends.first << " to " << ends.second;
        EXPECT_NE(ends.first, ends.second);
        // Taking only the direction from the lower point upward records a road with two different
        // flags once, not twice.
        if (ends.first < ends.second && back->second != flag) lopsided.insert(ends);
    }
    // A road appears once from each end, so 237 roads make 474 entries.
    EXPECT_EQ(paths.size(), 2 * 237U);
    EXPECT_EQ(lopsided, (std::set<Pair>{{82, 83}, {82, 84}}));
}

// The story opens the world one road at a time; the ship opens the sea and every land beyond it.
TEST(PointTable, EachStepOfTheStoryOpensItsOwnRoads) {
    std::map<int, int> roadsByFlag;
    std::map<int, int> pointsByPaths;
    int seams = 0;
    for (int point = 0; point < POINT_COUNT; ++point) {
        const std::vector<int> neighbours = Neighbours(point);
        ++pointsByPaths[static_cast<int>(neighbours.size())];
        for (int slot = 0; slot < std::ssize(neighbours); ++slot) {
            const int to = neighbours[slot];
            // Counts a road from its lower end and skips it at the other.
            if (to < point) continue;
            // Of the roads whose ends disagree, the lower end's flag counts here.
            ++roadsByFlag[GetConnectFlag(point, slot)];
            // More than half the world apart means the short way crosses the edge. In a world 100
            // squares wide, columns 3 and 97 are 94 apart directly but 6 across the seam.
            const bool acrossX = std::abs(GetXSqu(point) - GetXSqu(to)) > WORLD_SQUARES / 2;
            const bool acrossY = std::abs(GetYSqu(point) - GetYSqu(to)) > WORLD_SQUARES / 2;
            if (acrossX || acrossY) ++seams;
        }
    }
    // The counts add up to 237, the number of roads found in the test above, so a road moved to
    // another flag shows up in two entries.
    const std::map<int, int> expected = {
        {GAME::FLAG_TRUE, 5 + 1},       {EventFlag::DEMEL_CLEAR, 8},    {EventFlag::DEMEL_EVT_3, 3},
        {EventFlag::WORLD_BRANCH_1, 9}, {EventFlag::CLERMONT_CLEAR, 5}, {EventFlag::NOLIETTE_1, 12},
        {EventFlag::NOLIETTE_3, 5},     {EventFlag::SHIP, 187 + 2},
    };
    EXPECT_EQ(roadsByFlag, expected);
    EXPECT_EQ(pointsByPaths, (std::map<int, int>{{1, 26}, {2, 167}, {3, 37}, {4, 1}}));
    EXPECT_EQ(seams, 4);
    EXPECT_EQ(GetConnectPos(11, 1), -1);
    EXPECT_NE(GetConnectFlag(11, 1), GAME::FLAG_TRUE);  // left over, and read by nothing
}

// Spreads out from point 0 along all roads, whatever their flags, as if the story were finished.
// Points 172 to 179 must stay unreached.
TEST(PointTable, OnlyTheLandBeyondTheLostWoodIsCutOff) {
    std::set<int> reached = {0};
    for (std::vector<int> open = {0}; !open.empty();) {
        const int point = open.back();
        open.pop_back();
        for (const int next : Neighbours(point)) {
            // A point joins the open list only when first reached, which ends the search although
            // the roads form loops.
            if (reached.insert(next).second) open.push_back(next);
        }
    }
    for (int point = 0; point < POINT_COUNT; ++point) {
        EXPECT_EQ(reached.contains(point), point < 172 || point > 179) << point;
    }
}

TEST(PointTable, NoBoxesOverlapAndEveryNeighbourIsInView) {
    const auto paths = Paths();
    for (int a = 0; a < POINT_COUNT; ++a) {
        for (int b = 0; b < a; ++b) {
            // The gap is taken from a's side with b looped round the world, so two points on
            // either side of an edge count as close.
            const int dx = std::abs(GetXPosLoop(b, GetXPos(a)) - GetXPos(a));
            const int dy = std::abs(GetYPosLoop(b, GetYPos(a)) - GetYPos(a));
            // A gap of 96 along one axis is enough to keep two boxes apart; 95 along both is an
            // overlap.
            EXPECT_TRUE(dx >= 96 || dy >= 96) << a << " overlaps " << b;
            if (!paths.contains({a, b})) continue;
            EXPECT_TRUE(dx <= Def::GAME_WIDTH / 2 - 94 && dy <= Def::GAME_HEIGHT / 2) << a << " is far from " << b;
        }
    }
}

// Opposite directions need not differ by exactly 180 degrees: the same road gives 90 one way and
// 269 the other.
TEST(PointTable, DirectionsTakeTheShortWayRoundTheWorld) {
    EXPECT_EQ(GetVect(0, 1), 45);
    EXPECT_EQ(GetVect(125, 145), 90);
    EXPECT_EQ(GetVect(145, 125), 269);
    EXPECT_NEAR(GetVect(100, 101), 90, 30);
    EXPECT_NEAR(GetVect(108, 107), 180, 30);
}

TEST(PointTable, ShipsFloatAndTownsStandOnLand) {
    const WorldData::Map& world = WorldData::Maps()[0];
    ASSERT_EQ(world.width, WORLD_SQUARES);
    ASSERT_EQ(world.height, WORLD_SQUARES);
    for (int point = 0; point < POINT_COUNT; ++point) {
        // A point's square is the corner of its box, so its middle lies one right and one down.
        // From the last column the middle wraps to column 0.
        const int middle = (GetYSqu(point) + 1) * world.width + (GetXSqu(point) + 1) % world.width;
        EXPECT_EQ(WorldData::Chips()[world.chips[middle]].ground == WorldData::Ground::Blocked, IsSea(point)) << point;
    }
}

// The ship sails the straight way from point to point, and never over open ground.
TEST(PointTable, SeaLanesRunOverWater) {
    const WorldData::Map& world = WorldData::Maps()[0];
    const auto isWater = [&world](int x, int y) {
        // A remainder in C++ can be negative, so the size is added and the remainder taken again.
        // With a width of 100, column -1 becomes 99 and not -1.
        const int square = ((y % world.height + world.height) % world.height) * world.width +
                           (x % world.width + world.width) % world.width;
        return WorldData::Chips()[world.chips[square]].ground == WorldData::Ground::Blocked;
    };
    const auto shortWay = [&world](int from, int to) {
        const int half = world.width / 2;
        // Gives the signed distance by the shorter way. With a width of 100, going from 97 to 3
        // yields 6 and not -94.
        return ((to - from + half) % world.width + world.width) % world.width - half;
    };
    int lanes = 0;
    for (const auto& [ends, flag] : Paths()) {
        const auto [a, b] = ends;
        if (a > b || !IsSea(a) || !IsSea(b)) continue;
        ++lanes;
        const int dx = shortWay(GetXSqu(a), GetXSqu(b));
        const int dy = shortWay(GetYSqu(a), GetYSqu(b));
        // Two samples for each square along the longer axis leave no square on it untested. For an
        // offset of 6 by 2 that makes 12 steps, and the loop checks the 11 between the ends.
        const int steps = 2 * std::max(std::abs(dx), std::abs(dy));
        for (int step = 1; step < steps; ++step) {
            const int x = GetXSqu(a) + 1 + static_cast<int>(std::lround(dx * step / static_cast<double>(steps)));
            const int y = GetYSqu(a) + 1 + static_cast<int>(std::lround(dy * step / static_cast<double>(steps)));
            ASSERT_TRUE(isWater(x, y)) << a << " to " << b << " crosses land at " << x << ", " << y;
        }
    }
    // Makes sure that the loop really tested lanes and did not skip everything.
    EXPECT_GT(lanes, 20);
}

}  // namespace
