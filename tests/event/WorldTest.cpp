// The compiled world as the game reads it. The compiler's own checks are tested beside it, in tools/world/tests.
#include <set>

#include "EventTest.h"
#include "data/EventData.h"
#include "data/PointTable.h"

namespace {

// Every label that the game itself can start, and every one that those lead to.
TEST(World, EveryLabelIsFoundWhereTheGameLooksForIt) {
    // A work list: it starts from the labels that the game can start, and each script walked adds
    // the labels inside it.
    std::vector<int> labels = {GAME::LABEL_FIELD, GAME::LABEL_CRYSTAL, GAME::LABEL_BREAK_POT, GAME::LABEL_END};
    for (int material = 0; material < 12; ++material) labels.push_back(GAME::LABEL_MATERIAL + material);
    for (int map = 0; map < WorldData::MAP_COUNT; ++map) {
        for (const WorldData::Row& row : WorldData::Maps()[map].rows) {
            // Events below LABEL_MATERIAL are numbered within their map, so the map's share is
            // added to them.
            if (row.event != FieldChrTableH::NEV && row.event < GAME::LABEL_MATERIAL) {
                labels.push_back(map * GAME::LABEL_MAPNO + row.event);
            }
        }
    }
    std::set<const ScriptElement*> arrays;
    for (int point = 0; point < PointTable::POINT_COUNT; ++point) {
        const int label = point * GAME::LABEL_POSNO;
        // A point may have no script, so a missing one is passed over here, whereas a label
        // already on the list has to be found.
        if (GetEventData(label).FindLabel(label) != -1) labels.push_back(label);
    }
    while (!labels.empty()) {
        const int label = labels.back();
        labels.pop_back();
        const Script script = GetEventData(label);
        ASSERT_NE(script.FindLabel(label), -1) << label;
        // The address of its first element stands for an array. The check above comes first, so a
        // label in an array already walked is still looked up, while jumps that lead back do not
        // walk the array again.
        if (!arrays.insert(script.At(0)).second) continue;
        for (int at = 0; const ScriptElement* element = script.At(at); ++at) {
            if (element->Is(Cmd::LABEL) || element->Is(Cmd::JUMP) || element->Is(Cmd::CALL)) {
                labels.push_back(script.At(at + 1)->GetNumber());
            }
        }
    }
}

TEST(World, TheWarpStoneLandsOnFreeFloor) {
    for (const ItemLib::Warp& warp : ItemLib::WARP_FLAG) {
        const WorldData::Map& map = WorldData::Maps()[warp.map];
        if (warp.map == GAME::MAPNO_WORLDMAP || map.chips.empty()) continue;
        ASSERT_TRUE(warp.x < map.width && warp.y < map.height) << warp.map;
        EXPECT_EQ(WorldData::Chips()[map.chips[warp.y * map.width + warp.x]].ground, WorldData::Ground::Open)
            << warp.map;
        for (const WorldData::Row& row : map.rows) EXPECT_FALSE(row.x == warp.x && row.y == warp.y) << warp.map;
    }
}

class CommonScripts : public EventTest {};

TEST_F(CommonScripts, AGrainIsTakenForTheRestOfTheVisit) {
    PlayerLib::SetFlag(EventFlag::DEB_MATE);
    EnterFloor({"@......"}, {At(Kind::FIRE, {1, 0})});
    TapCell({1, 0});
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_EVENT));
    Finish();
    EXPECT_EQ(ItemLib::GetCount(Item::F_DROP), 1);
    EXPECT_TRUE(PlayerLib::GetFlag(GAME::FLAG_MATERIAL_START));
    EXPECT_FALSE(RowWork(0).IsUse());
}

TEST_F(CommonScripts, ACrystalHealsAndBecomesTheReturnPoint) {
    EnterFloor({"@......"}, {At(Kind::CRYS, {2, 0}, FieldChrTableH::CRY)});
    const int full = HP();
    // Without some damage first, the healing would not show.
    PlayerLib::LavaDamage();
    TapCell({2, 0});
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_EVENT));
    Finish();
    EXPECT_EQ(HP(), full);
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_CRYSMAP), MAP);
    // Square 2 belongs to the cell (1, 0), beside the crystal, whose own cell starts at square 4.
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_CRYSXSQU), 2);
}

}  // namespace
