// The commands that act at once on the party, the works, the music and the windows.
#include <set>

#include "EventTest.h"
#include "app/DefLib.h"
#include "base/UTF8.h"
#include "platform/Codec.h"
#include "screen/WinLib.h"

using namespace EventDef;

namespace {

class Commands : public EventTest {
protected:
    // Runs the commands and leaves the event waiting behind them.
    template <typename... Elements>
    void Hold(const Elements&... elements) {
        // Without this wait the END that Start adds would finish the event, and a backdrop would
        // fade back to the field before the checks.
        Start(elements..., Cmd::WAIT, 1000);
        game->Wait(10);
    }
};

TEST_F(Commands, TheScriptWaitsForAWindowThatThePlayerCloses) {
    // In the mode that a plain Play() starts, HELP and CONTROL hold the script no longer than an
    // empty one does, so the mode has to be named here.
    Play(Def::EXECMODE_ANDROID);
    const auto waitsFor = [this](const std::function<void()>& close, auto... command) {
        Hold(Cmd::RESET, MARK, command..., Cmd::SET, MARK);
        game->Wait(30);
        // MARK goes down before the command and up behind it. Still down after 10 + 30 frames
        // means that the window holds the script, and up 10 frames after close() means that
        // closing it was enough.
        const bool waited = !PlayerLib::GetFlag(MARK);
        close();
        game->Wait(10);
        return waited && PlayerLib::GetFlag(MARK);
    };
    EXPECT_TRUE(waitsFor([this] { game->Tap(400, 200); }, Cmd::SCORE));
    EXPECT_TRUE(waitsFor(WinLib::CloseHelp, Cmd::HELP, GAME::HELP_PHONE));
    EXPECT_TRUE(waitsFor(WinLib::CloseCtrl, Cmd::CONTROL));
}

TEST_F(Commands, EachCounterShowsItsOwnItemUntilItIsClosed) {
    struct Case {
        int item, open, close;
    };
    for (const Case& c : {Case{GAME::ITEMNO_TAIL, Cmd::OPENTAIL, Cmd::CLOSETAIL},
                          {GAME::ITEMNO_GTAIL, Cmd::OPENGTAIL, Cmd::CLOSEGTAIL},
                          {GAME::ITEMNO_BRAVE, Cmd::OPENBRAVE, Cmd::CLOSEBRAVE},
                          {GAME::ITEMNO_BOOK, Cmd::OPENBOOK, Cmd::CLOSEBOOK}}) {
        ItemLib::Set(c.item, 47);
        // OPENGOLD comes second, so the 47 still on show proves that it leaves the open item
        // counter alone.
        Hold(c.open, Cmd::OPENGOLD);
        EXPECT_TRUE(game->Shows(u"４７")) << c.item;
        Hold(c.close);
        EXPECT_FALSE(game->Shows(u"４７")) << c.item;
        // With the count back at 0, the next round's 47 can come only from its own item.
        ItemLib::Set(c.item, 0);
    }
    ItemLib::Set(Item::W_DROP, 47);
    Hold(Cmd::OPENGOLD, Cmd::OPENMAT, Item::W_DROP);
    EXPECT_TRUE(game->Shows(u"４７")) << "only a grain's counter takes over an open one";
}

TEST_F(Commands, OnlyAChangeOfMusicIsRecordedInTheSlot) {
    const auto recorded = [] { return PlayerLib::GetPrm(GAME::SAVEPRM_BGM); };
    Run(Cmd::BGM, Def::SE_BGM_BOSS, Cmd::WAIT, 40);
    const int boss = recorded();
    // PLAYBGM and SE do not become the current music, so both GetBGM() and the slot keep the
    // boss's.
    Run(Cmd::PLAYBGM, Def::SE_BGM_FIELD, Cmd::SE, Def::SE_POT, Cmd::WAIT, 40);
    EXPECT_EQ(DefLib::GetBGM(), Def::SE_BGM_BOSS);
    EXPECT_EQ(recorded(), boss);
    for (const int fades : {0, 1}) {
        // Each round starts the boss's music again; otherwise the second would pass on the silence
        // that the first left behind.
        Run(Cmd::BGM, Def::SE_BGM_BOSS, Cmd::WAIT, 40, Cmd::STOPBGM, fades, Cmd::WAIT, 40);
        EXPECT_EQ(DefLib::GetBGM(), -1);
        EXPECT_NE(recorded(), boss);
    }
}

TEST_F(Commands, MovesKeepWhatTheyDoNotName) {
    PlayerLib::SetMap(MAP, 10, 8, GAME::FIELDMOVE_LEFT);
    Run(Cmd::HOLE, MAP + 1);
    EXPECT_EQ(PlayerLib::GetMap(), MAP + 1);
    EXPECT_EQ(HeroineCell(), Cell(5, 4));
    EXPECT_EQ(PlayerLib::GetVect(), GAME::FIELDMOVE_LEFT);

    Hold(Cmd::BGMAPCHG, MAP, 4, 6, GAME::FIELDMOVE_UP);
    ASSERT_TRUE(WaitUntil([] { return PlayerLib::GetMap() == MAP; }));
    EXPECT_TRUE(game->Shows(UTF8::GetPlace(MAP)));
    EXPECT_EQ(GameLib::GetBG(), UTF8::GetBG(MAP));
    Run(Cmd::LOOKPLAYER, Cmd::RETPOS2, GAME::RETPOS_NORMAL, GAME::MAPNO_WORLDMAP, 55, 9, Cmd::DEAD);
    EXPECT_TRUE(GameLib::IsField());
    // The script is over while the field is still on, so the move to the place named by RETPOS2 is
    // waited for.
    ASSERT_TRUE(WaitUntil(PlayerLib::IsWorldMap));
    EXPECT_EQ(PlayerLib::GetPos(), 55);
}

TEST_F(Commands, OnTheWorldMapTheScriptWaitsForTheCamera) {
    PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 0);
    Start(Cmd::LOOKPOS, 5, Cmd::SET, MARK, Cmd::F_UPDATE, Cmd::MOVEPOS, 2);
    EXPECT_GT(FramesUntilFlag(MARK), 10);
    // MARK is up, so LOOKPOS has finished its pan. The scroll taken now must outlast MOVEPOS,
    // which moves her without the camera.
    const double looking = Sys().m_fScrollY;
    Finish();
    EXPECT_EQ(PlayerLib::GetPos(), 2);
    EXPECT_EQ(Sys().m_fScrollY, looking);
}

TEST_F(Commands, ThePartyComesOnStageInTheFormAskedFor) {
    PlayerLib::GetMons(0).m_nBtlPos = 0;
    Run(Cmd::ADDPTY, Kind::Varuna, 5, Cmd::ADDPTY, Kind::Mana, 9, Cmd::ADDPTY, Kind::Sylphy, 3, Cmd::DELPTY,
        Kind::Sylphy);
    const auto cells = [this](auto... command) {
        Hold(Cmd::BG, BG_CAVE, command...);
        std::set<int> taken;
        // The cells go into a set, so works that share one count once: the result tells where the
        // party stands, not how many came.
        for (const CBChrWork& work : Sys().m_BChr->Slots(Def::START_P1_BWORK, Def::END_P1_BWORK)) {
            if (work.IsUse()) taken.insert(work.m_nBtlPos);
        }
        return taken;
    };
    EXPECT_EQ(cells(Cmd::PARTY), (std::set{0, 5}));
    EXPECT_EQ(cells(Cmd::PARTYS, PS_CENTERLINE), (std::set{5}));
    EXPECT_EQ(cells(Cmd::PARTYS, PS_PLAYER), (std::set{4}));
    // INIT clears the party's 0 and 5, and CHARF brings on a work only when its flag is up, so
    // cell 1 is taken and cell 2 stays free.
    EXPECT_EQ(cells(Cmd::PARTY, Cmd::INIT, Cmd::CHARF, 0, Kind::Peruka, 1, GAME::FLAG_TRUE, Cmd::CHARF, 1, Kind::Mana,
                    2, GAME::FLAG_FALSE),
              (std::set{1}));
}

TEST_F(Commands, ATurnedWorkWalksTheOtherWay) {
    Hold(Cmd::BG, BG_CAVE, Cmd::CHAR, 0, Kind::Peruka, 4, Cmd::CHAR, 1, Kind::Mana, 4, Cmd::VECT, 1, 5, Cmd::WALK, 0,
         10, 3, Cmd::WALK, 1, 10, 3, Cmd::COUNT, 1, 2);
    // Both works start at 604, the x of cell 4. Work 0 goes 10 x 3 to the left. Work 1 was turned
    // by VECT, and COUNT adds 2 to its 3, so it goes 10 x 5 to the right.
    EXPECT_EQ(Work(0).m_nXPos, 604 - 30);
    EXPECT_EQ(Work(1).m_nXPos, 604 + 50);
}

TEST_F(Commands, ExactlyOneDuckIsChosen) {
    std::set<int> chosen;
    // A count of one in each round also shows that the duck of the round before is cleared. With
    // equal chances, twenty rounds miss one of the three about once in 1100 runs.
    for (int round = 0; round < 20; ++round) {
        Run(Cmd::DUCK);
        int count = 0;
        for (int flag = EventFlag::NOLI_DUCK_1; flag <= EventFlag::NOLI_DUCK_3; ++flag) {
            if (!PlayerLib::GetFlag(flag)) continue;
            ++count;
            chosen.insert(flag);
        }
        EXPECT_EQ(count, 1);
    }
    EXPECT_EQ(chosen.size(), 3U);
}

}  // namespace

// The commands that the world's own scripts leave to the builders or never use.
TEST_F(Commands, TheRarerCommandsStillDoWhatTheySay) {
    EnterFloor({"@..", "..."}, {At(Kind::SYO_D, {2, 0}, EVENT), At(Kind::SYO_D, {2, 1}, EVENT)});
    const int visit = GAME::FLAG_VISIT_START;
    // Visit flags follow the works' slots. The second work's flag is raised beforehand so that
    // CLRVST has something to clear.
    PlayerLib::SetFlag(visit + 1);
    const std::u16string said =
        Run(Cmd::CHRH, FIRST_ROW, 7, Cmd::SETBFLAG, FIRST_ROW, Def::BCHR_AVOID, Cmd::SETVST, FIRST_ROW, Cmd::CLRVST,
            FIRST_ROW + 1, Cmd::OPEN, Cmd::DMESS_Y, Cmd::DMESS_F, Cmd::DMESS_S, Cmd::DMESS_K, Cmd::DMESS_U,
            Cmd::DMESS_B, Cmd::MESS5, u"あ@S@C", Cmd::MESS4, u"い@S@C", Cmd::CLOSE);
    EXPECT_EQ(Work(FIRST_ROW).m_nChrH, 7);
    EXPECT_TRUE(Work(FIRST_ROW).GetFlag(Def::BCHR_AVOID));
    EXPECT_TRUE(PlayerLib::GetFlag(visit));
    EXPECT_FALSE(PlayerLib::GetFlag(visit + 1));
    for (const std::u16string_view line : {u"面倒くさいのやだー。", u"ふーん。", u"凄いねー。", u"こんにちは。",
                                           u"うん？", u"何気なく１冊の本を手にして", u"　　　　　あ", u"　　　　い"}) {
        EXPECT_TRUE(Has(said, line)) << platform::ToUtf8(line);
    }
    // MESS5 indents by five wide spaces and MESS4 by four. A search for four would also match
    // five, so the longer indent has to be ruled out.
    EXPECT_FALSE(Has(said, u"　　　　　い"));

    ItemLib::Set(Item::A_DROP, 38);
    Hold(Cmd::OPENMAT, Item::A_DROP);
    EXPECT_TRUE(game->Shows(u"３８"));
    Hold(Cmd::CLOSEMAT);
    EXPECT_FALSE(game->Shows(u"３８"));

    PlayerLib::SetMap(GAME::MAPNO_WORLDMAP, 0);
    Start(Cmd::LOOKPOS2, 5, Cmd::SET, MARK);
    EXPECT_LE(FramesUntilFlag(MARK), 3) << "the camera jumps";
    Finish();
}
