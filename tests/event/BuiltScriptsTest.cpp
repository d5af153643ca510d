/*
 * Runs short event scripts and checks what they leave behind: flags, items, text, works and the
 * heroine's place. Touch lays out a floor and names the work that the event belongs to. Run plays
 * a script to its end, while Start lets a test step in with keys or a fight before Finish. Flags
 * and items live on between the scripts of a test, so the order of the calls matters, and RESET
 * clears a flag that is to be tested again.
 */
#include "EventTest.h"
#include "data/Ability.h"
#include "data/CBChrPrm.h"

using namespace EventDef;

namespace {

class BuiltScripts : public EventTest {
protected:
    // Makes the row the one that was touched.
    void Touch(const Rows& rows, int row = 0) {
        EnterFloor({"@......"}, rows);
        // Has to follow EnterFloor, which creates the row works that RowWork looks up.
        Event().SetEventChr(&RowWork(row));
    }
    void Type(std::string_view digits) {
        for (const char digit : digits) {
            // Waits for the input task before each digit, so that no key comes too early. A failed
            // ASSERT leaves only this helper, not the test that called it.
            ASSERT_TRUE(WaitUntil([] { return Event().m_nTask == CEventInt::TASKMODE_INPUT; }));
            game->Wait(4);
            game->Key(digit);
            game->Wait(2);
        }
    }
};

TEST_F(BuiltScripts, ContainersGiveTheirContentOnce) {
    const std::vector<std::vector<int>> commands = {
        {Cmd::TRE, BG_CAVE, GATE},  {Cmd::F_TRE, GATE},  {Cmd::POTI, GATE}, {Cmd::MAGA, GATE},
        {Cmd::TREG, BG_CAVE, GATE}, {Cmd::F_TREG, GATE}, {Cmd::POTG, GATE},
    };
    for (const std::vector<int>& command : commands) {
        Touch({At(Kind::TRE, {1, 0})});
        // The last argument of a command is either an item number or a sum of gold. Weighing one
        // apple as Item::APPLE gold makes both kinds worth the same, so one check fits all seven
        // commands.
        const auto wealth = [] { return PlayerLib::GetGold() + Item::APPLE * ItemLib::GetCount(Item::APPLE); };
        const int before = wealth();
        ScriptBuilder script;
        script.Add(Cmd::LABEL, LABEL);
        // The script holds the same command twice. The second finds the flag GATE set and must
        // give nothing, so the wealth grows by one helping.
        for (int time = 0; time < 2; ++time) {
            for (const int code : command) script.Add(code);
            script.Add(Item::APPLE);  // or as many coins
        }
        Event().SetOverlay(script.Add(Cmd::END).Build());
        Restart();
        Finish();
        EXPECT_EQ(wealth(), before + Item::APPLE) << command[0];
        EXPECT_TRUE(PlayerLib::GetFlag(GATE));
    }
    // Four of the seven commands give an item and three give gold. The last command is a pot, so
    // the row ends as a broken pot although it was placed as a chest.
    EXPECT_EQ(ItemLib::GetCount(Item::APPLE), 4);
    EXPECT_EQ(RowWork(0).m_nPrmNo, CBChrPrm::PRM_BREAK_POT);
}

TEST_F(BuiltScripts, ATrapKnocksTheHeroineOutAndOnlyAPotLeavesShards) {
    for (const auto& [kind, command] : {std::pair{Kind::TREX, Cmd::TREEXPL}, {Kind::POTX, Cmd::POTEXPL}}) {
        Touch({At(kind, {1, 0})});
        Start(command);
        EXPECT_TRUE(WaitForMode(Scene::MODE_FIELD_DEAD));
        // The chest's work is gone after the blast, while the pot's work remains for its shards.
        EXPECT_EQ(RowWork(0).IsUse(), kind == Kind::POTX);
        EXPECT_TRUE(WaitForMode(Scene::MODE_FIELD));
    }
}

TEST_F(BuiltScripts, APurpleChestSetsTheStageAndShutsAgain) {
    Touch({At(Kind::TRE, {1, 0})});
    Start(Cmd::PURPLE, BG_CAVE, Cmd::SET, MARK);
    // Row 1 of the picture is the open chest. It has to be seen while the script runs, because the
    // chest is shut again by the time MARK is set.
    EXPECT_TRUE(WaitUntil([] { return RowWork(0).m_nChrV == 1; }));
    FramesUntilFlag(MARK);
    EXPECT_EQ(GameLib::GetBG(), BG_CAVE);
    EXPECT_EQ(Work(0).m_nPrmNo, Kind::Peruka);
    EXPECT_EQ(RowWork(0).m_nChrV, 0);
}

TEST_F(BuiltScripts, TheMelonWakesOnlyForOneWhoKnowsItsHeart) {
    EXPECT_EQ(Run(Cmd::MELON), u"");
    EXPECT_TRUE(Failed());
    PlayerLib::GetMons(0).m_BtlPrm.m_Abi.Add(Ability::MELON_HEART);
    // The error flag is raised first, so the success checked below shows that the command clears
    // it.
    EXPECT_TRUE(Has(Run(Cmd::SET, GAME::FLAG_ERROR, Cmd::MELON), u"目を開いた"));
    EXPECT_FALSE(Failed());
}

TEST_F(BuiltScripts, WaysOpenOnlyWithWhatTheyAskFor) {
    Touch({At(Kind::DOOR, {1, 0})});
    // Clears GATE, then passes it as the command's last argument, so the result tells whether this
    // very command set it.
    const auto opens = [this](auto... command) {
        Run(Cmd::RESET, GATE, command..., GATE);
        return PlayerLib::GetFlag(GATE);
    };
    EXPECT_TRUE(Has(Run(Cmd::DOOR, GAME::KEY_ADVENTURE, BG_CAVE, GATE), u"鍵がないかな？"));
    PlayerLib::SetFlag(EventFlag::KEY_ADVENTURE);
    EXPECT_TRUE(opens(Cmd::DOOR, GAME::KEY_ADVENTURE, BG_CAVE));
    // The adventure key is already held here, but it does not open a door that asks for the world
    // key.
    EXPECT_FALSE(opens(Cmd::DOOR, GAME::KEY_WORLD, BG_CAVE));
    EXPECT_FALSE(opens(Cmd::SACRED, BG_CAVE));
    EXPECT_TRUE(opens(Cmd::SET, EventFlag::SACRED, Cmd::SACRED, BG_CAVE));
    EXPECT_FALSE(opens(Cmd::GOLDBLOCK));
    EXPECT_TRUE(opens(Cmd::ADDITEM, Item::GOLDFISH, 1, Cmd::GOLDBLOCK));
    EXPECT_TRUE(opens(Cmd::BLSWITCH, FIRST_ROW, FIRST_ROW + 1));
    EXPECT_TRUE(opens(Cmd::FEENA, FIRST_ROW, FIRST_ROW + 1));

    Touch({At(Kind::PICT, {5, 2})});
    // Without the crown the heroine stays at her start; with it she is put on the square below the
    // picture at (5, 2).
    Run(Cmd::PICTURE, FIRST_ROW);
    EXPECT_EQ(HeroineCell(), Cell(0, 0));
    Run(Cmd::ADDITEM, Item::CROWN, 1, Cmd::PICTURE, FIRST_ROW);
    EXPECT_EQ(HeroineCell(), Cell(5, 3));
}

TEST_F(BuiltScripts, FiveChestsAreReadFromTheHighestBit) {
    Rows rows = {At(Kind::BLOCK, {1, 0})};
    for (int chest = 0; chest < 5; ++chest) rows.push_back(At(Kind::TRE, {2 + chest, 0}));
    Touch(rows);
    // A touch turns a chest over, and only the exact pattern sets MARK. Chest 0 is the highest
    // bit, so the touches give 01000, 11000, 11010, 11011 and at last 01011. The fourth state has
    // the three right chests open but chest 0 as well, and it counts only once that one is shut
    // again.
    for (const int chest : {1, 0, 3, 4, 0}) {
        EXPECT_FALSE(PlayerLib::GetFlag(MARK));
        // Row 0 is the block, so chest n is row n + 1.
        Event().SetEventChr(&RowWork(1 + chest));
        Run(Cmd::TRETRAP5, MARK, FIRST_ROW, GATE, 0b01011);
    }
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
}

TEST_F(BuiltScripts, ANumberLockTakesAsManyDigitsAsItsCode) {
    Start(Cmd::CASHBOX1, GATE, 407, Cmd::CASHBOX2, Item::APPLE);
    Type("408");
    EXPECT_TRUE(Has(Finish(), u"暗証番号が違います。"));
    EXPECT_TRUE(Failed());
    Restart();
    Type("407");
    Finish();
    // The third run asks for no digits, as the box is already open, and it adds no second apple.
    Restart();
    Finish();
    EXPECT_EQ(ItemLib::GetCount(Item::APPLE), 1);
}

// The boss's script is built while the pot's is on the return stack.
TEST_F(BuiltScripts, AWonPotBattleSetsItsFlagAndSavesWhereToResume) {
    Start(Cmd::EPOTM, BG_CAVE, EventFlag::SHIP, Kind::Puyo, 11, SAVE_ID, Cmd::SET, MARK);
    ASSERT_TRUE(WaitUntil([this] { return game->Shows(u"ツボミーだった！"); }));
    game->Wait(2);
    game->Key(ENTER);
    ASSERT_TRUE(StartFighting());
    EXPECT_EQ(Work(20).m_nPrmNo, CHR_TUBOMI);
    EXPECT_EQ(Work(21).m_nPrmNo, Kind::Puyo);
    // Removing both enemies wins the fight. The script then saves its label and ID, sets SHIP and
    // goes on to the SET that follows.
    GameLib::ClearBChrWork(20, 21);
    ASSERT_TRUE(WaitUntil(PlayerLib::IsExistQuickID));
    EXPECT_EQ(PlayerLib::GetQuickLabel(), LABEL);
    EXPECT_EQ(PlayerLib::GetQuickID(), SAVE_ID);
    Finish();
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::SHIP) && PlayerLib::GetFlag(MARK));

    // BOSSEND ends the script here, so the SET after it is not reached and MARK stays clear.
    Run(Cmd::RESET, MARK, Cmd::BOSSEND, BG_CAVE, EventFlag::SHIP, Kind::Puyo, 14, -1, Cmd::SET, MARK);
    EXPECT_FALSE(PlayerLib::GetFlag(MARK));
}

TEST_F(BuiltScripts, TheStatueFightsOnlyWhenSeenThrough) {
    const std::vector<std::pair<int, bool>> cases = {
        {Kind::Peruka, false}, {Kind::Mana, false}, {Kind::Varuna, true}, {Kind::Sylphy, true}, {Kind::Kamachi, true}};
    for (const auto& [member, fights] : cases) {
        CUserData& slot = PlayerLib::GetSaveData();
        PlayerLib::GetMons(0).m_nBtlPos = 20;
        slot.AddParty(member)->m_nBtlPos = 4;
        Run(Cmd::RESET, MARK, Cmd::LIBERTY, BG_CAVE, GAME::FLAG_TRUE, SAVE_ID, Cmd::LIBEND, MARK);
        EXPECT_EQ(PlayerLib::GetFlag(MARK), fights) << member;
        // Peruka stays in the party for the later cases, and the others leave so that no case
        // profits from the member before.
        if (member != Kind::Peruka) slot.DelParty(member);
    }
}

TEST_F(BuiltScripts, TheSeventhOrbIsRemarkedOn) {
    ItemLib::Set(Item::CURSED_ORB, 5);
    EXPECT_FALSE(Has(Run(Cmd::EVIL, GATE), u"地上へ"));
    // Starting from 5, the first script brings the sixth orb. This one skips GATE, which is
    // already set, and takes the seventh through MARK.
    EXPECT_TRUE(Has(Run(Cmd::EVIL, GATE, Cmd::EVIL, MARK), u"地上へ"));
    EXPECT_EQ(ItemLib::GetCount(Item::CURSED_ORB), 7);
}

TEST_F(BuiltScripts, TheDwarfBringsMoreTheLongerHeIsLeft) {
    struct Case {
        int seconds, least, most;
    };
    PlayerLib::SetFlag(EventFlag::IRON_DWARF_WATER);
    // Stops the clock, so that the play time written in each case is what the command reads.
    GameLib::EndPlayTime();
    for (const Case& each :
         {Case{300, 0, 0}, {301, 2, 4}, {600, 5, 9}, {20000, 24, 36}, {GAME::MAX_PLAY_TIME, 99, 99}}) {
        ItemLib::Set(Item::W_DROP, 0);
        PlayerLib::GetSaveData().m_nPlayTime = each.seconds;
        Run(Cmd::OPEN, Cmd::DWF_END, Cmd::CLOSE);
        EXPECT_GE(ItemLib::GetCount(Item::W_DROP), each.least);
        EXPECT_LE(ItemLib::GetCount(Item::W_DROP), each.most);
        // Cases with a fixed amount are the two ends, nothing at 300 seconds and 99 at the longest
        // time, and both leave the error flag set.
        EXPECT_EQ(Failed(), each.least == each.most);
    }
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::IRON_DWARF_END));
}

TEST_F(BuiltScripts, TheComboRecordIsSpokenInFull) {
    // A number with a zero in the middle, which must not be dropped when the digits are written
    // out.
    PlayerLib::SetPrm(GAME::SAVEPRM_COMBO, 105);
    EXPECT_TRUE(Has(Run(Cmd::OPEN, Cmd::COMBO, Cmd::CLOSE), u"記録は１０５です。"));
}

TEST_F(BuiltScripts, TheCoinKingGivesEveryRewardThatIsDue) {
    struct Visit {
        int carried;
        int rewards;  // given so far
        bool tellsCount;
        std::u16string_view closing;
    };
    constexpr int REWARDS[] = {122, 43, 108, 222, 37, 129, 80, 104};
    // The king adds up what he is brought: 1, 4, 4, 23, 26 and 29 coins. The first reward is due
    // at 3 and the eighth at 24, so the visit with 19 coins pays out six at once.
    for (const Visit& visit : {Visit{1, 0, false, u"３枚になれば”火花の魔石”"},
                               {3, 1, true, u"６枚になれば”鷹の短剣”"},
                               {0, 1, true, u"６枚になれば"},
                               {19, 7, true, u"２４枚になれば"},
                               {3, 8, false, u"満足"},
                               {3, 8, false, u"満足"}}) {
        ItemLib::Set(Item::COIN, visit.carried);
        const std::u16string said = Run(Cmd::OPEN, Cmd::COIN, Cmd::CLOSE);
        for (int reward = 0; reward < 8; ++reward) {
            // Exactly one of each reward is held after each visit, so none is given again later.
            EXPECT_EQ(ItemLib::GetCount(REWARDS[reward]), reward < visit.rewards ? 1 : 0);
        }
        EXPECT_EQ(Has(said, u"預かった"), visit.tellsCount);
        EXPECT_TRUE(Has(said, visit.closing));
        EXPECT_EQ(ItemLib::GetCount(Item::COIN), 0);
    }
    EXPECT_EQ(PlayerLib::GetCoin(), 29);
    EXPECT_EQ(PlayerLib::GetSaveData().m_strTweet, u"小さなコインを全て集めたよ");
}

}  // namespace
