// The shell's services to a game in progress: the background, the tweet button, a floor's music and its ice.
#include <algorithm>

#include "app/DebugLib.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "app/ScaleLib.h"
#include "battle/BattleLib.h"
#include "data/EventDef.h"
#include "display/CChrWork.h"
#include "player/ItemLib.h"
#include "screen/CWin_MainMenu.h"
#include "support/FieldTest.h"

namespace {

// Runs short event scripts inside a live field game. END is appended to the given commands, and
// the scene must be switched to event mode after the event is started.
class InPlay : public FieldTest {
protected:
    template <typename... Elements>
    void RunScript(const Elements&... elements) {
        SetScript(LABEL, elements..., Cmd::END);
        TheScene().m_Event.Start(LABEL);
        TheScene().StartMode(Scene::MODE_FIELD_EVENT);
    }
};

TEST_F(InPlay, ClosingSavesWhereSheStandsUnlessAnEventIsRunning) {
    Play();
    EnterFloor({"@.."});
    TapCell({2, 0});
    // Waits for the walk to finish as well as for the square, so that the save is made while she
    // stands still.
    ASSERT_TRUE(WaitUntil([] { return HeroineCell() == Cell{2, 0} && Sys().m_nWalkMode == GAME::WALKMODE_NONE; }));
    game->App().Deactivate();
    game->App().Activate();

    // WAIT holds the script open well past the five frames below, so the flag is set while the
    // event is still running.
    RunScript(Cmd::SET, EventFlag::SHIP, Cmd::WAIT, 100);
    game->Wait(5);
    ASSERT_TRUE(PlayerLib::GetFlag(EventFlag::SHIP));
    Continue();
    // The square comes from the save made at Deactivate. The flag raised later in the event is
    // gone, so nothing was written while it ran.
    EXPECT_EQ(HeroineCell(), (Cell{2, 0}));
    EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::SHIP));
}

TEST_F(InPlay, OnTheWebABattleStandsUnderItsBannerWhileTheFocusIsAway) {
    Play();
    game->App().FocusLost();
    EXPECT_FALSE(GameLib::IsPause()) << "the field has nothing to pause";
    game->App().FocusGained();

    // The script sets up its own battle: background, party, one enemy in the first enemy slot,
    // then the start.
    RunScript(Cmd::BG, EventDef::BG_CAVE, Cmd::PARTY, Cmd::ENEMY, Def::BCHRNO_ENEMY, Kind::Puyo, 12, Cmd::BATTLE,
              GAME::BTLMODE_NORMAL);
    ASSERT_TRUE(WaitUntil([] { return BattleLib::GetAlgo() == GAME::BTLALGO_START; }));
    game->Wait(Def::SYSTEM_FRAME);
    EXPECT_TRUE(Sys().m_pBtlStart->IsShow());
    // The tap dismisses the start banner, so the pause below falls in the running battle and not
    // in its opening.
    game->Tap(400, 400);
    game->Wait(5);
    EXPECT_FALSE(Sys().m_pBtlStart->IsShow());

    game->App().FocusLost();
    game->Wait(100);
    EXPECT_EQ(BattleLib::GetAlgo(), GAME::BTLALGO_PAUSE);
    EXPECT_TRUE(Sys().m_pBtlPause->IsShow());
    game->App().FocusGained();
    // The battle needs a few frames after the focus returns before it runs again and the pause
    // banner is gone.
    game->Wait(6);
    EXPECT_EQ(BattleLib::GetAlgo(), GAME::BTLALGO_BATTLE);
    EXPECT_FALSE(Sys().m_pBtlPause->IsShow());
}

TEST_F(InPlay, TheCreditsAndTheirMusicGoOnFromWhereTheBackgroundStoppedThem) {
    Play(Def::EXECMODE_ANDROID);
    RunScript(Cmd::STAFF);
    game->Wait(200);
    const auto& voices = game->Host().mixer.Voices();
    // Looks the voice up anew at each use, because the list is emptied in the background and an
    // old iterator would dangle.
    const auto music = [&] { return std::ranges::find(voices, "se_0062.wav", &platform::SilentMixer::Voice::sound); };
    ASSERT_NE(music(), voices.end());
    const double heard = music()->positionMs;
    const double scroll = Sys().m_fScrollX;

    game->App().Deactivate();
    game->Wait(50);
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(Sys().m_fScrollX, scroll);

    game->App().Activate();
    ASSERT_NE(music(), voices.end());
    // Must be compared before the next frame, as the position moves on again as soon as time runs.
    EXPECT_EQ(music()->positionMs, heard);
    game->Wait(1);
    EXPECT_NE(Sys().m_fScrollX, scroll);
}

TEST_F(InPlay, TheTweetButtonActsOnlyInTheSystemMenuAndADeedEarnsATicket) {
    Play();
    const auto& opened = game->Host().browser.opened;
    GameLib::SetTweetMessage(u"deed");
    const CChrWork& system = *Sys().m_winMenu->GetButton(CWin_MainMenu::BTN_SYSTEM);
    game->Tap(system.GetXPos() + 10, system.GetYPos() + 10);
    game->Wait(Def::SYSTEM_FRAME);
    // This tap falls just outside the button and the one at 407, 233 inside it, so the pair marks
    // its border.
    game->Tap(408, 200);
    EXPECT_TRUE(opened.empty());
    game->Tap(407, 233);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_NE(opened[0].find("deed"), std::string::npos);

    game->Key(KeyCodes::KEYCODE_ESC);
    // The ticket arrives some time after the menu is closed, hence the wait of up to 100 frames.
    EXPECT_TRUE(WaitUntil([] { return ItemLib::GetCount(GAME::ITEMNO_TICKET) == 1; }, 100));
    // With the menu closed the button takes no taps, so the count of opened pages stays at 1.
    game->Tap(400, 200);
    EXPECT_EQ(opened.size(), 1U);
}

TEST_F(InPlay, MusicChangesOnlyForAMapWithAnotherPiece) {
    // Shares its piece with the world map, where play begins, so the change must not touch the
    // running voice.
    constexpr int FOREST = 24;  // has the world map's music
    Play();
    GameLib::ChangeNextBGM(FOREST);
    game->Wait(50);
    ASSERT_EQ(game->Host().mixer.Voices().size(), 1U);
    // A restart would have set the position back to zero at the change; being past 2500 ms shows
    // that the piece simply ran on.
    EXPECT_GT(game->Host().mixer.Voices()[0].positionMs, 2500);

    GameLib::ChangeNextBGM(MAP);
    // The saved number changes at once, while the piece itself is given 30 frames to follow.
    EXPECT_EQ(GameLib::GetSavePrm(GAME::SAVEPRM_BGM), Def::SE_BGM_DUNGEON);
    game->Wait(30);
    EXPECT_EQ(DefLib::GetBGM(), Def::SE_BGM_DUNGEON);
}

TEST_F(InPlay, OnlyTheSquareUnderfootMakesAnIcyBattle) {
    Play();
    EnterFloor({"@*"});
    // She stands beside the ice here, and a neighbouring square is not enough.
    EXPECT_FALSE(GameLib::CheckIceFloor());
    GameLib::SetPlayerPos(2, 0, GAME::FIELDMOVE_RIGHT);
    EXPECT_TRUE(GameLib::CheckIceFloor());
}

TEST_F(InPlay, TheDebugMenuRaisesOnlyMembersAndOnlyToTheCap) {
    Play();
    DebugLib::LevelUp(10);
    // One level to begin with plus 10. The next call asks for 200 more and ends at the cap.
    EXPECT_EQ(PlayerLib::GetSaveData().GetLevel(), 11);
    DebugLib::LevelUp(200);
    EXPECT_EQ(PlayerLib::GetSaveData().GetLevel(), GAME::PRM_MAX_LV);
    // Raising levels must not bring a missing member into being; the same is checked again after
    // the AP.
    EXPECT_FALSE(PlayerLib::GetMons(1).IsExist());

    const int ap = PlayerLib::GetMons(0).GetAP();
    DebugLib::GetAP(1000);
    // The minimum keeps the check right even if her starting AP lies within 1000 of the cap.
    EXPECT_EQ(PlayerLib::GetMons(0).GetAP(), std::min(ap + 1000, GAME::PRM_MAX_AP));
    DebugLib::GetAP(GAME::PRM_MAX_AP);
    EXPECT_EQ(PlayerLib::GetMons(0).GetAP(), GAME::PRM_MAX_AP);
    EXPECT_FALSE(PlayerLib::GetMons(1).IsExist());

    EXPECT_EQ(DebugLib::GetTimeRatio(), 1);
    // Speed 1 gives ten times, 2 and -1 both give sixty, and 0 returns to normal.
    for (const auto& [speed, ratio] : {std::pair{1, 10}, {2, 60}, {-1, 60}, {0, 1}}) {
        Sys().m_nDebGameSpeed = speed;
        EXPECT_EQ(DebugLib::GetTimeRatio(), ratio) << speed;
    }
}

TEST(Scale, TheFieldIsDrawnAtHalfSizeAndShownDoubled) {
    // Checked by the compiler, so these two sizes have to remain constant expressions.
    static_assert(ScaleLib::GetScreenWidth() == 400 && ScaleLib::GetScreenHeight() == 240);
    EXPECT_EQ(ScaleLib::GetScreenScale(), 2);
    EXPECT_EQ(ScaleLib::GetImageSize(), 0.5);
    EXPECT_EQ(ScaleLib::GetXPos(801), 400.5) << "no cut to a whole pixel";
    // Negative positions are halved in the same way, with the fraction kept.
    EXPECT_EQ(ScaleLib::GetYPos(-3), -1.5);
}

}  // namespace
