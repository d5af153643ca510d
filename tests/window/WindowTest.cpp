// The window base, the manager and the small dialogs.
#include "app/Main.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "screen/WinLib.h"
#include "support/GameTest.h"
#include "window/CWinManage.h"
#include "window/CWin_SysYesNo.h"

namespace {

using Box = CWin_Base::Box;
using Windows = GameTest;

// Three frames of growth, then the one in which Frame first does its work.
constexpr int OPENING = 4;  // frames until a window works

// A window with one line of text that counts the frames in which it works and can run a test's own
// action from inside the window manager's pass.
class Probe : public CWin_Base {
public:
    using CWin_Base::CreateText;

    void Open(int flags = 0) {
        DefaultOpenPixel(100, 50, 300, 200, MODE_LT, flags);
        CreateText(2, ALIGN_LEFT);
        SetText(0, u"probe");
        Sys().EntryWindow(*this);
    }
    void Frame() override {
        if (!IsDrawBody()) return;
        // Counted before work runs, so an action sees 1 on its first call.
        ++frames;
        if (work) work();
    }

    int frames = 0;
    std::function<void()> work;
};

// The using lines make these base methods callable from a test, which then drives the window
// directly.
class Measured : public CWin_Base {
public:
    using CWin_Base::CreateText;
    using CWin_Base::DefaultOpen;
    using CWin_Base::DrawFrame;
    using CWin_Base::UpdateDrawArea;
};

TEST_F(Windows, SizesCountCellsAndLinesOfTheirFont) {
    BootIdle();
    Measured window;
    EXPECT_EQ(window.GetWidthText(20), 696);
    EXPECT_EQ(window.GetHeightText(5, true), 292);
    // Five lines of 36 pixels and an edge of 8 above and below make 196. The second argument adds
    // 96 for the button row, giving 292. A SIZE_DOT size is taken as pixels, and neither the edge
    // nor the row is added to it.
    EXPECT_EQ(window.GetHeightText(5), 196);
    EXPECT_EQ(window.GetWidthText(CWin_Base::SIZE_DOT + 300), 300);
    EXPECT_EQ(window.GetHeightText(CWin_Base::SIZE_DOT + 300, true), 300);
    window.SetLineHeight(24);
    EXPECT_EQ(window.GetHeightText(3), 100);
    EXPECT_EQ(window.GetHeightText(0), 16);
    EXPECT_EQ(window.GetHeightText(0, true), 112);
}

TEST_F(Windows, ButtonsLinesAndThePointerAreMeasuredFromTheBody) {
    BootIdle(Def::EXECMODE_ANDROID);
    Measured window;
    // A frame of 696 by 292 centred on (400, 210) has its corner at (52, 64). The edge of 8 puts
    // the body's corner at (60, 72), the origin for the places below.
    window.DefaultOpen(400, 210, 20, 5, CWin_Base::MODE_CENTER, CWin_Base::F_OK_BTN | CWin_Base::F_CLOSE_BTN);
    window.CreateText(4, CWin_Base::ALIGN_LEFT);
    window.InitButton(6);
    Sys().EntryWindow(window);
    EXPECT_EQ(window.GetFrameWidth(), 696);
    EXPECT_EQ(window.GetFrameHeight(), 292);
    EXPECT_EQ(window.GetClientHeight(), 180);

    window.CreateOKButton(3);
    window.CreateCloseButton(4, CWin_Base::F_OK_BTN);
    window.CreateCloseButton(5);
    // The text lands at (96, 129): 36 pixels right of the body's corner and 1.6 lines of 36, or
    // 57.6 cut to 57, below it. The NO_PART entry hides button 3 but does not move it, so it is
    // still found at (66, 257).
    const Layout rows[] = {Layout::Text(3, u"row", 1, 1.6), Layout::Button(0, CChrPrm::PRM_BTN_OK, 10, 20),
                           Layout::Button(3, Layout::NO_PART, 0, 0)};
    window.SetArrange(rows);
    EXPECT_TRUE(window.GetButton(0)->IsShow()) << "made while the window opens";
    EXPECT_FALSE(window.GetButton(3)->IsShow());
    window.CreateScrollBar();
    const struct {
        int id, x, y;
    } places[] = {{3, 66, 257},
                  {4, 649, 257},
                  {5, 366, 257},
                  {0, 70, 92},
                  {CWin_Base::SYSBTN_UP, 60 + 348, 72 + 2},
                  {CWin_Base::SYSBTN_DOWN, 60 + 348, 72 + 276}};
    for (const auto& place : places) {
        ASSERT_NE(window.GetButton(place.id), nullptr) << place.id;
        EXPECT_EQ(window.GetButton(place.id)->GetXPos(), place.x) << place.id;
        EXPECT_EQ(window.GetButton(place.id)->GetYPos(), place.y) << place.id;
    }
    EXPECT_EQ(window.GetTextField(3)->X(), 96);
    EXPECT_EQ(window.GetTextField(3)->Y(), 129);
    // The offset takes effect when rows are arranged, so it is set before SetArrange; the text
    // then moves from (96, 129) to (104, 137).
    window.SetArrange_TextOffset(8, 8);
    window.SetArrange(std::span(rows, 1));
    EXPECT_EQ(window.GetTextField(3)->X(), 104);
    EXPECT_EQ(window.GetTextField(3)->Y(), 137);

    game->Move(60, 100);
    game->Wait(1);
    EXPECT_EQ(window.GetClientMouseX(), CWin_Base::ERR_OUTSIDE) << "still opening";
    game->Wait(OPENING);
    // The body is 680 pixels wide, so x 60 to 739 maps to 0 to 679, and one pixel further on
    // either side is outside.
    for (const auto& [x, client] :
         {std::pair{60, 0}, {59, CWin_Base::ERR_OUTSIDE}, {739, 679}, {740, CWin_Base::ERR_OUTSIDE}}) {
        game->Move(x, 100);
        game->Wait(1);
        EXPECT_EQ(window.GetClientMouseX(), client) << x;
    }
    // This one counts from the top of the frame at 64, not from the body at 72.
    EXPECT_EQ(window.GetWindowMouseY(), 100 - 64);
}

TEST_F(Windows, AFrameIsDrawnAgainOnlyWhenItChangedOrWasAskedFor) {
    BootIdle();
    Measured window;
    window.DefaultOpen(400, 210, 20, 5, CWin_Base::MODE_CENTER);
    Sys().EntryWindow(window);
    game->Wait(OPENING);
    // Opening has used up the first drawing. After that, one request gives one drawing, and a
    // window without a frame draws none even when asked.
    EXPECT_FALSE(window.DrawFrame());
    window.UpdateDrawArea();
    EXPECT_TRUE(window.DrawFrame());
    EXPECT_FALSE(window.DrawFrame());
    window.SetFlag(CWin_Base::F_NO_FRAME);
    window.UpdateDrawArea();
    EXPECT_FALSE(window.DrawFrame());
}

TEST_F(Windows, GrowAndShrinkInThreeSteps) {
    BootIdle();
    Probe window;
    window.Open();
    // The steps share the centre (250, 150) of the full box. A third of 300 by 200 is 100 by
    // 66.67, so the top is 150 - 33.33 = 116.67; both fractions are cut, giving 116 and 66.
    const Box third = {200, 116, 100, 66};
    const Box twoThirds = {150, 83, 200, 133};
    for (const Box& step : {third, twoThirds, Box{100, 50, 300, 200}}) {
        EXPECT_FALSE(game->Shows(u"probe"));
        game->Wait(1);
        EXPECT_EQ(window.GetShownBox(), step);
    }
    EXPECT_TRUE(game->Shows(u"probe"));
    EXPECT_FALSE(window.IsOpen() || window.IsClose());
    // The box has its full size after three frames and the text shows, but Frame does its work
    // from the fourth on.
    EXPECT_EQ(window.frames, 0);
    game->Wait(1);
    EXPECT_EQ(window.frames, 1);

    window.Close();
    // The text goes at once, before the box has begun to shrink.
    EXPECT_FALSE(game->Shows(u"probe"));
    for (const Box& step : {twoThirds, third}) {
        game->Wait(1);
        window.Close();  // does not start over
        EXPECT_EQ(window.GetShownBox(), step);
    }
    game->Wait(1);
    EXPECT_FALSE(Sys().m_Window->IsEntry(window));
}

TEST_F(Windows, OnlyTheTopInputWindowIsBrightInEveryScreenDesign) {
    for (const int mode : {Def::EXECMODE_ANDROID, Def::EXECMODE_IPHONE}) {
        BootIdle(mode);
        Probe lower;
        Probe upper;
        lower.Open(CWin_Base::F_INPUT);
        upper.Open(CWin_Base::F_INPUT);
        // Hidden, the upper window still holds the input but does not cover the lower one, whose
        // dimmed pixels can then be read at the same place.
        upper.SetShow(false);
        game->Wait(OPENING);
        EXPECT_FALSE(lower.IsControl());
        EXPECT_EQ(lower.GetTextField(0)->Format().color, 0xFF3F3F3F);
        EXPECT_EQ(game->Picture().Pixel(100, 50), 0xFF686874);

        upper.Close();
        game->Wait(1);
        EXPECT_TRUE(lower.IsControl());
        // (399, 249) is the last pixel of the box that starts at (100, 50) and measures 300 by
        // 200.
        EXPECT_EQ(game->Picture().Pixel(399, 249), 0xFFD0D0E8);
        EXPECT_EQ(game->Picture().Pixel(395, 245), 0xFF004080);
    }
}

TEST_F(Windows, NewLinesReplaceTheOld) {
    BootIdle();
    Probe window;
    window.Open();
    game->Wait(OPENING);
    window.CreateText(1, CWin_Base::ALIGN_LEFT);
    EXPECT_FALSE(game->Shows(u"probe"));
}

TEST_F(Windows, BitmapTextAccumulatesUntilCleared) {
    BootIdle(Def::EXECMODE_ANDROID);
    Probe window;
    window.Open();
    window.BmpText_Create(2, 20, 100, 50, 280, 180);
    game->Wait(OPENING);
    const platform::Bitmap blank = game->Picture();
    window.SetText(1, u"first");
    // The same line is set twice, yet both texts stay, because bitmap text is painted on top of
    // what is there until it is cleared.
    window.SetText(1, u"second");
    EXPECT_TRUE(game->Shows(u"first") && game->Shows(u"second"));
    EXPECT_NE(game->Picture(), blank);
    window.BmpText_Clear();
    EXPECT_EQ(game->Picture(), blank);
}

TEST_F(Windows, OthersStandStillWhileOneIsModal) {
    BootIdle();
    Probe behind;
    behind.Open();
    WinLib::CreateModalSlip(UTF8::EQUIP_FULL);
    game->Wait(10);
    EXPECT_EQ(behind.frames, 1);  // it may finish opening

    game->Tap(20, 20);
    EXPECT_FALSE(WinLib::IsCloseModalSlip());
    game->Key(KeyCodes::KEYCODE_SPACE);
    EXPECT_TRUE(WinLib::IsCloseModalSlip());
    game->Wait(8);
    EXPECT_GT(behind.frames, 1);
    // The window left is behind.
    EXPECT_EQ(Sys().m_Window->GetCount(), 1);  // the mask has gone too
}

TEST_F(Windows, AWindowMayReopenItselfAndOthersDuringThePass) {
    BootIdle();
    Probe first;
    Probe second;
    first.work = [&] {
        // Open does not reset frames, so the second opening goes on from 2 and the action is not
        // repeated.
        if (first.frames != 1) return;
        first.Delete();
        first.Open();
        WinLib::OpenPlace(u"place");
    };
    first.Open();
    second.Open();
    // Enough for two openings in a row, since first starts over in the middle of the wait.
    game->Wait(3 * OPENING);
    EXPECT_TRUE(first.IsOpened() && Sys().m_Window->IsEntry(first));
    EXPECT_TRUE(second.IsOpened());
    EXPECT_TRUE(game->Shows(u"place"));
}

TEST_F(Windows, YesNoHoldsItsAnswerUntilClosed) {
    BootIdle(Def::EXECMODE_ANDROID);
    game->KeyDown(KeyCodes::KEYCODE_ENTER);
    WinLib::OpenYesNoWindow(UTF8::NEW_CHECK);
    game->Wait(OPENING + 2);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), CWin_SysYesNo::RES_NONE);  // the key that opened it does not answer
    game->KeyUp(KeyCodes::KEYCODE_ENTER);
    EXPECT_EQ(Sys().m_winYesNo->GetShownBox(), (Box{103, 50, 594, 220}));

    // The box's corner (103, 50) plus the edge of 8 gives (111, 58); the button lies 487 and 113
    // further, and 40 more aims inside it.
    game->Tap(111 + 487 + 40, 58 + 113 + 40);
    game->Wait(4);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), CWin_SysYesNo::RES_NG);
    // A later answer replaces the one held, and reading it does not clear it; closing does.
    game->Key(KeyCodes::KEYCODE_ENTER);
    game->Wait(4);
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), CWin_SysYesNo::RES_OK);
    WinLib::CloseYesNoWindow();
    EXPECT_EQ(WinLib::GetYesNoWindowButton(), CWin_SysYesNo::RES_NONE);

    // Reopened while it is closing, it is modal again.
    WinLib::OpenYesNoWindow(UTF8::CHECK_RETURN_TITLE);
    // Long enough for the interrupted closing and a full opening.
    game->Wait(8);
    EXPECT_TRUE(Sys().m_Window->IsMask());
}

TEST_F(Windows, ThePlaceNameStaysFiveSecondsButTheNumberStays) {
    BootIdle();
    WinLib::OpenPlace(u"狼の洞窟");
    game->Wait(CWin_Base::FRAME_OPEN_TIME + WinLib::PLACE_TIME - 1);
    EXPECT_TRUE(game->Shows(u"狼の洞窟"));
    game->Wait(1);
    EXPECT_FALSE(game->Shows(u"狼の洞窟"));

    WinLib::OpenPlace(u"狼の洞窟");
    WinLib::OpenNumber();
    Sys().m_anInput = {4, 0};
    WinLib::UpdateNumber();
    // The number was opened while a place name was up, so this outlasts the name's time twice over
    // to show that its countdown does not take the number away.
    game->Wait(2 * WinLib::PLACE_TIME);
    EXPECT_TRUE(game->Shows(u"４０"));
}

TEST_F(Windows, TheKeypadHandsOutEachDigitOnce) {
    for (const int mode : {Def::EXECMODE_WEB, Def::EXECMODE_IPHONE}) {
        BootIdle(mode);
        WinLib::OpenInput();
        game->Wait(OPENING);
        game->Tap(108 + 230 + 40, 163 + 120 + 40);
        game->Wait(3);
        EXPECT_EQ(WinLib::GetInput(), 7);
        EXPECT_EQ(WinLib::GetInput(), -1);
        game->Key(KeyCodes::KEYCODE_NUM_3);
        // Number keys work on the web; on the iPhone the press is ignored and there is no digit to
        // hand out.
        EXPECT_EQ(WinLib::GetInput(), mode == Def::EXECMODE_WEB ? 3 : -1);
    }
}

}  // namespace
