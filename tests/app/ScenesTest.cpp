/*
 * Checks the order of calls when scenes change, then plays the way from the title to a save slot
 * as a player would, by taps alone. The first test drives a manager of its own with four logging
 * scenes. The rest boot the whole game once for each mode and read the result from the text on
 * screen, the scene number and the saved values. Fades take time, so the helpers wait after a tap
 * before the next step is taken.
 */
#include "app/CScenaManage.h"
#include "app/CScena_Base.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "base/UTF8.h"
#include "display/CButtonManage.h"
#include "player/CUserData.h"
#include "support/GameTest.h"
#include "window/CWin_SysYesNo.h"

namespace {

TEST(SceneManager, ASwitchCompletesInsideTheCallAndTheNewSceneWaitsAFrame) {
    // A local struct cannot reach the test's ordinary locals, so both are static. The log is
    // cleared before use because it outlives a repeated run.
    static std::string log;
    static CScenaManage* manager = nullptr;
    struct Scene : CScena_Base {
        using CScena_Base::CScena_Base;
        // Records the scene's own number and the manager's current one, as the two differ during a
        // switch.
        void Note(const std::string& what) const {
            log += what + std::to_string(GetCode()) + "@" + std::to_string(manager->GetID()) + " ";
        }
        void Init() override {
            Note("init");
            if (GetCode() == 4) Start(2), Note("after");  // a fatal stop while a scene starts
        }
        void Release() override { Note("release"); }
        void Frame() override {
            if (GetCode() == 1) Start(2);
            Note("frame");
        }
    };
    CScenaManage scenes;
    Scene first(1), second(2), sub(3), failing(4);
    manager = &scenes;
    log.clear();
    for (Scene* scene : {&first, &second, &sub, &failing}) scenes.Entry(*scene);

    scenes.Start(1);
    scenes.Frame();
    // Scene 1 asks for the switch inside its own frame, so its last note already shows 2 as
    // current. Scene 2 gets no frame in this round, and no scene is current during a release.
    EXPECT_EQ(std::exchange(log, ""), "init1@1 release1@-1 init2@2 frame1@2 ");

    // 9 was never entered and is ignored, and 3 counts once although it is asked for twice: a
    // single frame3 follows.
    for (const int id : {3, 9, 3}) scenes.SubStart(id);
    // An unknown number still releases the running scene and leaves none, yet the sub scene keeps
    // getting its frames.
    scenes.Start(9);
    scenes.Frame();
    EXPECT_EQ(std::exchange(log, ""), "release2@-1 frame3@-1 ");

    scenes.SubDelete(3);
    scenes.Start(2);
    // Starting the current scene again is a full restart, with a release before the second init.
    scenes.Start(2);
    EXPECT_EQ(std::exchange(log, ""), "init2@2 release2@-1 init2@2 ");
    scenes.Start(4);
    // Scene 4 switches away during its own init. It is released and scene 2 started before that
    // init returns, and scene 2 must stay current afterwards.
    EXPECT_EQ(std::exchange(log, ""), "release2@-1 init4@4 release4@-1 init2@2 after4@2 ");
    scenes.Frame();
    EXPECT_EQ(log, "frame2@2 ");
}

class Scenes : public GameTest, public testing::WithParamInterface<int> {
protected:
    // Frames enough for a fade to finish, so that a tap's effect can be checked straight away.
    static constexpr int SETTLE = 25;

    void SetUp() override { Boot(GetParam()); }

    void Tap(double x, double y) {
        game->Tap(x, y);
        game->Wait(SETTLE);
    }
    void TapStart() { Tap(200, 170); }
    // Slots lie 140 pixels apart, which puts slot 1 at 225.
    void TapSlot(int slot, int x) { Tap(x, 85 + 140 * slot); }
    // The first button of the confirmation is yes, the second no.
    void Answer(bool yes) {
        const CChrWork* button = Sys().m_winYesNo->GetButton(yes ? 0 : 1);
        ASSERT_NE(button, nullptr);
        Tap(button->GetXPos() + 40, button->GetYPos() + 40);
    }

    static constexpr int LEFT_BUTTON = 150;
    static constexpr int RIGHT_BUTTON = 480;
};

INSTANTIATE_TEST_SUITE_P(InEveryMode, Scenes,
                         testing::Values(Def::EXECMODE_WEB, Def::EXECMODE_ANDROID, Def::EXECMODE_IPHONE));

TEST_P(Scenes, StartWaitsForTheFadeAndTheSlotsLeadBackToTheTitle) {
    // Taps directly, not through the helper, because the state five frames later is what matters.
    game->Tap(200, 170);
    game->Wait(5);
    EXPECT_TRUE(GameLib::IsTitle());
    game->Wait(SETTLE);
    EXPECT_TRUE(game->Shows(u"NO DATA"));
    EXPECT_FALSE(game->Shows(Def::SYSTEM_VERSION));

    Tap(730, 50);
    EXPECT_FALSE(game->Shows(u"NO DATA"));
    // The mode serves as the index, so its three values have to run from 0 in the order of these
    // names.
    EXPECT_TRUE(game->Shows(std::array{u"Web:Ver", u"Android:Ver", u"iOS:Ver"}[GetParam()]));
    TapStart();
    EXPECT_EQ(DefLib::GetScenaID(), Def::SCENA_SAVEDATA);
}

TEST_P(Scenes, TheCreditsBlockTheMenuUntilTheyAreClosed) {
    Tap(200, 240);
    ASSERT_TRUE(game->Shows(UTF8::CR_FONT));
    // Start is hit while the credits are open and must do nothing; the same tap works once they
    // are closed.
    TapStart();
    EXPECT_TRUE(GameLib::IsTitle());

    Tap(410, 350);
    EXPECT_FALSE(game->Shows(UTF8::CR_FONT));
    EXPECT_TRUE(GameLib::IsTitle());
    TapStart();
    EXPECT_EQ(DefLib::GetScenaID(), Def::SCENA_SAVEDATA);
}

TEST_P(Scenes, AUsedSlotIsOnlyStartedAfreshAfterAYes) {
    constexpr int GOLD = 4321;
    TapStart();
    TapSlot(1, LEFT_BUTTON);  // an empty slot asks nothing
    ASSERT_TRUE(GameLib::IsPlayGame());
    ASSERT_TRUE(WaitUntil([] { return GameLib::GetUserData().GetLevel() > 0; }));
    GameLib::SetSavePrm(GAME::SAVEPRM_GOLD, GOLD);
    GameLib::Save();

    // Boots again on the same stored data, so the gold must come back from the save and not from
    // memory.
    Boot(GetParam());
    TapStart();
    TapSlot(1, RIGHT_BUTTON);
    EXPECT_TRUE(game->Shows(UTF8::NEW_CHECK[0]));
    // After a no the slot is still there: the left button goes on with it and finds the gold
    // unchanged.
    Answer(false);
    TapSlot(1, LEFT_BUTTON);
    ASSERT_TRUE(GameLib::IsPlayGame());
    EXPECT_EQ(GameLib::GetSavePrm(GAME::SAVEPRM_GOLD), GOLD);

    Boot(GetParam());
    TapStart();
    TapSlot(1, RIGHT_BUTTON);
    Answer(true);
    ASSERT_TRUE(GameLib::IsPlayGame());
    EXPECT_EQ(Sys().m_nSaveFileNo, 1);
    // The yes has replaced the old game, so the marked amount must be gone.
    EXPECT_NE(GameLib::GetSavePrm(GAME::SAVEPRM_GOLD), GOLD);
    EXPECT_FALSE(game->Shows(UTF8::NEW_CHECK[0]));
}

TEST_P(Scenes, AFatalStopShowsItsNewestTextAndHasNoWayOut) {
    // Lets the title settle first, so that the stop interrupts a scene that is fully running.
    game->Wait(SETTLE);
    DefLib::StopError(u"first");
    game->Wait(SETTLE);
    DefLib::StopError(u"second");
    // Neither a tap where start was nor the escape key may lead away from the error text.
    TapStart();
    game->Key(KeyCodes::KEYCODE_ESC);
    game->Wait(SETTLE);
    EXPECT_TRUE(game->Shows(UTF8::ERROR_STOP));
    EXPECT_TRUE(game->Shows(u"second"));
    EXPECT_FALSE(game->Shows(u"first"));
}

}  // namespace
