/*
 * Compares drawn pixels with expected ones, from the picture table and its cache through single
 * sprites, gauges and scroll bars up to the wall that is doubled onto the screen. The game is
 * booted before each test, and tests that depend on the platform mode boot again with another one.
 * Canvases take positions and sizes in screen units and halve them, while the checks read canvas
 * pixels, which is why the expected numbers are often half of those passed in.
 */
#include <algorithm>

#include "app/DefLib.h"
#include "app/Main.h"
#include "data/Pictures.h"
#include "display/CBmpTable.h"
#include "display/CBmpWall.h"
#include "display/CDrawDisplay.h"
#include "support/GameTest.h"

namespace {

using C = CDrawDisplay;
using platform::Bitmap;

class Canvas : public GameTest {
protected:
    static constexpr int DIGITS = Def::IMG_DMG_NUMBER;  // 16x16, no offset
    static constexpr std::uint32_t GROUND = 0xFF405060;

    void SetUp() override { Boot(); }

    static Bitmap Drawn(int flags, int frame = 3, int step = 0) {
        C canvas;
        canvas.Create(16, 16);
        canvas.Clear(GROUND);
        canvas.m_nDispCount = step;
        // Half of 17, rounded down, is 8, and half the frame's width is 8 as well, so the frame
        // fills the canvas exactly from (0, 0).
        canvas.DrawChr(DIGITS, frame, 17, 17, 100, 100, flags);  // centred, on an odd coordinate
        return canvas.GetBitmap();
    }
};

TEST_F(Canvas, TheTableSeesEveryPictureAsTheManifestDrawsIt) {
    CBmpTable& table = DefLib::GetBmpTable();
    for (int picture = 0; picture < Def::IMG_CHAR_COUNT; ++picture) {
        const auto& info = Img::INFO[picture];
        EXPECT_EQ(table.GetImgWidth(picture), info.width) << picture;
        // The table's height is that of the whole sheet and its image height that of one frame:
        // three frames 20 high give 60 and 20.
        EXPECT_EQ(table.GetHeight(picture), info.height * info.frames) << picture;
        if (info.frames > 1 || CBmpTable::GetHeightTable(picture) != 0) {
            EXPECT_EQ(table.GetImgHeight(picture), info.height) << picture;
        }
        // Lets cached pictures grow old enough to be replaced. Without it the cache would fill up
        // during the walk and later pictures would be refused.
        table.Frame();
    }
}

// Fills the cache with one picture a frame older than the rest, then asks for another after two
// frames and again after three.
TEST_F(Canvas, TheCacheGivesUpOnlyAPictureUnusedForThreeFrames) {
    std::vector<int> cached;
    for (int picture = 0; picture < Def::IMG_CHAR_COUNT; ++picture) {
        if (CBmpTable::IsCash(picture)) cached.push_back(picture);
    }
    CBmpTable table;
    // Picture 0 is what the table hands out when it has no room, so it is loaded first.
    table.Load(0);
    const Bitmap* oldest = &table.GetBmpData(cached[7]);
    table.Frame();
    for (int n = 0; n < CBmpTable::CASH_BUFFER_SIZE; ++n) {
        if (n != 7) table.GetBmpData(cached[n]);
    }
    table.Frame();
    // Picture 7 has gone unused for two frames, which is too few, so the newcomer is refused and
    // reports a width of 0.
    EXPECT_EQ(table.GetImgWidth(cached[40]), 0);
    EXPECT_EQ(&table.GetBmpData(cached[40]), &table.GetBmpData(0));

    table.Frame();
    // The newcomer takes over the very bitmap object of the old picture. A pointer held across
    // frames can therefore come to show something else.
    EXPECT_EQ(&table.GetBmpData(cached[40]), oldest);
    // The other pictures are still one frame short of the limit, so just one place came free.
    EXPECT_EQ(table.GetImgWidth(cached[41]), 0);
}

TEST_F(Canvas, TheRowCursorIsLoadedHalfTransparent) {
    const Bitmap& cursor = DefLib::GetBmpTable().GetBmpData(Def::IMG_BTL_ATTACK_CUR);
    // Alpha is the top byte of a pixel, so the largest value also has the highest alpha.
    const std::uint32_t densest = *std::max_element(cursor.Data(), cursor.Data() + cursor.Width() * cursor.Height());
    EXPECT_NEAR(densest >> 24, 128, 1);
}

TEST_F(Canvas, AFrameIsCentredAndMirroredInPlace) {
    Bitmap expected(16, 16, GROUND);
    // Frames are stacked and 16 high, so frame 3 starts at row 48.
    expected.Copy(DefLib::GetBmpTable().GetBmpData(DIGITS), {0, 48, 16, 16}, 0, 0);
    EXPECT_TRUE(Drawn(0) == expected);
    EXPECT_TRUE(Drawn(0, 99) == Bitmap(16, 16, GROUND)) << "a frame past the sheet";

    const Bitmap flippedH = Drawn(C::F_FLIPH);
    const Bitmap flippedV = Drawn(C::F_FLIPV);
    // A frame that is its own mirror image would let the checks below pass without any flipping.
    ASSERT_FALSE(flippedH == expected);
    for (int n = 0; n < 256; ++n) {
        const int x = n % 16;
        const int y = n / 16;
        ASSERT_EQ(flippedH.Pixel(15 - x, y), expected.Pixel(x, y));
        ASSERT_EQ(flippedV.Pixel(x, 15 - y), expected.Pixel(x, y));
    }
}

TEST_F(Canvas, OfTwoLooksTheStrongerWins) {
    // Neighbours in this order are drawn together, and the result must match the stronger look and
    // differ from the weaker. The closing 0 sets F_ADD against a plain sprite.
    const int strongestFirst[] = {C::F_KEY, C::F_IRON, C::F_FREEZE, C::F_POISON, C::F_DOUBLE, C::F_SUB, C::F_ADD, 0};
    for (std::size_t n = 1; n < std::size(strongestFirst); ++n) {
        const Bitmap both = Drawn(strongestFirst[n - 1] | strongestFirst[n]);
        EXPECT_TRUE(both == Drawn(strongestFirst[n - 1])) << n;
        EXPECT_FALSE(both == Drawn(strongestFirst[n])) << n;
    }
    // The double look changes with the display count: step 4 differs from step 0, and step 8 is
    // back at the start.
    EXPECT_FALSE(Drawn(C::F_DOUBLE, 3, 4) == Drawn(C::F_DOUBLE));
    EXPECT_TRUE(Drawn(C::F_DOUBLE, 3, 8) == Drawn(C::F_DOUBLE));
}

TEST_F(Canvas, AGaugeIsHalvedFramedAndFilledInProportion) {
    C canvas;
    canvas.Create(100, 40);
    // Halved, the gauge covers columns 50 to 81, of which the outer two are frame. Half of the 30
    // inside are filled, 51 to 65. Row 26 is the first below the top edge at 25.
    canvas.DrawBar(100, 50, 64, 8, 6000, 12000, Def::COLOR_GREEN);
    const std::pair<int, std::uint32_t> row[] = {{49, 0},
                                                 {50, Def::COLOR_WHITE},
                                                 {51, Def::COLOR_GREEN},
                                                 {65, Def::COLOR_GREEN},
                                                 {66, Def::COLOR_BLACK},
                                                 {80, Def::COLOR_BLACK},
                                                 {81, Def::COLOR_WHITE},
                                                 {82, 0}};
    for (const auto& [x, color] : row) EXPECT_EQ(canvas.GetBitmap().Pixel(x, 26), color) << x;

    // A maximum of zero must draw an empty gauge, covering the green of the one before.
    canvas.DrawBar(100, 50, 64, 8, 0, 0, Def::COLOR_GREEN);
    EXPECT_EQ(canvas.GetBitmap().Pixel(51, 26), Def::COLOR_BLACK);
}

TEST_F(Canvas, TheScrollKnobIsFoundWhereItWasDrawnDespiteTheTopPadding) {
    Boot(Def::EXECMODE_IPHONE);
    C canvas;
    canvas.Create(16, 100);
    canvas.SetPos(300, 50);
    // With nothing to scroll there is no bar to hit, even at the canvas's own corner.
    canvas.DrawScrollBar(0, 0, 100, 0, 0);
    EXPECT_FALSE(canvas.IsScrollDragBarIn(300, 50));

    canvas.DrawScrollBar(0, 0, 100, 500, 1000);
    EXPECT_EQ(canvas.GetScrollBarDragSize(), 64);
    // The knob of 64 leaves 36 free in a track of 100, and halfway along that is 18. The drawn
    // position includes the top padding of 164, but the hit tests below take 50 + 18 = 68 without
    // it.
    EXPECT_EQ(canvas.GetScrollDragYPos(), 164 + 50 + 18);
    EXPECT_TRUE(canvas.IsScrollDragKnobIn(315, 68));
    EXPECT_FALSE(canvas.IsScrollDragKnobIn(315, 67));
    EXPECT_TRUE(canvas.IsScrollDragBarIn(315, 67));
    EXPECT_FALSE(canvas.IsScrollDragBarIn(316, 67));

    canvas.DrawScrollBar(0, 0, 40, 500, 1000);
    // The travel is now 40 - 64 = -24, and the knob stands at that full amount, not at half of it.
    EXPECT_EQ(canvas.GetScrollDragYPos(), 164 + 50 - 24) << "a track shorter than the knob";
}

TEST_F(Canvas, TheWallShowsItsHalfSizeCanvasDoubledBelowTheTopPadding) {
    for (const auto& [mode, padding] : {std::pair{Def::EXECMODE_WEB, 0}, {Def::EXECMODE_IPHONE, 164}}) {
        Boot(mode);
        const CBmpWall& shown = *Sys().m_WallPaper;
        EXPECT_EQ(shown.m_Display.GetBitmap().Width(), 400);
        EXPECT_EQ(shown.m_Display.GetBitmap().Height(), 240);
        EXPECT_EQ(shown.GetScale(), 2);
        EXPECT_EQ(shown.Y(), 0);
        // The padding sits in the inner display's offset, in halved units, while the wall itself
        // stays at 0: 82 times 2 gives 164.
        EXPECT_EQ(shown.m_Display.Y() * shown.GetScale(), padding);
    }

    Boot();
    CBmpWall wall;
    wall.CreateSize(400, 240);
    wall.SetScale(2);
    wall.SetPosition(7, 9);
    wall.Frame();
    // Frame leaves the position alone until something has been drawn, and then sets it back to 0.
    EXPECT_EQ(wall.X(), 7) << "nothing drawn yet";
    wall.Draw(Def::IMG_BG_PLAIN);
    wall.Frame();
    EXPECT_EQ(wall.X(), 0);
    EXPECT_EQ(wall.Y(), 0);

    wall.m_Display.Clear();
    // Lights the last canvas pixel alone. Doubled, it must cover columns 798 and 799 in rows 478
    // and 479, and leave column 797 and row 477 dark.
    wall.m_Display.FillRect(399, 239, 1, 1, Def::COLOR_WHITE);
    Bitmap screen(800, 480);
    wall.RenderTree(screen, {.a = wall.GetScale(), .d = wall.GetScale()});  // the root brings no scale of its own
    for (const auto& [x, y, lit] :
         {std::tuple{798, 478, true}, {799, 479, true}, {797, 479, false}, {799, 477, false}}) {
        EXPECT_EQ(screen.Pixel(x, y) == Def::COLOR_WHITE, lit) << x << "," << y;
    }
}

}  // namespace
