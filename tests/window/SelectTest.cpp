/*
 * Tests the selection list: which row a press or key chooses, how the list scrolls and when it
 * closes. Open boots a fresh game for the device mode, fills the list and lets the window open.
 * Input then goes through the driver, and the outcome is read back as the lit row, the decided row
 * or the scroll position. A decision is handed out once, so a second read gives -1.
 */
#include "app/Main.h"
#include "base/CSelObject.h"
#include "base/StrLib.h"
#include "screen/WinLib.h"
#include "support/GameTest.h"
#include "window/CWin_Select.h"

namespace {

// Four rows of 36 pixels are visible, from y 20; a scrolling list's side bar is at x 195 to 238 on the web.
class Select : public GameTest {
protected:
    static constexpr int X = 60;
    static constexpr int BAR_X = 215;
    static constexpr int PITCH = 36;
    // The middle of a place on the screen, not of a row in the list: place 0 is at 20 + 18 = 38
    // and place 3 at 146, whatever rows are scrolled there.
    static int RowY(int row) { return 20 + PITCH * row + PITCH / 2; }

    void Fill(int rows) {
        list.Clear();
        for (int row = 0; row < rows; ++row) list.Add(u"choice <" + StrLib::NumberH(row, 1) + u">", row);
    }

    void Open(int mode, int rows, bool close = false) {
        BootIdle(mode);
        Fill(rows);
        WinLib::OpenSelect(list, 12, 12, 4, rows > 4, close, 32, 1);
        game->Wait(12);
    }

    void Drag(int x, int fromY, int toY, int step) {
        game->Move(x, fromY);
        game->Press();
        // The distance must be a multiple of step with the same sign, or y passes toY and the loop
        // does not end; 150 to 110 by -10 is four moves.
        for (int y = fromY; y != toY;) game->Move(x, y += step);
        game->Release();
    }

    static double Scrolled() { return Sys().m_winSelect->GetScrollPos(); }

    CSelObject list;
};

TEST_F(Select, WhichRowAPressChoosesDependsOnTheDevice) {
    struct Case {
        int mode;
        int pressY;
        int releaseY;
        int chosen;
    };
    const int border = 20 + 3 * PITCH;
    const int bottom = 20 + 4 * PITCH;
    // The border is at 128 and the bottom at 164. A press at 124 released at 132 chooses row 3 on
    // the web, where the release counts, but row 2 on Android, where the press counts. The iPhone
    // accepts a release just below the list, but not a drag of 72 pixels.
    const Case cases[] = {
        {Def::EXECMODE_WEB, border - 4, border + 4, 3},     {Def::EXECMODE_WEB, bottom - 4, bottom + 4, -1},
        {Def::EXECMODE_ANDROID, border - 4, border + 4, 2}, {Def::EXECMODE_ANDROID, bottom - 4, bottom + 4, -1},
        {Def::EXECMODE_IPHONE, bottom - 4, bottom + 4, 3},  {Def::EXECMODE_IPHONE, RowY(0), RowY(2), -1},
    };
    for (const Case& each : cases) {
        Open(each.mode, 4);
        Drag(X, each.pressY, each.releaseY, 4);
        EXPECT_EQ(WinLib::GetDecide(), each.chosen) << "mode " << each.mode << " at " << each.pressY;
        EXPECT_EQ(WinLib::GetDecide(), -1);
    }
}

TEST_F(Select, TheKeysKeepTheLightInViewUntilThePointerMoves) {
    Open(Def::EXECMODE_WEB, 10);
    game->Key(KeyCodes::KEYCODE_UP);
    EXPECT_EQ(WinLib::GetSelect(), 0);
    // More presses than rows show that the light stops at row 9 instead of wrapping. Rows 6 to 9
    // are then in view, so place 3 is the lit one and place 1 holds row 7.
    for (int i = 0; i < 12; ++i) game->Key(KeyCodes::KEYCODE_DOWN);
    EXPECT_TRUE(game->Shows(u"<9>") && game->Shows(u"<6>"));
    EXPECT_EQ(game->Picture().Pixel(20, RowY(3)), 0xFF0080FF);
    game->Key(KeyCodes::KEYCODE_ENTER);
    EXPECT_EQ(WinLib::GetDecide(), 9);

    game->Move(X, RowY(1));
    EXPECT_EQ(WinLib::GetSelect(), 7);
    game->Move(600, 300);
    EXPECT_EQ(WinLib::GetSelect(), -1);
}

TEST_F(Select, AnEmptyListChoosesNothing) {
    Open(Def::EXECMODE_WEB, 0);
    game->Key(KeyCodes::KEYCODE_DOWN);
    game->Key(KeyCodes::KEYCODE_ENTER);
    game->Tap(22, RowY(0));
    EXPECT_EQ(WinLib::GetSelect(), -1);
    EXPECT_EQ(WinLib::GetDecide(), -1);
}

TEST_F(Select, AFlickScrollsOnAndChoosesNothing) {
    Open(Def::EXECMODE_IPHONE, 10);
    Drag(X, 150, 110, -10);
    const double released = Scrolled();
    game->Wait(30);
    EXPECT_GT(Scrolled(), released + PITCH);
    EXPECT_FALSE(game->Shows(u"<0>"));
    EXPECT_EQ(WinLib::GetDecide(), -1);
}

TEST_F(Select, TheSideBarPagesAndDrags) {
    Open(Def::EXECMODE_WEB, 10);
    game->Tap(BAR_X, 30);  // on the knob
    game->Wait(2);
    EXPECT_EQ(Scrolled(), 0);
    game->Tap(BAR_X, 160);
    EXPECT_EQ(Scrolled(), 4 * PITCH);
    game->Tap(BAR_X, 20);
    EXPECT_EQ(Scrolled(), 0);

    Drag(BAR_X, 30, 130, 10);
    game->Wait(10);
    // Ten rows less the four in view leave 6 * 36 = 216 as the furthest position.
    EXPECT_EQ(Scrolled(), 6 * PITCH);  // and it does not drift back
    EXPECT_EQ(WinLib::GetDecide(), -1);
}

TEST_F(Select, EscClosesOnlyAUsableListWithACloseButton) {
    Open(Def::EXECMODE_WEB, 4);
    game->Key(KeyCodes::KEYCODE_ESC);
    EXPECT_FALSE(WinLib::IsCloseSelect());

    Open(Def::EXECMODE_WEB, 4, true);
    WinLib::SetSelectUse(false);
    game->Key(KeyCodes::KEYCODE_ESC);
    game->Key(KeyCodes::KEYCODE_ENTER);
    EXPECT_FALSE(WinLib::IsCloseSelect());
    WinLib::SetSelectUse(true);
    game->Key(KeyCodes::KEYCODE_ESC);
    EXPECT_TRUE(WinLib::IsCloseSelect());
    EXPECT_EQ(WinLib::GetDecide(), -1);
}

TEST_F(Select, NewRowsShowAtOnceEvenBehindAModalWindow) {
    Open(Def::EXECMODE_WEB, 10);
    game->Tap(BAR_X, 160);
    constexpr std::u16string_view NOTICE[] = {u"notice"};
    WinLib::CreateModalSlip(NOTICE);
    // The list stands four rows down, past the end of the two new rows, so it must return to the
    // top for row 0 to show.
    Fill(2);
    Sys().m_winSelect->UpdateList(list);
    WinLib::SetSelectAddText(u"extra", 0, 300, 20, 20);
    game->Wait(1);
    EXPECT_TRUE(game->Shows(u"<0>") && game->Shows(u"extra"));
    EXPECT_FALSE(game->Shows(u"<4>"));
}

}  // namespace
