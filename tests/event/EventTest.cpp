/*
 * Plays scripts frame by frame on a small floor that SetUp enters. Restart starts the script and
 * hands the scene to it. After that Finish answers whatever holds it up, one frame a step, or a
 * test waits for a condition and counts the frames.
 */
#include "EventTest.h"

#include "battle/BattleLib.h"
#include "window/CWin_Message.h"

void EventTest::SetUp() {
    Play();
    EnterFloor({"@......"});
}

void EventTest::Restart() {
    Event().Start(LABEL);
    TheScene().StartMode(Scene::MODE_FIELD_EVENT);
}

std::u16string EventTest::Finish() {
    std::u16string shown;
    for (int step = 0; Event().IsExecute() && step < 3000; ++step) {
        // Emptying the enemies' slots wins the battle without a blow.
        if (BattleLib::IsBattleStart()) GameLib::ClearBChrWork(Def::START_P2_BWORK, Def::END_P2_BWORK);
        const bool reading = Sys().m_winMessage->IsKeyWait();
        // The text is taken before Enter is pressed, since the key moves the message on.
        if (reading) {
            for (const std::u16string& text : game->Texts()) shown += text;
        }
        const bool inBattle = BattleLib::IsBattle() || BattleLib::IsResult();
        if (reading || inBattle || Event().m_nTask == CEventInt::TASKMODE_GETITEM) game->Key(ENTER);
        game->Wait(1);
    }
    // A script that hangs runs out of its 3000 steps and fails here.
    EXPECT_FALSE(Event().IsExecute());
    return shown;
}

bool EventTest::StartFighting() {
    if (!WaitUntil(BattleLib::IsBattle)) return false;
    game->Key(ENTER);
    return BattleLib::IsBattleStart();
}

int EventTest::FramesUntil(const std::function<bool()>& condition) {
    const auto start = game->FramesRun();
    EXPECT_TRUE(WaitUntil(condition, 3000));
    return static_cast<int>(game->FramesRun() - start);
}

int EventTest::FramesUntilFlag(int flag) {
    return FramesUntil([flag] { return PlayerLib::GetFlag(flag); });
}
