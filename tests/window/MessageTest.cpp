/*
 * Tests how the message window types queued entries, obeys the @ codes in them, waits for the
 * player and shows portraits. The fixture opens a fresh window over an idle scene. Entries go in
 * through WinLib, the driver runs the frames, and the result is read from the window's three lines
 * or from the rendered picture.
 */
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/EventDef.h"
#include "data/Portraits.h"
#include "display/CBmpTable.h"
#include "platform/Codec.h"
#include "screen/WinLib.h"
#include "support/GameTest.h"
#include "window/CWin_Message.h"

namespace {

class Message : public GameTest {
protected:
    void SetUp() override {
        BootIdle();
        Reopen();
    }

    void Reopen() {
        WinLib::CloseMessage();
        WinLib::OpenMessage();
        game->Wait(CWin_Base::FRAME_OPEN_TIME);
    }

    void Say(std::u16string_view entry) {
        // Waiting here lets one entry finish before the next is queued. A failed assertion leaves
        // this helper, not the test that called it.
        WinLib::AddMessage(entry);
        ASSERT_TRUE(WaitUntil([] { return !WinLib::IsWaitMessage(); }, 100));
    }

    static std::string Lines() {
        const CWin_Message& window = *Sys().m_winMessage;
        return platform::ToUtf8(window.GetText(0)) + "|" + platform::ToUtf8(window.GetText(1)) + "|" +
               platform::ToUtf8(window.GetText(2));
    }
};

TEST_F(Message, TypesFourCharactersAFrame) {
    // The first frame shows three letters, which fits the bracketed part taking one of its four
    // steps; then come defg and hi. The window stays busy for one more frame after the last
    // letter.
    WinLib::AddMessage(u"ab[hidden]cdefghi");
    for (const char* shown : {"abc||", "abcdefg||", "abcdefghi||"}) {
        game->Wait(1);
        EXPECT_EQ(Lines(), shown);
        EXPECT_TRUE(WinLib::IsWaitMessage());
    }
    game->Wait(1);
    EXPECT_FALSE(WinLib::IsWaitMessage());
}

TEST_F(Message, LaysOutEntriesByTheirCodes) {
    const std::pair<std::vector<std::u16string_view>, std::string> cases[] = {
        {{u"a", u"b", u"c", u"d"}, "b|c|d"},
        {{u"a", u"b@C", u"c"}, "c||"},
        {{u"a", u"@Cb"}, "b||"},
        {{u"a@Nlost", u"b"}, "a||b"},
        {{u"a@1[label]b@2c"}, "abc||"},
        {{u"a@", u"b[never closed", u"c@3["}, "a|b|c"},
    };
    for (const auto& [entries, lines] : cases) {
        Reopen();
        for (const std::u16string_view entry : entries) Say(entry);
        EXPECT_EQ(Lines(), lines);
    }

    Reopen();
    // Both entries are queued before a frame runs. The @N that ends the first gives no blank line
    // here, whereas a@Nlost followed by b leaves one.
    WinLib::AddMessage(u"a@N");
    Say(u"b");
    EXPECT_EQ(Lines(), "a|b|");
}

TEST_F(Message, WaitsWithABlinkingMarkForAFreshTap) {
    WinLib::AddMessage(u"0123456789abcdef@S!");
    game->Tap(400, 100);  // while the text runs
    ASSERT_TRUE(WaitUntil([] { return Sys().m_winMessage->IsKeyWait(); }));
    std::string marks;
    // 14 frames without the mark, 17 with it and 2 without make 33, so both edges of the blink are
    // seen.
    for (int frame = 0; frame < 33; ++frame) {
        game->Wait(1);
        marks += game->Shows(u"f▼") ? '#' : '.';
    }
    EXPECT_EQ(marks, std::string(14, '.') + std::string(17, '#') + "..");
    game->Tap(400, 100);
    EXPECT_EQ(Lines(), "0123456789abcdef!||");
}

TEST_F(Message, OnePressPassesOneWaitAndALongHoldAll) {
    WinLib::AddMessage(u"@C@Sa@Sb@Sc");
    game->Wait(20);
    EXPECT_EQ(Lines(), "||");
    game->KeyDown(KeyCodes::KEYCODE_ENTER);
    game->Wait(5);
    // Enter is still down, yet b stays back: a held key passes one wait until the hold counts as
    // long, which the next line sets directly instead of running the frames.
    EXPECT_EQ(Lines(), "a||");
    Sys().m_nEventSkipFrame = GAME::MESSAGE_SKIP_FRAME;
    game->Wait(2);
    EXPECT_EQ(Lines(), "abc||");
}

TEST_F(Message, ClosingDropsTheQueueAndThePortrait) {
    game->Wait(1);
    const platform::Bitmap empty = game->Picture();
    WinLib::MessChr(EventDef::MCHR_BRIS);
    EXPECT_NE(game->Picture(), empty);
    WinLib::MessChr(EventDef::MCHR_NONE);
    EXPECT_EQ(game->Picture(), empty);

    WinLib::MessChr(EventDef::MCHR_BRIS);
    WinLib::AddMessage(u"a@Sb");
    game->Wait(2);
    WinLib::CloseMessage();
    EXPECT_FALSE(WinLib::IsWaitMessage());
    Reopen();
    game->Wait(2);
    // Text or a portrait left from before the close would make this picture differ from the empty
    // one.
    EXPECT_EQ(game->Picture(), empty);
}

TEST_F(Message, EveryPortraitLiesInItsPictureAndFitsTheWindow) {
    CBmpTable& pictures = DefLib::GetBmpTable();
    for (const Portraits::Clip& clip : Portraits::Rows()) {
        SCOPED_TRACE(clip.number);
        EXPECT_EQ(std::ranges::count(Portraits::Rows(), clip.number, &Portraits::Clip::number), 1);
        EXPECT_LE(clip.x + clip.width, pictures.GetWidth(clip.image));
        EXPECT_LE(clip.y + clip.height, pictures.GetHeight(clip.image));
        EXPECT_TRUE(clip.width <= Portraits::MAX_WIDTH && clip.height <= Portraits::MAX_HEIGHT);
        game->Wait(1);  // lets the picture cache age
    }
    EXPECT_TRUE(Portraits::Find(EventDef::MCHR_BRIS + 1).value().mirrored);
}

}  // namespace
