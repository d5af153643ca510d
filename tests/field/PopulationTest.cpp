/*
 * Checks how the rows of an object table turn into works on the floor: which rows appear, under
 * which picture number and with which event label. The tests build their rows with At, hand them
 * to Place and read the outcome through RowWork, whose number is the row's place in the list.
 * Place clears the table and resets the material count before it puts the rows down, and its mode
 * tells a plain entry from a refresh or a load.
 */
#include "data/Ability.h"
#include "support/FieldTest.h"

namespace {

using namespace FieldChrTableH;

class Population : public FieldTest {
protected:
    void SetUp() override {
        Play();
        EnterFloor({"@...."});
    }
    static void Place(const Rows& rows, int mode = UPMODE_MOVE) {
        FieldChrTable::Clear(mode);
        PlayerLib::InitMapMaterialCount();
        FieldChrTable::PlaceRows(rows, MAP, mode);
    }
};

TEST_F(Population, EachKindShowsItsGateInItsOwnWay) {
    constexpr int GONE = -1;
    // GONE and ANY are both -1 but never meet, because GONE stands only in the shown column and
    // ANY only in the frame column.
    constexpr int ANY = -1;
    struct Case {
        int kind, gate, shown, frame, label;
    };
    // Rows of one kind differ in the gate alone. BRK_W keeps its number under ALWAYS and turns
    // into BRK_B under TRUE_, while SYO_D is gone under TRUE_ and stays under TRUE_ + NT.
    const Case cases[] = {
        {Kind::TRE, ALWAYS, Kind::TRE, 0, LABEL},
        {Kind::TRE, TRUE_, Kind::TRE, 1, NEV},
        {Kind::SWITCH, GATE + NT, Kind::SWITCH, 1, NEV},
        {Kind::FEENA, ALWAYS, Kind::FEENA, 0, NEV},
        {Kind::FEENA, TRUE_, Kind::FEENA, 1, LABEL},
        {Kind::WDBLCK, TRUE_, Kind::WDBLCK, 8, NEV},
        {Kind::DOOR, ALWAYS, Kind::DOOR, ANY, LABEL},
        {Kind::DOOR, TRUE_, GONE, ANY, NEV},
        {Kind::POTB, TRUE_, Kind::POTB, ANY, LABEL},
        {Kind::EVIL, TRUE_, Kind::EmptyOrbStand, ANY, NEV},
        {Kind::BRK_W, ALWAYS, Kind::BRK_W, ANY, NEV},
        {Kind::BRK_W, TRUE_, Kind::BRK_B, ANY, NEV},
        {Kind::SYO_D, TRUE_, GONE, ANY, NEV},
        {Kind::SYO_D, TRUE_ + NT, Kind::SYO_D, ANY, LABEL},
    };
    Rows rows;
    for (const Case& c : cases) rows.push_back(At(c.kind, {2, 0}, EVENT, c.gate));
    Place(rows);

    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row);
        const CBChrWork& work = RowWork(row++);
        ASSERT_EQ(work.IsUse() ? work.m_nPrmNo : GONE, c.shown);
        // A row that is not in use has no label or frame worth comparing.
        if (c.shown == GONE) continue;
        EXPECT_EQ(work.m_nEventNo, c.label);
        EXPECT_TRUE(c.frame == ANY || work.m_nChrV == c.frame);
    }
    // Row 5 is the WDBLCK case, counted from 0, so a case put in above it moves this number.
    EXPECT_TRUE(RowWork(5).GetFlag(Def::BCHR_NOATARI)) << "a sunk block can be walked over";
}

TEST_F(Population, SomeKindsHeedMoreThanTheirGate) {
    const Rows rows = {At(Kind::POTB, {1, 0}), At(Kind::TRET, {2, 0}, EVENT), At(Kind::ROC_L, {0, 0}),
                       At(Kind::CRYS, {3, 0}, CRY)};
    Place(rows);
    EXPECT_EQ(RowWork(0).m_nEventNo, GAME::LABEL_BREAK_POT);
    EXPECT_TRUE(RowWork(1).IsUse());
    EXPECT_FALSE(RowWork(2).IsUse()) << "a rock on the heroine's square";
    EXPECT_EQ(RowWork(3).m_nEventNo, GAME::LABEL_CRYSTAL);

    // The visit and the flag must both stand before the second placing, since the rows are judged
    // while they are placed.
    RowWork(0).SetVisit();
    PlayerLib::SetFlag(EventFlag::KEY_ADVENTURE);
    Place(rows, UPMODE_UPDATE);
    EXPECT_EQ(RowWork(0).m_nPrmNo, Kind::BrokenPot);
    EXPECT_FALSE(RowWork(1).IsUse());
}

TEST_F(Population, GrainsNeedAFinderAndStayThroughTheVisit) {
    const Rows rows(4, At(Kind::UKON, {2, 0}));
    const auto shown = [] {
        std::vector<int> materials;
        materials.reserve(4);
        // A material of -1 means that the grain is hidden.
        for (int row = 0; row < 4; ++row) materials.push_back(RowWork(row).IsUse() ? RowWork(row).m_nChrV : -1);
        return materials;
    };
    PlayerLib::SetPrm(GAME::SAVEPRM_MATERIAL, 4);  // rolls 15, 5, 80, 4
    Place(rows);
    EXPECT_EQ(shown(), (std::vector{-1, -1, -1, -1}));

    // Of the rolls 15, 5, 80 and 4 only the second and the fourth are below 10, so rows 1 and 3
    // appear.
    PlayerLib::GetMons(0).m_BtlPrm.m_Abi.Add(Ability::FIND_GRAINS);  // finds rolls below 10
    Place(rows);
    EXPECT_EQ(shown(), (std::vector{-1, 4, -1, 4}));
    EXPECT_EQ(RowWork(1).m_nEventNo, GAME::LABEL_MATERIAL + 4);

    // The m_nWork1 of a grain holds the number of the flag that marks it as taken. The refresh
    // still shows row 1, and only the load below drops it.
    PlayerLib::SetFlag(static_cast<int>(RowWork(1).m_nWork1));
    Place(rows, UPMODE_UPDATE);
    EXPECT_EQ(shown(), (std::vector{-1, 4, -1, 4})) << "a refresh leaves grains to their script";
    PlayerLib::GetMons(0).m_BtlPrm.m_Abi.Add(Ability::FIND_STAR_TEAR);
    Place(rows, UPMODE_LOAD);
    EXPECT_EQ(shown(), (std::vector{-1, -1, -1, 10}));
}

}  // namespace
