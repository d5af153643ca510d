/*
 * Checks how the interpreter runs a script: how long commands hold it, where branches, calls and
 * choices lead, how it stops on malformed data and what is saved along the way. Most scripts are
 * started at LABEL, and their progress is read from flags that they set behind the command in
 * question. Where a test loads the game again, it does so to see the saved state instead of the
 * one in memory.
 */
#include "EventTest.h"
#include "battle/BattleLib.h"
#include "data/EnemyData.h"
#include "screen/WinLib.h"

using namespace EventDef;

namespace {

class Interpreter : public EventTest {};

TEST_F(Interpreter, CommandsHoldTheScriptForTheirFrames) {
    // An empty script ends in 1 frame and a WAIT of n in n + 2, as 0 gives 2 and 12 gives 14.
    const std::vector<std::pair<std::vector<int>, int>> cases = {
        {{}, 1},
        {{Cmd::WAIT, 0}, 2},
        {{Cmd::WAIT, 12}, 14},
        {{Cmd::WHITEOUT, 5}, 7},
        {{Cmd::OPEN, Cmd::CLOSE}, 5},
        {{QSaveTable::COMP_}, 2},
        {{Cmd::LOOKSQU, 40, 40}, 2},
        {{Cmd::HELP, GAME::HELP_PHONE, Cmd::CONTROL}, 1},
        {{Cmd::MAPPOS, MAP, 4, 6, 1}, 23},
        {{Cmd::MAPPOSW, MAP, 4, 6, 1}, 16},
    };
    for (const auto& [commands, frames] : cases) {
        ScriptBuilder script;
        script.Add(Cmd::LABEL, LABEL);
        for (const int code : commands) script.Add(code);
        Event().SetOverlay(script.Add(Cmd::END).Build());
        Restart();
        EXPECT_EQ(FramesUntil([] { return !Event().IsExecute(); }), frames) << testing::PrintToString(commands);
    }
    // Both map moves name the square (4, 6), and there are two squares to a cell.
    EXPECT_EQ(HeroineCell(), Cell(2, 3));
    EXPECT_EQ(PlayerLib::GetVect(), 1);
}

TEST_F(Interpreter, AnEventOnABackdropFadesBackToTheField) {
    Start(Cmd::BG, BG_CAVE);
    // One frame carries out BG and leaves the field; without it IsField would hold at once.
    game->Wait(1);
    EXPECT_EQ(FramesUntil(GameLib::IsField), 12);
    EXPECT_EQ(FramesUntil([] { return !Event().IsExecute(); }), 12);
}

TEST_F(Interpreter, TheEndSavesUnlessAskedNotTo) {
    Run(Cmd::ADDGOLD, 5);
    const int saved = PlayerLib::GetGold();
    Run(Cmd::ADDGOLD, 7, Cmd::SET, GAME::FLAG_EVT_NOSAVE);
    ASSERT_TRUE(GameLib::Load());
    EXPECT_EQ(PlayerLib::GetGold(), saved);
    EXPECT_GE(saved, 5);
}

TEST_F(Interpreter, BranchesCallsAndFallingIntoALabel) {
    ItemLib::Set(Item::APPLE, 3);
    const auto jumps = [this](auto... test) {
        // The branch in `test` comes without its label, which OTHER supplies. A branch not taken
        // runs into END before MARK is set.
        Run(Cmd::RESET, MARK, test..., OTHER, Cmd::END, Cmd::LABEL, OTHER, Cmd::SET, MARK);
        return PlayerLib::GetFlag(MARK);
    };
    // With 3 apples LE holds for 3 but not for 4, so it asks for at least that many, and SMALL
    // asks for fewer.
    EXPECT_TRUE(jumps(Cmd::CMPI, Item::APPLE, 3, LE));
    EXPECT_FALSE(jumps(Cmd::CMPI, Item::APPLE, 4, LE));
    EXPECT_TRUE(jumps(Cmd::CMPI, Item::APPLE, 4, SMALL));
    EXPECT_FALSE(jumps(Cmd::CMPI, Item::APPLE, 2, EQUAL));
    EXPECT_TRUE(jumps(Cmd::SET, GATE, Cmd::RESET, GATE + GAME::EVFLAG_NOT, Cmd::IF, GATE));
    // Setting a negated flag clears the plain one, just as resetting it above leaves the plain one
    // up.
    EXPECT_TRUE(jumps(Cmd::SET, GATE + GAME::EVFLAG_NOT, Cmd::IFN, GATE));
    EXPECT_TRUE(jumps(Cmd::SUBITEM, Item::APPLE, 4, Cmd::IF, GAME::FLAG_ERROR));
    EXPECT_FALSE(jumps(Cmd::SUBGOLD, PlayerLib::GetGold(), Cmd::IF, GAME::FLAG_ERROR));

    // Once by the call, and once by running on, where the return ends the event.
    Run(Cmd::CALL, OTHER, Cmd::LABEL, OTHER, Cmd::ADDITEM, Item::APPLE, 1, Cmd::RETURN, Cmd::ADDITEM, Item::APPLE, 9);
    // The 3 from the start, 1 from the call and 1 from running on. The SUBITEM that failed took
    // none, and the 9 are not reached.
    EXPECT_EQ(ItemLib::GetCount(Item::APPLE), 5);
}

TEST_F(Interpreter, AChoiceLeadsToItsLabel) {
    Start(Cmd::SELITEM, u"やめる", OTHER + 1, Cmd::SELITEM, u"すすむ", OTHER, Cmd::SELECT, Cmd::LABEL, OTHER, Cmd::SET,
          MARK, Cmd::LABEL, OTHER + 1);
    game->Wait(10);
    EXPECT_TRUE(game->Shows(u"すすむ"));
    game->Key(40);
    game->Key(ENTER);
    Finish();
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
    EXPECT_FALSE(WinLib::IsOpenSelect());
}

TEST_F(Interpreter, MalformedScriptsStopTheGameWithoutSaving) {
    const auto stops = [this](std::u16string_view reason, auto... elements) {
        Play();
        // SHIP goes up in memory alone, so finding it down after a load proves that the stop did
        // not save. No END is added here, so a script can also run out in the middle of a command.
        Event().SetOverlay(ScriptBuilder().Add(Cmd::LABEL, LABEL, Cmd::SET, EventFlag::SHIP, elements...).Build());
        Restart();
        game->Wait(5);
        const bool stopped = game->Shows(reason) && !Event().IsExecute();
        return stopped && GameLib::Load() && !PlayerLib::GetFlag(EventFlag::SHIP);
    };
    EXPECT_TRUE(stops(u"Event Jump Label!", Cmd::JUMP, OTHER, Cmd::END));
    EXPECT_TRUE(stops(u"Quick Save:", Cmd::QSAVE, 5, Cmd::END));
    EXPECT_TRUE(stops(u"Event Data!", Cmd::WAIT));
    // The list of enemies lacks the -1 that closes it.
    EXPECT_TRUE(stops(u"Event Data!", Cmd::BOSS, BG_CAVE, GATE, Kind::Puyo, 14));
    EXPECT_TRUE(stops(u"Event Data!", Cmd::MESS, 3, Cmd::END));
    EXPECT_TRUE(stops(u"Event Data!", Cmd::MAPPOS, 158, 4, 4, 0, Cmd::END));
    EXPECT_TRUE(stops(u"Event Data!", Cmd::CHAR, 0, Kind::COUNT, 4, Cmd::END));
}

TEST_F(Interpreter, AQuickSaveResumesBehindItsIdWithoutTheFirstFade) {
    const auto script = [] {
        // The apple and the first flag stand before QSAVE. Both must come back from the save, and
        // exactly one apple shows that the script did not start over.
        SetScript(LABEL, Cmd::ADDITEM, Item::APPLE, 1, Cmd::SET, GAME::FLAG_ERROR, Cmd::QSAVE, SAVE_ID, Cmd::JUMP,
                  OTHER, Cmd::LABEL, OTHER, Cmd::FADEIN, 30, Cmd::SET, MARK, Cmd::END);
    };
    script();
    Restart();
    game->Wait(5);

    Boot();
    PlayerLib::SetSaveFileNo(0);
    script();
    GameLib::StartScena(Def::SCENA_MAINMENU);
    // If it were not skipped, FADEIN 30 would hold MARK back far longer than one frame.
    EXPECT_EQ(FramesUntilFlag(MARK), 1);
    EXPECT_EQ(ItemLib::GetCount(Item::APPLE), 1);
    EXPECT_TRUE(Failed());
    EXPECT_FALSE(PlayerLib::IsExistQuickID());

    // A quick start that is refused must not leave the next event without its fade.
    EXPECT_FALSE(Event().StartQuick(OTHER, SAVE_ID, 1));
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_SKIP_FADEIN));
}

TEST_F(Interpreter, AnEncounterIsSavedBeforeItStartsAndFoughtAgainAfterAReload) {
    PlayerLib::ResetFlag(EventFlag::NOENCOUNT);
    for (int check = 0; check < 200 && !Event().Start(OTHER); ++check) continue;
    ASSERT_TRUE(Event().IsEncountEvent());
    const auto formation = EnemyData::GetFormation(PlayerLib::GetSaveBattleNo());

    Continue();
    ASSERT_TRUE(WaitUntil(BattleLib::IsBattle));
    EXPECT_FALSE(Event().IsEncountEvent());
    // The enemy comes from the number saved before the reload, not from a new draw.
    EXPECT_EQ(Work(Def::START_P2_BWORK).m_nPrmNo, formation.front().kind);
    Finish();
    ASSERT_TRUE(GameLib::Load());
    EXPECT_EQ(PlayerLib::GetSaveBattleNo(), 0);
}

TEST_F(Interpreter, AFledBattleEndsTheEventUnlessTheScriptAsksToGoOn) {
    // The round that stops comes first, since the loop does not reset MARK and the other round
    // raises it.
    for (const bool goesOn : {false, true}) {
        Start(Cmd::SET, goesOn ? GAME::FLAG_DEADEVT : GATE, Cmd::BOSS, BG_CAVE, EventFlag::SHIP, Kind::Puyo, 14, -1,
              Cmd::SET, MARK);
        ASSERT_TRUE(StartFighting());
        game->KeyDown(' ');
        ASSERT_TRUE(WaitUntil([] { return !Event().IsExecute(); }));
        game->KeyUp(' ');
        EXPECT_EQ(PlayerLib::GetFlag(MARK), goesOn);
        EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::SHIP));
    }
}

TEST_F(Interpreter, WalkersArriveOnTheirCellsOrCrossTheScreen) {
    Start(Cmd::BG, BG_CAVE, Cmd::WALKIN, 20, Kind::Puyo, 10, 7, Cmd::WALKIN, 0, Kind::Peruka, 4, 8, Cmd::THROUGH, 21,
          Kind::Puyo, 12, 10, Cmd::THROUGH, 22, Kind::Puyo, 5, 10, Cmd::WALKIN, 23, Kind::Puyo, 11, 0, Cmd::WALK, 420,
          1, 1, Cmd::WAIT, 200);
    Event().Frame();
    EXPECT_EQ(Work(20).m_nXPos, -498);
    EXPECT_EQ(Work(0).m_nXPos, 1180);
    EXPECT_EQ(Work(21).m_nXPos, -4);
    EXPECT_FALSE(Work(22).IsUse());
    // Work 20 needs (76 + 498) / 7 = 82 frames, work 0 needs (1180 - 604) / 8 = 72 and work 21
    // needs (996 + 4) / 10 = 100, so 110 cover them.
    game->Wait(110);
    EXPECT_EQ(Work(20).m_nXPos, 76);
    EXPECT_EQ(Work(0).m_nXPos, 604);
    EXPECT_EQ(Work(21).m_nXPos, 996);
    EXPECT_EQ(Work(23).m_nXPos, 196);
}

TEST_F(Interpreter, AClearTimeAndAFlaggedTweetAreRecordedOnce) {
    CUserData& slot = PlayerLib::GetSaveData();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds.
    slot.m_nPlayTime = 3725;
    Run(Cmd::TWEETCL, 0);
    EXPECT_TRUE(Has(slot.m_strTweet, u"クリアタイム　　１：０２："));
    const int recorded = PlayerLib::GetPrm(GAME::SAVEPRM_CLEAR_TIME1);
    slot.m_nPlayTime = 9000;
    // MARK keeps out the second text, and the clear time already recorded keeps TWEETCL from
    // changing either the tweet or the record.
    Run(Cmd::TWFLAG, MARK, u"一度", Cmd::TWFLAG, MARK, u"二度", Cmd::TWEETCL, 0);
    EXPECT_EQ(slot.m_strTweet, u"一度");
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_CLEAR_TIME1), recorded);
}

TEST_F(Interpreter, TheCreditsPauseAndThenPutTheHeroineBack) {
    PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 37);
    Start(Cmd::STAFF, Cmd::SET, EventFlag::SHIP);
    ASSERT_TRUE(WaitUntil([] { return PlayerLib::GetMap() == GAME::MAPNO_STAFFROLL; }));
    game->Wait(100);
    Event().PauseStaffRoll();
    game->Wait(50);
    // The camera has gone 100 frames at 4 pixels and the first row 100 at 3; the 50 frames of the
    // pause add nothing.
    EXPECT_EQ(Sys().m_fScrollX, CStaffRoll::START_XPOS - 400);
    EXPECT_EQ(RowWork(0).GetFieldDrawX(), 216 * GAME::MAPCHIP_SIZE - 300 + RowWork(0).m_nAddX);
    Event().RestartStaffRoll();
    EXPECT_EQ(FramesUntil(PlayerLib::IsWorldMap), 2300 + 36);
    EXPECT_EQ(PlayerLib::GetPos(), 37);
    Finish();
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::SHIP));
}

TEST_F(Interpreter, TheLastCreditsSaveInTheFirstVillageAndLeaveForTheTitle) {
    Start(Cmd::SET, GAME::FLAG_STAFF_END, Cmd::SET, EventFlag::STAFFROLL, Cmd::STAFF, Cmd::SET, EventFlag::SHIP);
    FramesUntil(GameLib::IsTitle);
    Continue();
    EXPECT_TRUE(PlayerLib::IsWorldMap() && PlayerLib::GetFlag(EventFlag::STAFFROLL));
    // SHIP stands behind STAFF, so its absence shows that the save does not come from a script
    // that ran on.
    EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::SHIP));
}

}  // namespace
