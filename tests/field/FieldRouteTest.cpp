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
        if (!isNew && cost >= entry->second.second) return;
        entry->second = {code, cost};
        Paint(x, y + 1, CFieldRoute::CODE_UP, cost + 1);
        Paint(x - 1, y, CFieldRoute::CODE_RIGHT, cost + 1);
        Paint(x, y - 1, CFieldRoute::CODE_DOWN, cost + 1);
        Paint(x + 1, y, CFieldRoute::CODE_LEFT, cost + 1);
    }

    std::vector<std::string> cells;
    std::map<std::pair<int, int>, std::pair<int, int>> painted = {};
};

TEST_F(FieldRoute, AgreesWithThePlainFloodOnRandomFloors) {
    constexpr int WIDTH = 13;
    constexpr int HEIGHT = 9;
    const std::string mix = "..................#####BPSS";
    const std::map<char, int> kinds = {{'B', Kind::WDBLCK}, {'P', Kind::SYO_D}, {'S', Kind::TOGE}};
    std::mt19937 random(7);
    Play();
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> cells(HEIGHT, std::string(WIDTH, '.'));
        Rows rows;
        for (int i = 1; i < WIDTH * HEIGHT; ++i) {
            const char cell = cells[i / WIDTH][i % WIDTH] = mix[random() % mix.size()];
            if (kinds.contains(cell)) rows.push_back(At(kinds.at(cell), {i % WIDTH, i / WIDTH}));
        }
        cells[0][0] = '@';
        EnterFloor(cells, rows);

        const int goalX = random() % WIDTH;
        const int goalY = random() % HEIGHT;
        Flood flood{cells};
        if (cells[goalY][goalX] != '#') flood.cells[goalY][goalX] = '.';
        flood.Paint(goalX, goalY, CFieldRoute::CODE_END, 0);

        CFieldRoute route;
        ASSERT_EQ(route.Create(0, 0, 2 * goalX, 2 * goalY), flood.painted.contains({0, 0})) << round;
        for (const auto& [cell, paint] : flood.painted) {
            ASSERT_EQ(route.GetCode(2 * cell.first, 2 * cell.second), paint.first) << round;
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
