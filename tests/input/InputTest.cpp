/*
 * Tests how raw key and pointer events become the answers that the game asks for: a press, a
 * click, a drag, a double click or a glide. Events go in through the test game, or through
 * Sys().Frame where each pointer position matters, and the answers come back from DefLib, MouseLib
 * and GameLib. Many questions use up what they report, so the order and number of calls are part
 * of the tests. The last test moves on from the pointer to the motions that shift and zoom the
 * view.
 */
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "input/CCtrlEvtManage.h"
#include "input/MouseLib.h"
#include "platform/App.h"
#include "support/GameTest.h"

namespace {

// These run while the game loads, when no scene takes the input away.
using Keys = GameTest;
using Pointer = GameTest;
using Gliding = GameTest;

constexpr int ENTER = KeyCodes::KEYCODE_ENTER;
constexpr int SPACE = KeyCodes::KEYCODE_SPACE;

TEST_F(Keys, OnePressActsOnceHoweverLongItIsHeld) {
    Launch();
    game->KeyDown(ENTER);
    // The press must wait for the first question, even if that comes several frames later.
    game->Wait(5);
    EXPECT_TRUE(DefLib::IsEnter());
    EXPECT_TRUE(DefLib::IsLastCtrl_Key());

    game->KeyDown(ENTER);  // a repeat
    // The question above has used up the press, and a repeat does not renew it, though the key
    // still counts as held.
    EXPECT_FALSE(DefLib::IsEnter());
    EXPECT_TRUE(DefLib::IsKeyDowned(ENTER));

    // After this the key does not even count as held, and a repeat cannot bring it back. Only a
    // release followed by a new press does.
    DefLib::KeyAllUsed();
    game->KeyDown(ENTER);
    EXPECT_FALSE(DefLib::IsKeyDowned(ENTER));

    game->KeyUp(ENTER);
    game->KeyDown(ENTER);
    EXPECT_TRUE(DefLib::IsEnter());
}

TEST_F(Keys, AnyKeyTakesThemInRegistrationOrderAndLosingFocusDropsThem) {
    Launch();
    game->KeyDown(ENTER);
    game->KeyDown(SPACE);
    // Each call hands out one key and uses it up. SPACE comes first although it was pressed last,
    // and -1 means that none is left.
    EXPECT_EQ(DefLib::IsKeyDownAll(), SPACE);
    EXPECT_EQ(DefLib::IsKeyDownAll(), ENTER);
    EXPECT_EQ(DefLib::IsKeyDownAll(), -1);

    // No release arrives when the window loses the focus, so ENTER would otherwise stay down.
    game->App().FocusLost();
    EXPECT_FALSE(DefLib::IsKeyDowned(ENTER));
}

TEST_F(Keys, ShortcutsExistOnlyOnTheWebAndTheMacUnderscoreOnlyByOption) {
    Launch(Def::EXECMODE_ANDROID);
    game->KeyDown(KeyCodes::KEYCODE_Q);
    EXPECT_EQ(DefLib::IsKeyDownAll(), -1);

    Launch(Def::EXECMODE_WEB);
    game->KeyDown(KeyCodes::KEYCODE_Q);
    EXPECT_EQ(DefLib::IsKeyDownAll(), KeyCodes::KEYCODE_Q);
    // The underscore comes with key code 0 and can be told only by its character. It counts only
    // once the Mac option is set.
    game->App().KeyDown(0, '_');
    EXPECT_EQ(DefLib::IsKeyDownAll(), -1);
    GameLib::SetConfigFlag(GAME::CFG_MAC_KEY);
    game->App().KeyDown(0, '_');
    EXPECT_EQ(DefLib::IsKeyDownAll(), KeyCodes::KEYCODE_YEN_MAC);
}

TEST_F(Keys, TheMacOptionLeavesTheBattleKeysInTheirPlaces) {
    Launch();
    GameLib::SetConfigFlag(GAME::CFG_MAC_KEY);
    for (const auto& [place, heard] : {std::pair{KeyCodes::KEYCODE_AT, KeyCodes::KEYCODE_AT_MAC},
                                       {KeyCodes::KEYCODE_SCOLON, KeyCodes::KEYCODE_SCOLON_MAC},
                                       {KeyCodes::KEYCODE_COLON, KeyCodes::KEYCODE_COLON_MAC},
                                       {KeyCodes::KEYCODE_YEN, KeyCodes::KEYCODE_YEN_MAC}}) {
        game->KeyDown(place);
        EXPECT_EQ(DefLib::IsKeyDownAll(), heard);
        // The release names the place, as the press did, so it must be turned into the same key or
        // that key would stay down.
        game->KeyUp(place);
        EXPECT_FALSE(DefLib::IsKeyDowned(heard));
    }
}

TEST_F(Pointer, APressIsAClickUntilItHasMovedTwentyFourPixels) {
    for (const auto& [distance, click] : {std::pair{23, true}, {24, false}}) {
        Launch();
        game->Move(100, 100);
        game->Press();
        // The pointer moves 23 pixels down in both rounds, so only the sideways distance decides.
        // Moving 23 both ways is about 32 in a straight line and still a click, so each axis is
        // measured by itself.
        game->Move(100 + distance, 123);
        game->Release();
        game->Wait(3);
        EXPECT_EQ(MouseLib::IsClick(), click) << distance;
    }
}

TEST_F(Pointer, AFlickGlidesOnAndComesToRest) {
    Launch();
    game->Move(100, 300);
    game->Press();
    game->Move(100, 270);
    EXPECT_EQ(MouseLib::GetMoveVect().y, 0) << "the frame in which the drag begins";
    game->Move(100, 250);
    // The button is let go directly, with no frame of its own, so the last movement of 20 pixels
    // becomes the speed of the glide.
    Sys().SetMouseUp();
    game->Wait(5);

    // The speed falls by a tenth with each call and not with each frame: after five frames the
    // first call still gives 20.
    for (const double expected : {20.0, 18.0, 16.2}) EXPECT_DOUBLE_EQ(MouseLib::GetMoveVect().y, expected);
    int calls = 3;
    while (MouseLib::GetMoveVect().y != 0 && calls < 100) ++calls;
    // The 22nd call still gives about 2.19. The next would be about 1.97, which already counts as
    // rest.
    EXPECT_EQ(calls, 22);
}

TEST_F(Pointer, IsClippedToTheScreenWithSlackForAFinger) {
    // A finger may leave the screen by 20 pixels and keep its true position, while a mouse is
    // outside at -1 but still inside at 800 and 480. Once outside, both axes are pulled back to
    // the edge, so (-25, 505) becomes (0, 480). The iPhone case also shifts the picture: 174
    // becomes 10.
    const struct {
        int mode;
        double x, y, framedX, framedY;
        bool outside;
    } cases[] = {
        {Def::EXECMODE_ANDROID, -15, 500, -15, 500, false}, {Def::EXECMODE_ANDROID, -25, 505, 0, 480, true},
        {Def::EXECMODE_WEB, -1, 10, 0, 10, true},           {Def::EXECMODE_WEB, 800, 480, 800, 480, false},
        {Def::EXECMODE_IPHONE, 821, 174, 800, 10, true},
    };
    for (const auto& c : cases) {
        Launch(c.mode);
        Sys().Frame(c.x, c.y);
        EXPECT_EQ(MouseLib::GetXPos(), c.framedX);
        EXPECT_EQ(MouseLib::GetYPos(), c.framedY);
        EXPECT_EQ(DefLib::IsMouseOutSide(), c.outside);
    }
}

TEST_F(Pointer, AResetHoldsItForElevenFramesAndThenUntilItMoves) {
    Launch();
    game->Move(50, 50);
    game->Press();
    MouseLib::ResetPos();
    // The pointer moves in each of these eleven frames and is ignored. The next twenty leave it at
    // 11, so it stays at -1 until it goes to 12.
    for (int frame = 1; frame <= 11; ++frame) Sys().Frame(frame, 50);
    for (int frame = 0; frame < 20; ++frame) Sys().Frame(11, 50);
    EXPECT_EQ(MouseLib::GetXPos(), -1);
    EXPECT_FALSE(MouseLib::IsDown());

    Sys().Frame(12, 50);
    EXPECT_EQ(MouseLib::GetXPos(), 12);
}

TEST_F(Pointer, ADoubleClickIsFoundOnceAndOnlyInOnePlace) {
    for (const int secondX : {50, 51}) {
        Launch();
        game->Tap(50, 60);
        game->Move(secondX, 60);
        game->Press();
        EXPECT_EQ(Sys().DbCl_IsDblClick(), secondX == 50);
        // The first question uses up the double click. A pair of clicks one pixel apart is not one
        // at all and leaves -1 as its start.
        EXPECT_FALSE(Sys().DbCl_IsDblClick());
        EXPECT_EQ(GameLib::GetDblClickStartMouseY(), secondX == 50 ? 60 : -1);
    }
}

TEST_F(Gliding, MotionsDecayAndThePoolRunsOut) {
    Boot();
    GameLib::SetWallScale(1);
    GameLib::SetScrollPos(500, 500);
    GameLib::NewCtrlEvent()->Create_Move(90, 10);
    int frames = 0;
    for (; Sys().m_Ctrl->Get(0).IsUse() && frames < 100; ++frames) GameLib::FrameCtrlEvent();
    // The speed starts at 10 and loses a tenth in each frame. After 44 frames the sum 10 + 9 + 8.1
    // and so on comes to about 99.03, which takes the view from 500 to 599.
    EXPECT_EQ(frames, 44);
    EXPECT_NEAR(Sys().m_fScrollX, 599, 0.1);
    EXPECT_EQ(Sys().m_fScrollY, 500);

    // The motion above has ended and freed its slot, so the whole pool can be filled. The next
    // request then gets a null pointer.
    for (int n = 0; n < CCtrlEvtManage::MAX_WORK; ++n) GameLib::NewCtrlEvent()->Create_ZoomOut(0, 0, 10);
    EXPECT_EQ(GameLib::NewCtrlEvent(), nullptr);
    GameLib::FrameCtrlEvent();
    // All the zooms act in this one frame, and their sum must stop at the limit.
    EXPECT_EQ(GameLib::GetWallScale(), CCtrlEvent::MAX_ZOOM_OUT);
}

}  // namespace
