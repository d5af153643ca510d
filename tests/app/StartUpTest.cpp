/*
 * Checks the time from launch to the title and the parts at work in it: the load bar, the load
 * queue, the data table and the advertising band. Frames are counted exactly, because loading, the
 * title and the renewal of the ad page hang on them. Launch leaves the game at the start of
 * loading, while Boot is used where the band has to be in place. Several tests build a bar, queue
 * or table of their own, apart from the running game.
 */
#include <algorithm>
#include <set>

#include "app/AdLib.h"
#include "app/CAdView.h"
#include "app/CBinTable.h"
#include "app/CLoadBar.h"
#include "app/CLoadManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "display/CBmpTable.h"
#include "display/CChrManage.h"
#include "input/MouseLib.h"
#include "support/GameTest.h"

namespace {

using StartUp = GameTest;
using AdBand = GameTest;
using Strings = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

TEST_F(StartUp, TheBarIsFullInFrame94AndTheTitleBeginsInFrame96) {
    Launch();
    EXPECT_EQ(Sys().GetFlagValue(), Def::SYS_SOUND_ON | Def::SYS_DRAW_CREDIT);
    // The bar stands at 99 after 93 frames and at 100 after 95, still with no scene. The 96th
    // frame starts the title.
    game->Wait(93);
    EXPECT_EQ(Sys().m_Load->GetPer(), 99);
    game->Wait(2);
    EXPECT_EQ(Sys().m_Load->GetPer(), 100);
    EXPECT_EQ(DefLib::GetScenaID(), -1);
    game->Wait(1);
    EXPECT_EQ(DefLib::GetScenaID(), Def::SCENA_TITLE);
}

TEST_F(StartUp, EverythingStartsAtRestWithOnlyTheMessageWindowMade) {
    // Eight seeds must give more than one arrangement, all from 0 to 9. The set is sorted, so its
    // two ends are the smallest and the largest.
    std::set<int> arrangements;
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Launch(Def::EXECMODE_WEB, seed);
        arrangements.insert(Sys().m_nEnemyArrange);
    }
    EXPECT_GT(arrangements.size(), 1U);
    EXPECT_GE(*arrangements.begin(), 0);
    EXPECT_LE(*arrangements.rbegin(), 9);

    // Looks at the game from the last launch of the loop, before any frame has been waited for.
    const Main& sys = Sys();
    EXPECT_EQ(sys.m_nMode, Main::MODE_LOAD);
    EXPECT_EQ(sys.m_nGameCount, 0);
    EXPECT_EQ(sys.m_nMainCount, 0);
    EXPECT_EQ(sys.m_nSaveFileNo, 2) << "the slots are read in order";
    EXPECT_TRUE(sys.m_bDragScroll);
    EXPECT_FALSE(sys.m_bPause);
    EXPECT_EQ(sys.m_nBGPalette, 100);
    EXPECT_NE(sys.m_winMessage, nullptr);
    const bool anyOtherWindow = sys.m_winYesNo || sys.m_winModalBox || sys.m_winSelect || sys.m_winItemList ||
                                sys.m_winVol || sys.m_winPlace || sys.m_winHelp || sys.m_winSetting || sys.m_winMenu ||
                                sys.m_winStatus || sys.m_winWorld || sys.m_winInput;
    EXPECT_FALSE(anyOtherWindow);
}

TEST_F(StartUp, TheDarkestDimmingOfAFrameHoldsForOneRead) {
    Launch();
    GameLib::SetBGPalette(60);
    GameLib::SetBGPalette(80);
    // The darker 60 wins although 80 was set later. Reading it puts the value back to 100 for the
    // next frame.
    EXPECT_EQ(GameLib::GetBGPalette(), 60);
    EXPECT_EQ(GameLib::GetBGPalette(), 100);
}

TEST_F(StartUp, TheBarFillsItsBlackFrameInBlueWithADarkEdge) {
    Launch();
    // Draws one bar into an empty picture and returns the pixel row at height 69, inside the bar's
    // 64 to 74.
    const auto row = [](int percent, bool reverse) {
        CLoadBar bar;
        bar.Create(16, 64, 768, 10);
        bar.SetReverse(reverse);
        bar.Draw(percent);
        platform::Bitmap picture(800, 80);
        bar.RenderTree(picture);
        std::vector<std::uint32_t> pixels;
        for (int x = 0; x < 800; ++x) pixels.push_back(picture.Pixel(x, 69));
        return pixels;
    };
    constexpr std::uint32_t BLUE = 0xFF0000FF;
    const auto blue = [&](const std::vector<std::uint32_t>& pixels) { return std::ranges::count(pixels, BLUE); };

    // The outlines take the pixel before each edge.
    const std::vector<std::uint32_t> half = row(50, false);
    // Pixel 14 is still untouched, 15 is the white outline and 16 the black one. The filling runs
    // from 17 to 398 and its dark edge follows at 399.
    const std::pair<int, std::uint32_t> halfWay[] = {
        {14, 0},     {15, Def::COLOR_WHITE},  {16, Def::COLOR_BLACK},  {17, BLUE},
        {398, BLUE}, {399, Def::COLOR_BLACK}, {782, Def::COLOR_BLACK}, {783, Def::COLOR_WHITE}};
    for (const auto& [x, color] : halfWay) EXPECT_EQ(half[x], color) << x;
    // The frame takes 2 of the 768 pixels and leaves 766. Half is 383, and the dark edge takes one
    // of those.
    EXPECT_EQ(blue(half), 383 - 1);

    const std::vector<std::uint32_t> reversed = row(50, true);
    // Filled from the right, the bar has its dark edge on the left, at 399, and the same number of
    // blue pixels.
    EXPECT_EQ(reversed[399], Def::COLOR_BLACK);
    EXPECT_EQ(reversed[400], BLUE);
    EXPECT_EQ(reversed[781], BLUE);
    EXPECT_EQ(reversed[782], Def::COLOR_BLACK) << "apart from the frame";
    EXPECT_EQ(blue(reversed), 383 - 1);

    const std::vector<std::uint32_t> full = row(100, false);
    EXPECT_EQ(full[781], BLUE);
    EXPECT_EQ(full[782], Def::COLOR_BLACK) << "apart from the frame";
    EXPECT_EQ(blue(full), 766 - 1);
    // An empty bar draws no blue at all, not even a single column.
    EXPECT_EQ(blue(row(0, false)), 0);
}

TEST_F(StartUp, TheMakersMarkTakesPressesOnlyWhileItIsShown) {
    Launch();
    game->Host().addresses.homePage = "https://example.org/";
    game->Tap(770, 390);
    // The mark takes this tap for itself, so the game sees no click.
    EXPECT_FALSE(MouseLib::IsClick());

    game->Wait(100);
    game->Press();
    EXPECT_TRUE(MouseLib::IsDown());
    // Still the one address from the first tap: the later press went to the game and opened
    // nothing.
    EXPECT_EQ(game->Host().browser.opened, Strings{"https://example.org/"});
}

TEST_F(StartUp, ADataFileHoldsBackThePicturesBehindIt) {
    Launch();
    CBmpTable pictures;
    CBinTable data;
    CLoadManage queue(pictures, data);
    queue.Entry("missing.zip", CLoadManage::TYPE_BIN);
    queue.Entry("any name", CLoadManage::TYPE_BMP);
    queue.LoadStart();
    queue.Frame();
    // The picture waits in the queue behind the data file, so nothing is finished after the first
    // frame.
    EXPECT_EQ(queue.GetPer(), 0);

    // Delivers the data file's result. Without this step the next frame could not go on to the
    // picture.
    queue.TakeEvents();
    queue.Frame();
    EXPECT_TRUE(queue.IsFinish());
    EXPECT_EQ(data.GetCount(), 1);
    EXPECT_GT(pictures.GetWidth(0), 0);
}

TEST(DataTable, UnpacksTheFirstMemberAndTrustsNoLength) {
    // Builds a minimal ZIP local file header followed by the member. The length is written as one
    // byte, so a member must stay below 256 bytes.
    const auto zip = [](int method, const Bytes& member, std::vector<std::pair<int, int>> patches = {}) {
        Bytes file = {'P', 'K', 3, 4};
        file.resize(33);  // the header, a name of two bytes and an extra field of one
        // The defaults go in front, so a case's own patches are applied later and win over them.
        patches.insert(patches.begin(), {{8, method}, {18, member.size()}, {26, 2}, {28, 1}});
        for (const auto& [at, value] : patches) file[at] = static_cast<std::uint8_t>(value);
        file.insert(file.end(), member.begin(), member.end());
        return file;
    };
    const Bytes abc = {'a', 'b', 'c'};
    // After two good members, one stored and one deflated, come the broken ones: a cut stream, a
    // wrong signature, a length one byte too long, a length and a name length with their top bytes
    // set to 0xFF, and a file that ends after the signature. Each of these must give an empty
    // entry.
    const std::pair<Bytes, Bytes> cases[] = {
        {zip(0, abc), abc},
        {zip(8, {0x4B, 0x4C, 0x4A, 0x06, 0x00}), abc},
        {zip(8, {0x4B, 0x4C}), {}},
        {zip(0, abc, {{0, 'Q'}}), {}},
        {zip(0, abc, {{18, 4}}), {}},
        {zip(0, abc, {{21, 0xFF}}), {}},
        {zip(0, abc, {{27, 0xFF}}), {}},
        {{'P', 'K', 3, 4}, {}},
    };
    CBinTable table;
    for (const auto& [file, expected] : cases) {
        const int n = table.GetCount();
        // All the cases go into one table, so a broken file must not disturb the entries after it.
        table.Load(n, file);
        EXPECT_TRUE(std::ranges::equal(table.Get(n), expected)) << n;
    }
}

bool BannerShown() {
    return Sys().m_Char->Get(Def::CHRWORK_ADVERTISE).IsShow();
}

TEST_F(AdBand, OnlyTheWebBannersCentreOpensThePrivacyPage) {
    for (const int mode : {Def::EXECMODE_WEB, Def::EXECMODE_ANDROID}) {
        Boot(mode);
        game->Host().addresses.privacyPage = "https://example.org/privacy";
        EXPECT_TRUE(BannerShown());
        // The taps test the ends of the centre, and just one of the three may open the page. In
        // the app mode none does.
        for (const int x : {233, 234, 566}) game->Tap(x, 450);
        game->Wait(2);
        EXPECT_EQ(game->Host().browser.opened.size(), mode == Def::EXECMODE_WEB ? 1U : 0U);
    }
}

TEST_F(AdBand, ThePageIsLoadedAfreshEveryTenMinutes) {
    Launch(Def::EXECMODE_IPHONE);
    CAdView& ads = *Sys().m_AdView;
    // Clears the events of the first load, so that the one found at the end can only come from the
    // renewal.
    ads.TakeEvents();
    // Stops one frame short of the limit; the single frame after the check has to trigger the
    // load.
    for (int frame = 1; frame < Def::UPDATE_AD_FRAME; ++frame) ads.Frame();
    EXPECT_FALSE(ads.GetView()->TakeEvent().has_value());
    ads.Frame();
    EXPECT_TRUE(ads.GetView()->TakeEvent().has_value());
}

TEST_F(AdBand, TheWebViewSendsWebLinksToTheBrowserUntilItIsAbused) {
    Boot(Def::EXECMODE_IPHONE);
    CAdView& ads = *Sys().m_AdView;
    AdLib::Update(AdList::GAME);
    // Before each link the view must exist and still show the ad page, so following a link may not
    // carry the view itself away.
    const auto follow = [&](const std::string& address, int frames) {
        ASSERT_NE(ads.GetView(), nullptr);
        EXPECT_TRUE(ads.GetView()->Location().ends_with("/iphone_ad/ad_ip_2.html"));
        ads.GetView()->FollowLink(address);
        game->Wait(frames);
    };
    // This link gets the full MAX_CLICK_FRAME to itself. The next three follow one frame apart,
    // and after the last of them the band is hidden.
    follow("https://example.org/1", CAdView::MAX_CLICK_FRAME);
    follow("https://example.org/2", 1);
    follow("file:///etc/passwd", 1);
    follow("tel:123", 1);
    EXPECT_FALSE(BannerShown());

    // The view is still there but hidden, and a web link followed now no longer reaches the
    // browser.
    follow("https://example.org/3", 1);
    AdLib::Update(AdList::OPEN);
    // Changing to this list removes the view, and the game's own banner takes its place.
    EXPECT_EQ(ads.GetView(), nullptr);
    EXPECT_TRUE(BannerShown());
    // Just the first two web links got through; the file and telephone addresses were dropped as
    // well.
    EXPECT_EQ(game->Host().browser.opened, (Strings{"https://example.org/1", "https://example.org/2"}));
}

}  // namespace
