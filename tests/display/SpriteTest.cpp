/*
 * Steps sprite works, buttons and the screen fade by hand and checks the alpha, picture, position
 * and hit area that result. The fixture launches the game in one platform mode and builds a work
 * pool and a button manager on a shared layer; a test that needs another mode calls Start again.
 * Works advance through pool.Move and buttons through buttons.Frame, so the step counts are exact,
 * while the fade advances with game->Wait. Pointer input must be given to the game before the
 * button frame that is to read it.
 */
#include "app/GameLib.h"
#include "app/Main.h"
#include "display/CButtonManage.h"
#include "display/CFade.h"
#include "input/MouseLib.h"
#include "support/GameTest.h"

namespace {

using namespace CChrPrm;
using B = CButtonManage;

// Everything here runs while the game loads, when no scene takes the pointer away.
class Sprites : public GameTest {
protected:
    // The button manager gets four places, so the tests use the numbers 0 to 3. A second call
    // within a test relaunches the game and sets up both managers again.
    void Start(int mode) {
        Launch(mode);
        pool.Create(layer, Def::MAX_CHAR);
        buttons.Create(layer, 4);
    }
    void SetUp() override { Start(Def::EXECMODE_WEB); }

    // The alpha after each step, until the work is gone.
    std::vector<double> Alphas(const CChrWork& work) {
        std::vector<double> alphas;
        // The first Move comes before the first reading, so the alpha at creation is not listed,
        // and neither is the step in which the work ends. The limit of 100 keeps a work that never
        // ends from hanging the test.
        for (pool.Move(); work.IsUse() && alphas.size() < 100; pool.Move()) alphas.push_back(work.GetAlpha());
        return alphas;
    }

    void Tap(int x, int y) {
        game->Tap(x, y);
        // Runs a single button frame, which is enough for radios and check boxes because they
        // change in the frame that reads the tap.
        buttons.Frame();
    }
    int FrameOf(int number) { return buttons.GetWork(number)->m_Sprite->CurrentFrame(); }

    platform::Node layer;
    CChrManage pool;
    CButtonManage buttons;
};

TEST_F(Sprites, TheEffectRangeFillsFromBelowAndNeverTouchesTheSystemSlots) {
    pool.NewChr(Def::CHRWORK_ADVERTISE, PRM_ADVERTISE);
    // The second work in the same slot replaces the first. That leaves one advertisement, and with
    // the 44 effects that fit in the range the layer holds 45 sprites.
    pool.NewChr(Def::CHRWORK_ADVERTISE, PRM_ADVERTISE);
    while (pool.CreateWork(Def::SEARCH_EFC, PRM_STAR, 0, 0)) continue;
    EXPECT_EQ(layer.Children().size(), 45U);

    // With the range full, slot 5 becomes its only free slot, so the next CreateWork has to return
    // it.
    pool.ClearWork(5);
    EXPECT_EQ(pool.CreateWork(Def::SEARCH_EFC, PRM_BTL_PAUSE, 0, 0), &pool.Get(5));
    // Slot 6 is remade after slot 5, so SetDispTop has a newer sprite to lift the pause sprite
    // over. The last child of the layer is the topmost.
    pool.NewChr(6, PRM_STAR);
    pool.SetDispTop();
    EXPECT_EQ(layer.Children().back(), pool.Get(5).m_Sprite.get());

    pool.Clear2(Def::SEARCH_EFC);
    EXPECT_EQ(layer.Children().size(), 1U);
}

TEST_F(Sprites, EveryPartShowsASymbolThatWasDrawn) {
    // A symbol missing from the build would be a part with no size that shows nothing.
    for (int part = 0; part < PRM_COUNT; ++part) {
        const CChrWork& work = pool.NewChr(0, part);
        EXPECT_GT(work.GetWidth(), 0) << part;
        EXPECT_GT(work.GetHeight(), 0) << part;
    }
}

TEST_F(Sprites, ComboFiguresPopAndBannersFadeAway) {
    // Ten steps rise by 10, ten stay at 100 (insert takes the count first, then the value) and
    // four run from 20 to 80. The work is gone in the 25th step.
    std::vector<double> pop = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    pop.insert(pop.end(), 10, 100);
    pop.insert(pop.end(), {20, 40, 60, 80});
    EXPECT_EQ(Alphas(pool.NewChr(0, PRM_HIT_NUMBER)), pop);

    // The algorithm is replaced after creation, so the banner starts at its full alpha of 100 and
    // loses 20 a step. The fifth step would reach 0 and ends the work instead, so no 0 is listed.
    pool.NewChr(0, PRM_BTL_START).m_nAlgo = CChrWork::ALGO_FADE_AWAY;
    EXPECT_EQ(Alphas(pool.Get(0)), (std::vector<double>{80, 60, 40, 20}));
}

TEST_F(Sprites, LoopsHoldTheirPicturesAndTheTimedOnesGoOnTime) {
    const auto frames = [&](int part, int steps) {
        CChrWork& work = pool.NewChr(0, part);
        std::vector<int> shown;
        // Moves first and records afterwards, so the picture shown at creation is not in the list.
        for (int step = 0; step < steps; ++step) pool.Move(), shown.push_back(work.GetChrL());
        return shown;
    };
    // A picture is held for eight steps. The change falls in step 8, which leaves seven readings
    // of 0, then eight of 1, and step 16 is back at 0.
    std::vector<int> blink(7, 0);
    blink.insert(blink.end(), 8, 1);
    blink.push_back(0);
    EXPECT_EQ(frames(PRM_WORLDPOS, 16), blink);
    EXPECT_EQ(frames(PRM_STAR, 7), (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));

    const CChrWork& curtain = pool.NewChr(0, PRM_STAFF_FADE);
    EXPECT_TRUE(curtain.IsUse());
    EXPECT_EQ(curtain.GetAlpha(), 0);
    // The curtain gains 5 a step and is full in step 20. Step 21 shows that it stays at 100 and
    // does not go on or end.
    for (int step = 1; step <= 21; ++step) {
        pool.Move();
        EXPECT_EQ(curtain.GetAlpha(), std::min(5 * step, 100)) << step;
    }

    const CChrWork& lost = pool.NewChr(0, PRM_BATTLE_LOSE);
    // Makes 49 moves, so that the single move further down is the 50th, in which the work ends.
    for (int step = 1; step < 50; ++step) pool.Move();
    EXPECT_TRUE(lost.IsUse());
    pool.Move();
    EXPECT_FALSE(lost.IsUse());

    pool.NewChr(0, PRM_BTL_PAUSE).m_nAlgo = CChrWork::ALGO_FADE_AWAY;
    // From 50 the steps give 30 and 10; the next would fall below 0, so the work ends there.
    pool.Get(0).SetAlpha(50);
    EXPECT_EQ(Alphas(pool.Get(0)), (std::vector<double>{30, 10}));

    for (const int still : {PRM_BTN_OK, PRM_TITLE}) {
        const CChrWork& work = pool.NewChr(0, still, 10, 20);
        pool.Move();
        EXPECT_EQ(work.m_nCount, 0);
        EXPECT_EQ(work.GetYPos(), 20);
    }
}

TEST_F(Sprites, AnOlderCombosFiguresGoAndEverythingElseStays) {
    const auto figure = [&](int slot, int part, int combo, int age) {
        CChrWork& work = pool.NewChr(slot, part);
        // ClearWork1 compares these two fields with its last two arguments: m_nWork1 must equal
        // the combo and m_nWork2 must not exceed the age.
        work.m_nWork1 = combo;
        work.m_nWork2 = age;
    };
    for (int age = 0; age <= 4; ++age) figure(age, PRM_HIT_NUMBER, 7, age);
    figure(5, PRM_STAR, 7, 0);
    figure(6, PRM_HIT_NUMBER, 8, 0);
    figure(Def::CHRWORK_ADVERTISE, PRM_HIT_NUMBER, 7, 0);
    // Removes the figures of combo 7 up to age 3. Age 4 is too old, slot 5 runs another algorithm,
    // slot 6 belongs to combo 8, and slot 45, the advertisement's, lies outside the searched
    // range.
    pool.ClearWork1(Def::SEARCH_EFC, CChrWork::ALGO_COMBO_POP, 7, 3);
    for (const auto& [slot, kept] : {std::pair{0, false}, {3, false}, {4, true}, {5, true}, {6, true}, {45, true}}) {
        EXPECT_EQ(pool.Get(slot).IsUse(), kept) << slot;
    }
}

TEST_F(Sprites, MarksReturnToTheirPlaceAndTheRollRestsOnTop) {
    Start(Def::EXECMODE_IPHONE);
    const CChrWork& mark = pool.NewChr(0, PRM_SCROLL_UP, 0, 100);
    const CChrWork& roll = pool.NewChr(1, PRM_STAFFROLL, 0, -2836);
    for (int step = 0; step < 7; ++step) pool.Move();
    // The mark climbs one pixel a step, from 100 to 93 in seven steps, and the eighth puts it back
    // at 100.
    EXPECT_EQ(mark.GetYPos(), 93);
    // The roll has 14 pixels to go from -2836 to -2850, and CHR_TOP is not set before the eighth
    // step.
    EXPECT_FALSE(roll.GetFlag(Def::CHR_TOP));

    pool.Move();
    EXPECT_EQ(mark.GetYPos(), 100);
    EXPECT_EQ(mark.m_Sprite->Y(), 264);
    EXPECT_EQ(roll.GetYPos(), -2850);
    EXPECT_TRUE(roll.GetFlag(Def::CHR_TOP));
}

TEST_F(Sprites, AFingerGetsALargerHitBox) {
    // The button covers 100 to 183 across and 50 to 133 down, both ends included. With a pad of 5
    // that becomes 95 to 188 and 45 to 138.
    for (const auto& [mode, pad] : {std::pair{Def::EXECMODE_WEB, 0}, {Def::EXECMODE_IPHONE, 5}}) {
        Start(mode);
        const CChrWork& button = pool.NewChr(0, PRM_BTN_OK, 100, 50);
        EXPECT_TRUE(button.IsHitPos(100 - pad, 50 - pad));
        EXPECT_TRUE(button.IsHitPos(183 + pad, 133 + pad));
        EXPECT_FALSE(button.IsHitPos(99 - pad, 50));
        EXPECT_FALSE(button.IsHitPos(100, 134 + pad));
    }
}

TEST_F(Sprites, APushIsReportedOnceInItsFourthFrame) {
    // After the push the web button keeps its focus picture, while the touch button goes back to
    // normal.
    for (const auto& [mode, after] :
         {std::pair{Def::EXECMODE_WEB, B::BUTTON_FOCUS}, {Def::EXECMODE_ANDROID, B::BUTTON_NORMAL}}) {
        Start(mode);
        buttons.Add(1, PRM_BTN_OK, 100, 50);
        // Overlaps button 1, and the tap lies on both. The lower number takes the push, yet
        // GetMousePos names button 2.
        buttons.Add(2, PRM_BTN_OK, 110, 60);
        game->Tap(120, 70);
        for (const int pushed : {-1, -1, -1, 1}) {
            EXPECT_EQ(buttons.Frame(), pushed);
            EXPECT_EQ(FrameOf(1), B::BUTTON_DOWN);
        }
        EXPECT_EQ(buttons.Frame(), -1);
        EXPECT_EQ(FrameOf(1), after);
        EXPECT_EQ(buttons.GetMousePos(), 2);
    }
}

TEST_F(Sprites, AButtonThatCannotActLeavesTheClickToOthers) {
    const std::function<void()> obstacles[] = {
        [&] { buttons.SetDisabled(0); },
        [&] { buttons.SetMode(B::MODE_NOUSE); },
        [&] { buttons.Release(); },
        [&] { Sys().m_bDragScroll = false; },
        [&] { buttons.SetDisp(0, false), buttons.SetShow(0, true); },
        [&] { buttons.SetPos(0, 300, 50), game->Move(320, 70); },  // under the pointer, but not the click
    };
    for (const auto& obstruct : obstacles) {
        Start(Def::EXECMODE_WEB);
        buttons.Add(0, PRM_BTN_OK, 100, 50);
        game->Tap(120, 70);
        // Must run between the tap and the frame: the click is already waiting when the button
        // becomes unable to take it.
        obstruct();
        buttons.Frame();
        EXPECT_FALSE(buttons.IsDown(0));
        // The click is still there after the frame, so something else can use it.
        EXPECT_TRUE(MouseLib::IsClick());
    }
}

TEST_F(Sprites, AHeldScrollButtonRepeatsEveryFourFrames) {
    buttons.Add(0, PRM_BTN_SUP, 100, 50);
    game->Move(120, 70);
    game->Press();
    for (int frame = 0; frame < 12; ++frame) {
        // Frames 3, 7 and 11 return the button's number, which is 0; the others return -1 for no
        // push.
        EXPECT_EQ(buttons.Frame(), frame % 4 == 3 ? 0 : -1);
        EXPECT_TRUE(buttons.IsDown(0));
    }
}

TEST_F(Sprites, RadiosExcludeTheirOwnGroupAndCheckBoxesToggle) {
    for (int number = 0; number < 3; ++number) {
        buttons.Add(number, PRM_VOL_RADIO, 100 * number, 0);
        // Integer division puts radios 0 and 1 into group 0 and radio 2 into group 1.
        buttons.SetRadioGroup(number, number / 2, true);
    }
    buttons.Add(3, PRM_BTN_APPLE, 300, 0);
    // Selecting from code is silent, so the one voice counted later comes from the tap.
    buttons.SelectRadio(0);
    buttons.SelectRadio(2);
    EXPECT_TRUE(game->Host().mixer.Voices().empty());

    // Hits radio 1, which starts at x = 100. Radio 0 of the same group is released, and radio 2
    // stays down.
    Tap(110, 10);
    EXPECT_EQ(game->Host().mixer.Voices().size(), 1U);
    EXPECT_EQ(buttons.GetSelectRadio(), 1);
    EXPECT_FALSE(buttons.IsDown(0));
    EXPECT_TRUE(buttons.IsDown(2));

    Tap(310, 10);
    EXPECT_TRUE(buttons.IsCheck(3));
    Tap(310, 10);
    EXPECT_FALSE(buttons.IsCheck(3));
    EXPECT_TRUE(buttons.IsDown(1));
}

TEST_F(Sprites, AFadeTakesTwoStepsInItsFirstFrameAndACoverStays) {
    const CFade& fade = *Sys().m_Fade;
    GameLib::FadeIn(20);
    // FadeIn raises the cover, here by 5 a step. 18 frames give 95, which is 19 steps, because the
    // first frame takes two.
    game->Wait(18);
    EXPECT_EQ(fade.GetCover(), 95);
    game->Wait(5);
    EXPECT_FALSE(GameLib::IsFade());
    EXPECT_EQ(fade.GetCover(), 100);

    GameLib::FadeOut(20);
    // On the way back 19 frames take away 95 and leave 5, and the 20th frame ends the fade.
    game->Wait(19);
    EXPECT_EQ(fade.GetCover(), 5);
    game->Wait(1);
    EXPECT_FALSE(GameLib::IsFade());

    // A length of 0 sets the cover at once, without a frame in between.
    GameLib::FadeIn(0);
    EXPECT_EQ(fade.GetCover(), 100);
    GameLib::FadeOut(0);
    EXPECT_EQ(fade.GetCover(), 0);
}

}  // namespace
