// Settings, volume, control layout, help, credits and the save panels.
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "base/UTF8.h"
#include "data/Kind.h"
#include "display/CChrWork.h"
#include "platform/Codec.h"
#include "platform/Font.h"
#include "player/CUserData.h"
#include "screen/CWin_Control.h"
#include "screen/CWin_Credit.h"
#include "screen/CWin_Help.h"
#include "screen/CWin_SaveData.h"
#include "screen/CWin_Setting.h"
#include "screen/CWin_Volume.h"
#include "screen/HelpPages.h"
#include "screen/WinLib.h"
#include "support/GameTest.h"

namespace {

// The tests drive real taps and keys through the game and read the results back from the picture,
// the store or the game's own getters.
class SystemWindows : public GameTest {
protected:
    // Taps the button and waits until its push is reported.
    void Push(const CWin_Base& window, int id) {
        // A failed ASSERT leaves only this helper, not the test that called it, so later lines of
        // the test still run after a push that failed.
        ASSERT_TRUE(WaitUntil([&] { return window.IsOpened(); }, 10));
        const CChrWork* button = window.GetButton(id);
        ASSERT_NE(button, nullptr) << "button " << id;
        // The position is the button's top left corner, so 20 is added both ways to land inside
        // it.
        game->Tap(button->GetXPos() + 20, button->GetYPos() + 20);
        game->Wait(3);
    }

    // Looks up one exact key built from the current file number. It tells whether the slot was
    // stored at all, not what is in it.
    bool SlotWritten() const {
        return store.objects.contains("_morvel_brisolde_" + std::to_string(Sys().m_nSaveFileNo) + "_");
    }
};

TEST_F(SystemWindows, SettingsSaveOnlyAfterAChangeAndOutliveTheGame) {
    BootIdle();
    Sys().GetSaveData().AddParty(Kind::Peruka);
    // The starting value is kept because the test flips whichever state it finds and compares with
    // it after the restart.
    const bool shortcut = GameLib::IsShortcut();
    WinLib::OpenSetting();
    // The first visit changes nothing and leaves by way of the control button, so no slot may have
    // been written.
    Push(*Sys().m_winSetting, CWin_Setting::BTN_CONTROL);
    EXPECT_EQ(WinLib::GetSettingResult(), CWin_Setting::RES_CONTROL);
    EXPECT_FALSE(SlotWritten());

    WinLib::OpenSetting();
    game->Wait(4);
    // The same pixel is read before and after the alpha button, with the window still open. Only
    // the first colour is fixed; afterwards any other will do.
    EXPECT_EQ(game->Picture().Pixel(500, 380), 0xFF004080);
    Push(*Sys().m_winSetting, CWin_Setting::BTN_WIN_ALPHA);
    EXPECT_NE(game->Picture().Pixel(500, 380), 0xFF004080);
    // Chooses the button for the opposite state: if shortcuts are on, it presses the one that
    // turns them off.
    Push(*Sys().m_winSetting, shortcut ? CWin_Setting::BTN_KEY_OFF : CWin_Setting::BTN_KEY_ON);
    Push(*Sys().m_winSetting, CWin_Setting::BTN_MAC);
    // The button alone does not switch the keyboard yet. The value is still false here and has to
    // be true after the restart.
    EXPECT_FALSE(GameLib::IsMacKeyboard());
    game->Key(KeyCodes::KEYCODE_ESC);
    EXPECT_EQ(WinLib::GetSettingResult(), CWin_Setting::RES_CLOSE);
    EXPECT_TRUE(SlotWritten());
    WinLib::CloseSetting();  // closing again must not untick the box

    // Starting anew makes the three settings come back from what was stored.
    Launch();
    EXPECT_TRUE(GameLib::IsWindowAlpha() && GameLib::IsMacKeyboard());
    EXPECT_NE(GameLib::IsShortcut(), shortcut);
}

TEST_F(SystemWindows, VolumeAppliesAtOnceAndTheLayoutOnOK) {
    BootIdle(Def::EXECMODE_IPHONE);
    WinLib::OpenVolume(360, 285);
    // Button 1 stands for volume 1, and the volume is read while the window is still open.
    Push(*Sys().m_winVol, 1);
    EXPECT_EQ(GameLib::GetSysVolume(), 1);
    WinLib::CloseVolume();

    WinLib::OpenCtrl();
    // Stepping back from layout 0 leads round to layout 2, but the game keeps 0 until OK is
    // pushed.
    Push(*Sys().m_winCtrl, CWin_Control::BTN_PREV);
    // Escape must neither close this window nor accept the layout.
    game->Key(KeyCodes::KEYCODE_ESC);
    EXPECT_FALSE(WinLib::IsCloseCtrl());
    EXPECT_EQ(GameLib::GetControl(), 0);
    Push(*Sys().m_winCtrl, CWin_Control::BTN_OK);
    EXPECT_TRUE(WinLib::IsCloseCtrl());
    EXPECT_EQ(GameLib::GetControl(), 2);
}

TEST_F(SystemWindows, HelpPagesWrapAndKeyboardPagesAreForTheWebOnly) {
    BootIdle();
    WinLib::OpenHelp(GAME::HELP_TOP, true);
    // Going left from page 1 wraps to page 15, whose text is PAGES[14] as the table counts from 0.
    Push(*Sys().m_winHelp, CWin_Help::BTN_LEFT);
    EXPECT_TRUE(game->Shows(u"PAGE 15/15") && game->Shows(Help::PAGES[14][6]));
    game->Key(KeyCodes::KEYCODE_RIGHT);
    EXPECT_TRUE(game->Shows(u"PAGE 1/15"));
    EXPECT_FALSE(game->Shows(Help::PAGES[14][6]));

    BootIdle(Def::EXECMODE_ANDROID);
    WinLib::OpenHelp(GAME::HELP_KEY_ERR, false);
    game->Wait(4);
    // Android has 12 pages instead of 15. One step right from the page that was asked for must
    // show page 1.
    game->Key(KeyCodes::KEYCODE_RIGHT);
    EXPECT_TRUE(game->Shows(u"PAGE 1/12"));
    Push(*Sys().m_winHelp, CWin_Help::BTN_CLOSE);
    EXPECT_TRUE(WinLib::IsCloseHelp());
}

TEST(HelpTexts, FitTheirWindowsInTheFont) {
    // Lengths are held against twice the number of cells, so 48 for a line of a help page and 28
    // for a line of system help. The checks do not stop at the first bad line, and each failure
    // prints its text.
    const auto check = [](const auto& table, int cells) {
        for (const auto& lines : table) {
            for (const std::u16string_view line : lines) {
                EXPECT_LE(StrLib::GetLength(line), 2 * cells) << platform::ToUtf8(line);
                EXPECT_TRUE(std::ranges::all_of(line, platform::HasGlyph)) << platform::ToUtf8(line);
            }
        }
    };
    check(Help::PAGES, 24);
    check(Help::SYSTEM_HELP, 14);
}

TEST_F(SystemWindows, TheTweetButtonWorksOnlyWhileItsSlipIsUp) {
    BootIdle();
    WinLib::OpenSlipHelp(304, 12, 14, 6);
    game->Wait(4);
    // The same spot is tapped with the slip up and again after it has closed. One opened address
    // in total means that the second tap did nothing.
    game->Tap(360, 190);
    WinLib::CloseSlipHelp();
    game->Tap(360, 190);
    EXPECT_EQ(game->Host().browser.opened.size(), 1U);
}

TEST_F(SystemWindows, CreditsLinkOnlyToAddressesThatAreSet) {
    BootIdle();
    game->Host().addresses.privacyPage = "https://example.org/privacy.html";
    CWin_Credit credits;
    credits.OpenWindow();
    Sys().EntryWindow(credits);
    game->Wait(12);
    // A link without an address has no button at all, rather than one that does nothing.
    EXPECT_EQ(credits.GetButton(CWin_Credit::BTN_BG), nullptr);
    Push(credits, CWin_Credit::BTN_CREATOR);
    Push(credits, CWin_Credit::BTN_FONT);
    // The vectors are compared in order, so the creator's page has to come before the font's.
    const std::vector expected = {game->Host().addresses.privacyPage, platform::ToUtf8(UTF8::CR_FONT_URL)};
    EXPECT_EQ(game->Host().browser.opened, expected);
    Push(credits, CWin_Credit::BTN_CLOSE);
    EXPECT_TRUE(credits.IsClose());
}

TEST_F(SystemWindows, ASavePanelShowsWhatItsSlotHolds) {
    BootIdle();
    CUserData& slot = Sys().GetSaveData();
    CWin_SaveData panel;
    // Opens the panel afresh on the slot, so that it shows what the slot holds at that moment.
    const auto reopen = [&] {
        panel.OpenWindow(slot, 8, 12);
        Sys().EntryWindow(panel);
        game->Wait(4);
    };
    reopen();
    EXPECT_TRUE(game->Shows(u"NO DATA"));
    EXPECT_EQ(panel.GetButton(CWin_SaveData::BTN_START), nullptr);

    slot.AddParty(Kind::Peruka);
    // Both the slot and its backup are written, as the backup is loaded further down.
    ASSERT_TRUE(slot.SaveCookie() && slot.SaveCookie(true));
    reopen();
    EXPECT_TRUE(game->Shows(u" LV   1") && game->Shows(u"　０：００：００"));
    Push(panel, CWin_SaveData::BTN_START);
    EXPECT_EQ(panel.GetDecide(), CWin_SaveData::BTN_START);
    // A decision is handed out once; asking again gives -1.
    EXPECT_EQ(panel.GetDecide(), -1);

    // Loading the backup into the slot makes the panel show its backup message instead.
    ASSERT_TRUE(slot.LoadCookie(true));
    reopen();
    EXPECT_TRUE(game->Shows(UTF8::BACKUP_ERR2));
}

}  // namespace
