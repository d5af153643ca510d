/*
 * Compares whole drawings of the field with each other, so that no expected picture has to be
 * kept. Drawn() renders onto a cleared wall screen and returns the bitmap by value, so an earlier
 * picture can be held against a later one. Between two drawings a test changes the scroll
 * position, the order of the works or the encounter effect. Lookups beyond a map's edge are
 * checked by their codes instead.
 */
#include "effect/EfcLib.h"
#include "field/MapTable.h"
#include "platform/Bitmap.h"
#include "support/FieldTest.h"

namespace {

class FieldView : public FieldTest {
protected:
    void SetUp() override { Play(); }
    static platform::Bitmap Drawn() {
        GameLib::GetWallScreen().Clear();
        GameLib::DrawField();
        return GameLib::GetWallScreen();
    }
    // Two figures that overlap, the chest `drop` pixels lower than the person.
    platform::Bitmap Overlap(bool chestFirst, int drop, int personFlags = 0) {
        const WorldData::Row chest = At(Kind::TRE, {3, 2});
        const WorldData::Row person = At(Kind::SYO_D, {3, 2});
        EnterFloor({"@"}, chestFirst ? Rows{chest, person} : Rows{person, chest});
        RowWork(chestFirst ? 0 : 1).m_nAddY = drop;
        RowWork(chestFirst ? 1 : 0).SetFlag(personFlags);
        // With m_nChrV and the shadows made alike, the pictures differ by which of the two figures
        // covers the other.
        for (CBChrWork& work : Sys().m_BChr->Range(Def::BSEARCH_FIELD)) {
            work.m_nChrV = 0;
            work.ResetFlag(Def::BCHR_SHADOW);
        }
        return Drawn();
    }
};

TEST_F(FieldView, TheWorldLooksTheSameFromEitherSideOfItsSeams) {
    constexpr int WORLD = 5600;
    for (const auto& [x, y] : {std::pair{-301, 300}, {300, -203}}) {
        GameLib::SetScrollPos(x, y);
        const platform::Bitmap near = Drawn();
        // The world is 5600 pixels round, so -301 and 5299 are the same column.
        GameLib::SetScrollPos(x < 0 ? x + WORLD : x, y < 0 ? y + WORLD : y);
        EXPECT_TRUE(Drawn() == near) << x << ", " << y;
    }
}

TEST_F(FieldView, OnlyTheWorldAndTheCreditsGoRoundAndEveryOtherMapIsWalledIn) {
    EnterFloor({"@.", ".."});
    const int width = MapTable::GetXNum();
    const int height = MapTable::GetYNum();
    ASSERT_EQ(MapTable::GetHitCode(MapTable::Get(0, 0)), MapTable::NONE);
    // The last pair would come out at the open square (0, 0) if this map went round.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {width, 0}, {0, height}, {-width, -height}}) {
        EXPECT_EQ(MapTable::GetHitCode(MapTable::Get(x, y)), MapTable::WALL) << x << ", " << y;
    }
    for (const int map : {GAME::MAPNO_WORLDMAP, GAME::MAPNO_STAFFROLL}) {
        MapTable::Unpack(map);
        const int w = MapTable::GetXNum();
        const int h = MapTable::GetYNum();
        for (int y = -2; y < 3; ++y) {
            for (int x = -2; x < 3; ++x) {
                const int inside = MapTable::Get((x + w) % w, (y + h) % h);
                EXPECT_EQ(MapTable::Get(x, y), inside) << map << ": " << x << ", " << y;
                EXPECT_EQ(MapTable::Get(x - 3 * w, y + 2 * h), inside) << map << ": " << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(MapTable::GetWorldXNum(), 140);
    EXPECT_EQ(MapTable::GetWorldYNum(), 140);
    // Both come out at 139: -1 + 140 and -141 + 2 x 140.
    EXPECT_EQ(MapTable::GetW(-1, -141), MapTable::GetW(139, 139));
}

TEST_F(FieldView, TheLowerFigureIsInFrontAndTheSlotOnlyBreaksTies) {
    EXPECT_TRUE(Overlap(true, 4) == Overlap(false, 4));
    EXPECT_FALSE(Overlap(true, 0) == Overlap(false, 0));
    // The flag puts the person in front of a chest 8 pixels lower, but it is outweighed at 12.
    EXPECT_FALSE(Overlap(true, 8) == Overlap(true, 8, Def::BCHR_UEKASANE));
    EXPECT_TRUE(Overlap(true, 12) == Overlap(true, 12, Def::BCHR_UEKASANE));
}

TEST_F(FieldView, TheSwirlStartsFromOneMorePlainFrame) {
    const platform::Bitmap plain = Drawn();
    EfcLib::StartEncount();
    // The first drawing after the start is still the plain one, so a second is needed to see the
    // swirl.
    EXPECT_TRUE(Drawn() == plain);
    EXPECT_FALSE(Drawn() == plain);
    EfcLib::EndEncount();
    EXPECT_TRUE(Drawn() == plain);
}

}  // namespace
