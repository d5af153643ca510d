// The order in which the battle screen lays things over each other.
#include "app/GameLib.h"
#include "data/Pictures.h"
#include "support/BattleTest.h"

namespace {

// Draws through the real battle screen into a half-size canvas and judges the order of layers by
// one pixel that the test pictures cover.
class Screen : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Pool().Clear();
        canvas.Create(Def::SCR_WIDTH / 2, Def::SCR_HEIGHT / 2);
        canvas.SetBG(Def::IMG_BG_PLAIN);
    }

    // The colour at (400, 200) after one more frame.
    std::uint32_t Compose() {
        BattleScreen::Display(canvas, Pool());
        // The canvas has half the screen's size, so screen point (400, 200) is canvas pixel (200,
        // 100).
        return canvas.GetBitmap().Pixel(200, 100);
    }

    // A work whose picture is opaque and covers that point.
    static void Cover(int slot, int picture, int y, int layer) {
        CBChrWork& work = Pool().NewChr(slot, Kind::Barrel, 400, y);
        work.SetFlagValue(Def::BCHR_WORKUSE | layer);
        work.m_nChrH = picture;
        work.m_nChrV = 0;
        work.m_nScale = 400;
    }

    CDrawDisplay canvas;
};

// Renders the second work alone, both together, then the first alone; whichever single colour
// equals the combined one lay on top. With equal layer and depth, slot 41 covers slot 40.
TEST_F(Screen, WorksAreDrawnByLayerThenByDepthThenBySlot) {
    struct Case {
        int firstY, firstLayer, secondY, secondLayer;
        bool firstOnTop;
    };
    for (const Case& c : {Case{250, 0, 250, 0, false},
                          {252, 0, 250, 0, true},
                          {250, Def::BCHR_UEKASANE, 252, 0, true},
                          {250, Def::BCHR_UEUEKASANE, 252, Def::BCHR_UEKASANE, true},
                          {250, 0, 252, Def::BCHR_SITAKASANE, true},
                          {252, Def::BCHR_SITAKASANE, 250, Def::BCHR_SITAKASANE, true}}) {
        Pool().Clear();
        // Slot 41 is filled before slot 40, so the order of creation cannot be what puts the
        // higher slot on top.
        Cover(41, Img::Golem, c.secondY, c.secondLayer);
        const std::uint32_t second = Compose();
        Cover(40, Img::Puyo, c.firstY, c.firstLayer);
        const std::uint32_t both = Compose();
        Pool().Get(41).Delete();
        const std::uint32_t first = Compose();
        // If both pictures had one colour here, the comparison below would prove nothing.
        ASSERT_NE(first, second);
        EXPECT_EQ(both, c.firstOnTop ? first : second) << c.firstLayer << " at " << c.firstY;
    }
}

TEST_F(Screen, TheDarkestRequestDimsTheBackgroundForOneFrame) {
    const auto green = [&] { return static_cast<int>(Compose() >> 8 & 0xFF); };
    const int bright = green();
    ASSERT_GT(bright, 20);
    GameLib::SetBGPalette(50);
    GameLib::SetBGPalette(80);
    // Of 50 and 80 the lower wins, though it was asked for first. Composing uses the request up,
    // so the next call must be bright again.
    EXPECT_NEAR(green(), bright / 2.0, 1);
    EXPECT_EQ(green(), bright);
}

}  // namespace
