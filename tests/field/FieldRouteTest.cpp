/*
 * Compares CFieldRoute with a simple flood that paints outwards from the goal, on random floors of
 * several shapes. Each floor is written as text and then entered as a map with its works, so that
 * both searches see the same walls, blocks, people and spikes. The directions are compared cell by
 * cell, with two of the route's squares to one cell of the flood. A door on a small ring then
 * shows that the route depends on what the player holds.
 */
#include <random>

#include "field/CFieldRoute.h"
#include "support/FieldTest.h"

namespace {

using FieldRoute = FieldTest;

// The plain recursive flood whose directions the route finder must give, ties included.
struct Flood {
    void Paint(int x, int y, int code, int cost) {
        if (x < 0 || y < 0 || y >= std::ssize(cells) || x >= std::ssize(cells[0])) return;
        const char cell = cells[y][x];
        if (cell == '#' || cell == 'B') return;
        cost += cell == 'P' ? CFieldRoute::CHR_COUNT : cell == 'S' ? CFieldRoute::GRD_COUNT : 0;
        const auto [entry, isNew] = painted.try_emplace({x, y});
        // A cell is painted again only at a strictly lower cost, which ends the recursion and lets
        // the first of several equal routes stand. The order of the four calls below therefore
        // decides the ties.
        if (!isNew && cost >= entry->second.second) return;
        entry->second = {code, cost};
        // A code points back towards the goal: the cell below is told to go up.
        Paint(x, y + 1, CFieldRoute::CODE_UP, cost + 1);
        Paint(x - 1, y, CFieldRoute::CODE_RIGHT, cost + 1);
        Paint(x, y - 1, CFieldRoute::CODE_DOWN, cost + 1);
        Paint(x + 1, y, CFieldRoute::CODE_LEFT, cost + 1);
    }

    std::vector<std::string> cells;
    std::map<std::pair<int, int>, std::pair<int, int>> painted = {};
};

TEST_F(FieldRoute, AgreesWithThePlainFloodOnRandomFloors) {
    // Open floors make the most ties; walls and works the most detours.
    struct Case {
        int width;
        int height;
        std::string mix;
        int rounds;
    };
    const std::vector<Case> cases = {
        {13, 9, "..................#####BPSS", 400},
        {24, 14, "..............................#BPS", 150},
        {9, 30, "........#####BPSS", 150},
        {30, 20, "........................................S", 40},
    };
    const std::map<char, int> kinds = {{'B', Kind::WDBLCK}, {'P', Kind::SYO_D}, {'S', Kind::TOGE}};
    constexpr std::size_t MOST_ROWS = Def::END_FIELD_BWORK - GAME::FIELD_CHR_START + 1;
    // The fixed seed gives the same floors in each run.
    std::mt19937 random(7);
    Play();
    for (const Case& each : cases) {
        for (int round = 0; round < each.rounds; ++round) {
            std::vector<std::string> cells(each.height, std::string(each.width, '.'));
            Rows rows;
            for (int i = 1; i < each.width * each.height; ++i) {
                char cell = each.mix[random() % each.mix.size()];
                // Once the slots for works are used up, the cell becomes plain floor in both
                // searches.
                if (kinds.contains(cell) && rows.size() == MOST_ROWS) cell = '.';
                if (kinds.contains(cell)) rows.push_back(At(kinds.at(cell), {i % each.width, i / each.width}));
                cells[i / each.width][i % each.width] = cell;
            }
            cells[0][0] = '@';
            EnterFloor(cells, rows);

            const int goalX = random() % each.width;
            const int goalY = random() % each.height;
            Flood flood{cells};
            // Whatever stands on the goal costs nothing and does not block, except a wall, which
            // leaves the flood empty and must make Create fail.
            if (cells[goalY][goalX] != '#') flood.cells[goalY][goalX] = '.';
            flood.Paint(goalX, goalY, CFieldRoute::CODE_END, 0);

            CFieldRoute route;
            ASSERT_EQ(route.Create(0, 0, 2 * goalX, 2 * goalY), flood.painted.contains({0, 0})) << round;
            for (int y = 0; y < each.height; ++y) {
                for (int x = 0; x < each.width; ++x) {
                    const auto paint = flood.painted.find({x, y});
                    // A blocking work is not painted either, but only a wall reads CODE_BLOCK.
                    const int expected = paint != flood.painted.end() ? paint->second.first
                                         : cells[y][x] == '#'         ? CFieldRoute::CODE_BLOCK
                                                                      : CFieldRoute::CODE_NONE;
                    ASSERT_EQ(route.GetCode(2 * x, 2 * y), expected)
                        << each.width << " " << round << " " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(FieldRoute, GoesRoundADoorUntilItsKeyIsHeld) {
    Play();
    EnterFloor({"@..", ".#.", "..."}, {At(Kind::DOOR, {1, 0})});
    CFieldRoute route;
    ASSERT_TRUE(route.Create(0, 0, 4, 0));
    EXPECT_EQ(route.GetCode(0, 0), CFieldRoute::CODE_DOWN);
    PlayerLib::SetFlag(EventFlag::KEY_ADVENTURE);
    ASSERT_TRUE(route.Create(0, 0, 4, 0));
    EXPECT_EQ(route.GetCode(0, 0), CFieldRoute::CODE_RIGHT);
    EXPECT_FALSE(route.Create(0, 0, -2, 0));
}

}  // namespace
