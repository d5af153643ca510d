/*
 * Checks that a game survives being written to the store and read back, and that damage or a
 * failed write does not cost the player a good copy. Saving turns the slot into 6-bit units, then
 * into text with a checksum, stored under a main or a backup name; loading goes the other way and
 * falls back to the backup. The tests step in at each stage: Text reaches the stored string, Forge
 * the units, and the game's own calls the slot. Restart drops the state in memory, so what is seen
 * afterwards came from the store.
 */
#include <filesystem>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "base/UTF8.h"
#include "battle/DefEnemy.h"
#include "data/EventFlag.h"
#include "data/MagaList.h"
#include "data/PointTable.h"
#include "data/QSaveTable.h"
#include "data/Stat.h"
#include "data/WorldData.h"
#include "platform/FileStore.h"
#include "player/CConfigData.h"
#include "player/PlayerTest.h"
#include "support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string MAIN = "_morvel_brisolde_0_";
const std::string BACKUP = "_morvel_brisolde_0__bak";
const std::string SETTINGS = "_config_morvel_brisolde_";

// Where things are in a slot's units.
constexpr int PRMS = 6;
// Each member takes 153 units, so the 12 places fill 162 to 1997. Inside a place, two header units
// are followed by the kind (2 units), position (1), limit mode (1) and level (2).
constexpr int MEMBERS = 162;
constexpr int ITEMS = 1998;
constexpr int FLAGS = 2478;

// A number spread over width units, lowest six bits first: 500 in four units is 52, 7, 0, 0, since
// 500 = 7 * 64 + 52.
struct Field {
    int at = 0;
    int width = 0;
    int value = 0;
};

// Parameters take four units each, so the one with index 1 starts at unit 10.
constexpr Field Prm(int index, int value) {
    return {PRMS + 4 * index, 4, value};
}

constexpr int SEWER = 1;  // any map but the world

class Saving : public PlayerTest {
protected:
    std::string& Text(const std::string& name) { return store.objects[name]["savedata"]; }
    std::vector<int> Units(const std::string& name) { return CBaseSave::StringToData(Text(name)).value().units; }

    // Alters the main copy and gives it a correct sum.
    void Forge(const std::vector<Field>& fields) {
        std::vector<int> units = Units(MAIN);
        for (const Field& field : fields) {
            for (int i = 0; i < field.width; ++i) units[field.at + i] = (field.value >> (6 * i)) & 63;
        }
        // The sum is made anew, so that a refusal afterwards comes from a range check and not from
        // the checksum.
        Text(MAIN) = CBaseSave::DataToString(units, 1);
    }

    // A backup with 100 gold and a main copy with 500.
    static void SaveBothCopies() {
        GameLib::Save(true);
        PlayerLib::AddGold(400);
        GameLib::Save();
    }

    // Fills the slot with extreme and uneven values, in an order that matters: jewels go in before
    // the abilities are listed, because they offer some of them, and equipment goes on before the
    // HP is set, because it can change the maximum.
    static void PlayToTheEnd() {
        for (const int kind : {Kind::Varuna, Kind::Kamachi, Kind::Mana, Kind::Sylphy, Kind::Hebina, Kind::Fuguchiri,
                               Kind::Dangomu, Kind::Kaguya, Kind::Sarumin, Kind::Uniko, Kind::LordSuika}) {
            Join(kind);
        }
        for (CPObj_Mons& member : Slot().m_aMons) {
            member.AddExp(GAME::PRM_MAX_EXP);
            for (int jewel = 0; jewel < GAME::MAX_MAGA_COUNT; ++jewel) {
                if (ItemLib::IsCanEquip(member, GAME::ITEMNO_MAGA_START + jewel)) member.SetMaga(jewel);
            }
            for (const int ability : MagaList::Create(member, MagaList::UNMASTERED_)) Teach(member, ability);
            member.AddAP(GAME::PRM_MAX_AP);
            member.SetEquip(GAME::EQ_RING, Item::VITALITY_RING);
            member.SetEquip(GAME::EQ_ACCESSORY, Item::SAGE_STONE_PLUS);
            member.SetHP(member.GetMaxHP() - 1);
            member.ChangeLimit();
        }
        for (int item = 1; item < GAME::MAX_ITEM; ++item) ItemLib::Set(item, GAME::MAX_ITEM_IND - item % 100);
        // Sets 0, 1, 3, 4, 6, 7 and so on but leaves out 2, 5, 8, so that set and clear flags mix.
        for (int flag = 0; flag < GAME::MAX_SAVE_FLAG; flag += 1 + flag % 3) PlayerLib::SetFlag(flag);
        PlayerLib::AddGold(GAME::MAX_GOLD);
        PlayerLib::UseEnemySkill(Stat::COUNT - 1);
        PlayerLib::SetPos(230);
        PlayerLib::SetPrm(GAME::SAVEPRM_BATTLE_COUNT, Def::SAVESIZE_DWORD);
        Slot().m_nPlayTime = GAME::MAX_PLAY_TIME;
        Slot().m_timTweet.Start(3600);
        GameLib::SetTweetMessage(std::u16string(60, u'！'));
    }
};

TEST_F(Saving, ALateGameSurvivesTheRoundTrip) {
    PlayToTheEnd();
    GameLib::QuickSave(GAME::LABEL_CRYSTAL, Def::SAVESIZE_DWORD, 1);
    // That is 3092 units and the nine extra characters of the text form.
    ASSERT_EQ(Text(MAIN).size(), 3101U);
    const CUserData before = Slot();
    const std::vector<int> written = Units(MAIN);

    Restart();
    ASSERT_TRUE(Slot().IsExistSaveData());
    EXPECT_FALSE(Slot().IsBackup());
    EXPECT_FALSE(GameLib::IsExistSaveData(1));
    EXPECT_EQ(Slot().m_asumPrm, before.m_asumPrm);
    EXPECT_EQ(Slot().m_strTweet, std::u16string(50, u'！'));
    for (int place = 0; place < GAME::MAX_SAVE_MONS; ++place) {
        const auto derived = [](const CPObj_Mons& m) {
            return std::tuple(m.GetHP(), m.GetMaxHP(), m.GetStr(), m.GetDef(), m.GetAgi(), m.GetAbility().CreateList());
        };
        EXPECT_EQ(derived(Slot().GetMons(place)), derived(before.GetMons(place))) << place;
    }
    // StatusSave keeps the quick-save point, which Save would clear, so the units can match to the
    // last one.
    GameLib::StatusSave();
    EXPECT_EQ(Units(MAIN), written);
}

// Every slot on every disk holds its empty places in this form, so it can never change.
TEST_F(Saving, AnEmptyPlaceIsWrittenAsKindZeroAtPositionZero) {
    GameLib::Save();
    const std::vector<int> units = Units(MAIN);
    ASSERT_EQ(units.size(), 3092U);
    for (int place = 1; place < GAME::MAX_SAVE_MONS; ++place) {
        const auto kindToLevel = units.begin() + MEMBERS + 153 * place + 2;
        EXPECT_THAT(std::vector(kindToLevel, kindToLevel + 6), ElementsAre(0, 0, 0, 0, 0, 0)) << place;
    }
}

// The range test guards writing too, so a bound drawn too tightly would cost the player every save at that place.
TEST_F(Saving, NoPlaceOrEncounterOfTheGameIsRefused) {
    const auto comesBack = [] {
        const auto written = Slot().m_asumPrm;
        return Slot().SaveCookie() && Slot().LoadCookie() && Slot().m_asumPrm == written;
    };
    for (int map = 1; map < WorldData::MAP_COUNT; ++map) {
        const WorldData::Map& floor = WorldData::Maps()[map];
        PlayerLib::SetPrm(GAME::SAVEPRM_MAP, map);
        // The far corner is the highest square that the range test has to accept.
        PlayerLib::SetDungeonPos(floor.width - 1, floor.height - 1, GAME::FIELDMOVE_LEFT);
        PlayerLib::SetReturnPos(GAME::RETPOS_CRYSTAL, map, floor.width - 1, floor.height - 1);
        ASSERT_TRUE(comesBack()) << "map " << map;
    }
    for (const ItemLib::Warp& warp : ItemLib::WARP_FLAG) {
        PlayerLib::SetReturnPos(GAME::RETPOS_NORMAL, warp.map, warp.map == 0 ? warp.point : warp.x, warp.y);
        ASSERT_TRUE(comesBack()) << "warp " << warp.flag;
    }

    int encounters = 0;
    const auto meet = [&](int map, int point) {
        Sys().m_nEncount = 1;
        const int battle = DefEnemy::Get(map, point);
        if (battle == -1) return;
        ++encounters;
        // GetBG is not told the place, so it has to follow the Get it belongs to.
        PlayerLib::SetSaveBattle(battle, DefEnemy::GetBG());
        EXPECT_TRUE(comesBack()) << "battle " << battle;
    };
    for (int map = 1; map < WorldData::MAP_COUNT; ++map) meet(map, 0);
    for (int point = 0; point < PointTable::POINT_COUNT; ++point) meet(GAME::MAPNO_WORLDMAP, point);
    // Without this the test would pass even if no place had a battle.
    EXPECT_GT(encounters, 100);
}

TEST_F(Saving, APlaceThatAGuestHasLeftLoadsAndTakesItsOwner) {
    Join(Kind::Mayor).AddExp(120);
    Slot().DelParty(Kind::Mayor);
    Slot().HealAll();
    GameLib::Save();
    Restart();
    ASSERT_TRUE(Slot().IsExistSaveData());

    const CPObj_Mons& knight = Join(Kind::Varuna);
    // The mayor and Varuna share a place. Leaving set its level back to 1 but kept the 120
    // experience, so the two disagree here until experience is added again.
    EXPECT_EQ(std::tuple(knight.GetLV(), knight.GetExp(), knight.GetHP()), std::tuple(1, 120, 190));
    EXPECT_EQ(knight.GetAbility().GetCount(), 0);
}

TEST_F(Saving, ASlotOfVersion26StillLoads) {
    const TempFolder folder;
    // FileStore finds a record under its name plus .sav, so the file is copied to the name of the
    // main copy.
    std::filesystem::copy_file(TESTS_DIR "/player/saves/version26.sav", folder / (MAIN + ".sav"));
    std::string reason;
    store.objects[MAIN] = platform::FileStore::Open(folder.Path(), reason)->Read(MAIN).values;
    const std::vector<int> original = Units(MAIN);
    Restart();

    ASSERT_TRUE(Slot().IsExistSaveData());
    // This is 12:34:56 in seconds, 43200 + 2040 + 56.
    EXPECT_EQ(PlayerLib::GetPlayTime(), 45296);
    EXPECT_EQ(PlayerLib::GetGold(), 123456);
    EXPECT_EQ(PlayerLib::GetPos(), 176);
    EXPECT_EQ(PlayerLib::GetEnemySkillName(), u"ほねっと");
    EXPECT_EQ(Heroine().GetName(), u"ペルカ");
    EXPECT_EQ(Heroine().GetLV(), 52);
    EXPECT_EQ(Heroine().GetHP(), 3000);
    EXPECT_EQ(ItemTable::GetName(Heroine().GetEquip(GAME::EQ_WEAPON)), u"炎竜の杖");
    EXPECT_THAT(MagaList::Create(Heroine(), MagaList::MASTERED_),
                ElementsAre(Ability::FIRE_RESIST, Ability::DOLE_1, Ability::LIMIT));
    EXPECT_EQ(PlayerLib::BtlChrToBtlPos(Stat::Sarumin), 21);
    EXPECT_EQ(ItemLib::GetCount(Item::STAR_TEAR), 12);
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::SHIP));
    EXPECT_TRUE(Slot().IsClear());
    EXPECT_FALSE(Slot().IsFullClear());
    EXPECT_EQ(Slot().m_strTweet, u"今日は「炎竜の杖」を合成したよ。");

    GameLib::Save();
    // Nothing was changed after loading, so writing the slot must give back the same units; a
    // shift in the layout would show here.
    EXPECT_EQ(Units(MAIN), original);
}

TEST_F(Saving, ADamagedMainCopyFallsBackToTheBackup) {
    SaveBothCopies();
    Text(MAIN).pop_back();
    const std::string damaged = Text(MAIN);

    Restart();
    EXPECT_TRUE(Slot().IsBackup());
    EXPECT_EQ(PlayerLib::GetGold(), 100);

    GameLib::Save();
    EXPECT_FALSE(Slot().IsBackup());
    ASSERT_EQ(store.damaged.size(), 1U);
    // The save had to put the damaged text aside before it stored a good record under the same
    // name.
    EXPECT_EQ(store.damaged.find(MAIN)->second.at("savedata"), damaged);
    ASSERT_TRUE(GameLib::Load());
    EXPECT_FALSE(Slot().IsBackup());
}

TEST_F(Saving, AValueOutOfRangeIsDamageWhateverTheSum) {
    const WorldData::Map& size = WorldData::Maps()[SEWER];
    // Several values are just one past their limit, such as a count of 100, or size.width, since
    // squares count from 0. Squares and quick-save offsets come with a second field because their
    // limit depends on the map or the ID.
    const std::vector<std::pair<const char*, std::vector<Field>>> cases{
        {"old version", {{0, 1, 25}}},
        {"member header", {{MEMBERS + 153, 2, 1235}}},
        {"flag header", {{FLAGS, 2, 0}}},
        {"kind", {{MEMBERS + 2, 2, Kind::COUNT}}},
        {"kind of an empty place", {{MEMBERS + 153 + 2, 2, 4095}}},
        {"a monster as the heroine", {{MEMBERS + 2, 2, Kind::Puyo}}},
        {"position", {{MEMBERS + 4, 1, 9}}},
        {"limit mode", {{MEMBERS + 5, 1, 3}}},
        {"level", {{MEMBERS + 6, 2, 100}}},
        {"no heroine", {{MEMBERS + 6, 2, 0}}},
        {"equipment", {{MEMBERS + 31, 2, GAME::MAX_ITEM}}},
        {"ability", {{MEMBERS + 151, 2, AbiTable::COUNT}}},
        {"count", {{ITEMS + 2, 2, 100}}},
        {"map", {Prm(GAME::SAVEPRM_MAP, WorldData::MAP_COUNT)}},
        {"point", {Prm(GAME::SAVEPRM_RETPOS, 231)}},
        {"square", {Prm(GAME::SAVEPRM_MAP, SEWER), Prm(GAME::SAVEPRM_FXPOS, size.width)}},
        {"crystal square", {Prm(GAME::SAVEPRM_CRYSMAP, SEWER), Prm(GAME::SAVEPRM_CRYSYSQU, size.height)}},
        {"facing", {Prm(GAME::SAVEPRM_FVECT, 4)}},
        {"music", {Prm(GAME::SAVEPRM_BGM, Def::MAX_SE_LIST)}},
        {"enemy skill", {Prm(GAME::SAVEPRM_MIMIC, Stat::COUNT)}},
        {"quick-save offset", {Prm(GAME::SAVEPRM_QUICKID, QSaveTable::LOT_), Prm(GAME::SAVEPRM_QUICKOFFS, 2)}},
        {"quick-save ID", {Prm(GAME::SAVEPRM_QUICKID, QSaveTable::QS_ - 1), Prm(GAME::SAVEPRM_QUICKOFFS, 1)}},
    };
    SaveBothCopies();
    const std::string good = Text(MAIN);
    for (const auto& [name, fields] : cases) {
        // Each case starts from the good text, or the damage of earlier cases would add up.
        Text(MAIN) = good;
        Forge(fields);
        ASSERT_TRUE(GameLib::Load()) << name;
        EXPECT_TRUE(Slot().IsBackup()) << name;
        EXPECT_EQ(PlayerLib::GetGold(), 100) << name;
    }
}

TEST_F(Saving, HarmlessOdditiesStillLoad) {
    SaveBothCopies();
    // A 27 in the first unit is a later version than 26 and is accepted, where 25 is refused.
    Forge({{0, 1, 27},
           Prm(GAME::SAVEPRM_FXPOS, 500),  // left over: she is on the world map
           Prm(GAME::SAVEPRM_BATTLENO, 18400),
           Prm(GAME::SAVEPRM_HISTORY, 99),
           {FLAGS + 2 + 399, 1, 63}});  // the skills of monsters that do not exist
    ASSERT_TRUE(GameLib::Load());
    EXPECT_EQ(PlayerLib::GetGold(), 500);
    EXPECT_FALSE(PlayerLib::IsEncountBattle());
    CSelObject skills;
    ItemLib::CreateESkillList(skills);
    EXPECT_THAT(Labels(skills), ElementsAre(0));
}

TEST_F(Saving, ANewGameKeepsBothCopiesThatFailedToLoad) {
    SaveBothCopies();
    // Place 3 is empty, yet its kind is still checked, and that alone spoils the main copy. The
    // backup is no record at all.
    Forge({{MEMBERS + 3 * 153 + 2, 2, 4095}});
    Text(BACKUP) = "?";
    const auto broken = store.objects;

    Restart();
    ASSERT_FALSE(Slot().IsExistSaveData());
    // Loading must leave the failed copies where they are; they are moved only when a new record
    // is about to replace them.
    EXPECT_EQ(store.objects, broken);

    GameLib::InitSaveData(0);
    Join(Kind::Peruka);
    GameLib::Save();
    EXPECT_THAT(store.damaged, testing::ElementsAreArray(broken));
    EXPECT_TRUE(GameLib::Load());
}

TEST_F(Saving, AFailingStoreLosesNothing) {
    Boot();
    PlayerLib::SetSaveFileNo(0);
    Join(Kind::Peruka);
    SaveBothCopies();
    const auto saved = store.objects;

    store.failing = true;
    PlayerLib::AddGold(1);
    testing::internal::CaptureStderr();
    GameLib::Save();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("the store is set to fail"));
    EXPECT_EQ(store.objects, saved);
    EXPECT_TRUE(WaitUntil([&] { return game->Shows(u"セーブに失敗しました。"); }, 10));
    EXPECT_TRUE(WaitUntil([&] { return !game->Shows(UTF8::SAVE_FAILED); }, 100));
    EXPECT_NE(DefLib::GetScenaID(), Def::SCENA_ERROR);

    store.failing = false;
    // The failed save left the slot marked as modified, so SaveModified writes it without a
    // further change. The 501 after the restart shows that it did.
    GameLib::SaveModified();
    EXPECT_FALSE(GameLib::GetSysFlag(Def::SYS_SAVE_MODIFIED));
    Restart();
    EXPECT_EQ(PlayerLib::GetGold(), 501);
}

TEST_F(Saving, ABadRecordNeverReplacesAGoodOne) {
    const std::vector<std::pair<std::u16string, void (*)()>> cases{
        {u"CBaseSave::_PushDW", [] { PlayerLib::AddGold(-101); }},
        {u"CBaseSave::_PushW", [] { ItemLib::Set(Item::MILK, 4096); }},
        {u"CBaseSave::_Push", [] { Heroine().m_nBtlPos = -1; }},
        {u"Save Error", [] { Slot().DelParty(Kind::Peruka); }},
        {u"", [] { PlayerLib::SetPos(231); }},  // fits its field, but would not load
    };
    GameLib::Save();
    const auto saved = store.objects;
    for (const auto& [stopMessage, spoil] : cases) {
        // Loads the good record again, which drops the spoiled value and the last stop message.
        Restart();
        spoil();
        GameLib::Save();
        EXPECT_EQ(Sys().m_strStopMessage, stopMessage);
        EXPECT_EQ(store.objects, saved);
    }
}

TEST_F(Saving, EachFormOfSaveResumesInOneWayOnly) {
    const auto reloaded = [] {
        // Reading back from the store keeps a value left in memory from passing for a saved one.
        GameLib::Load();
        return std::pair(PlayerLib::GetSaveBattleNo(), PlayerLib::GetQuickID());
    };
    GameLib::BattleSave(100, Def::IMG_BG_CAVE);
    EXPECT_EQ(reloaded(), std::pair(100, QSaveTable::NONE));
    GameLib::QuickSave(500, QSaveTable::LOT_, 1);
    EXPECT_EQ(reloaded(), std::pair(0, QSaveTable::LOT_));
    GameLib::StatusSave();
    EXPECT_EQ(reloaded(), std::pair(0, QSaveTable::LOT_));
    GameLib::Save();
    EXPECT_EQ(reloaded(), std::pair(0, QSaveTable::NONE));

    GameLib::QuickSave(500, 7, 1);
    EXPECT_EQ(Sys().m_strStopMessage, u"Quick Save:500,7");
    EXPECT_EQ(reloaded(), std::pair(0, QSaveTable::NONE));
}

TEST_F(Saving, OnlyAWonBossBattleSavesItsFlagAndResumePoint) {
    // These wait in Sys for the end of the battle. The first call below writes nothing and leaves
    // them there; the won battle uses them up, and the ID of -1 keeps them from being used twice.
    Sys().m_nBtlEndFlag = EventFlag::WOLF_BOS_1;
    Sys().m_nBtlEndQSaveLabel = 500;
    Sys().m_nBtlEndQSaveID = QSaveTable::LOT_;
    Sys().m_nBtlEndQSaveOffs = 1;
    GameLib::BattleQuickSave(false, true);
    EXPECT_TRUE(store.objects.empty());

    GameLib::BattleQuickSave(true);
    EXPECT_EQ(Sys().m_nBtlEndQSaveID, -1);
    Restart();
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::WOLF_BOS_1));
    EXPECT_EQ(PlayerLib::GetQuickLabel(), 500);
}

TEST_F(Saving, InMidStepAPlainSaveKeepsTheSettledSquare) {
    Boot();
    Join(Kind::Peruka);
    PlayerLib::SetMap(SEWER, 2, 2, GAME::FIELDMOVE_RIGHT);
    // Puts her halfway into the next square: the live position is 3 while 2 is the last settled
    // one. BattleSave stores the live one, and Save goes back to 2.
    PlayerLib::GetFieldPlayer()->m_nFieldXSqu = 3;
    GameLib::BattleSave(100, Def::IMG_BG_CAVE);
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_FXPOS), 3);
    GameLib::Save();
    ASSERT_TRUE(GameLib::Load());
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_FXPOS), 2);
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_FVECT), GAME::FIELDMOVE_RIGHT);
}

TEST_F(Saving, PlayTimeCountsWholeSecondsOfPlay) {
    Slot().StartPlayTime();
    // Taking 24 waits to the second, the save at 47 books one second and drops the other 23. The
    // next 23 complete nothing, and one more makes the second.
    game->Wait(47);
    GameLib::Save();
    game->Wait(23);
    EXPECT_EQ(PlayerLib::GetPlayTime(), 1);
    game->Wait(1);
    EXPECT_EQ(PlayerLib::GetPlayTime(), 2);

    Slot().m_nPlayTime = GAME::MAX_PLAY_TIME;
    EXPECT_EQ(PlayerLib::GetPlayTime(), GAME::MAX_PLAY_TIME);
    EXPECT_EQ(PlayerLib::GetDwarf(), -1);
}

TEST_F(Saving, SettingsComeBackAndBadOnesTakeTheirDefaults) {
    EXPECT_FALSE(store.objects.contains(SETTINGS));
    GameLib::SetSysVolume(7);
    GameLib::SetControl(2);
    GameLib::SetConfigFlag(GAME::CFG_MAC_KEY);
    Restart();
    // The 7 was held to the top volume, which is 4.
    EXPECT_EQ(GameLib::GetSysVolume(), 4);
    EXPECT_EQ(GameLib::GetControl(), 2);
    EXPECT_TRUE(GameLib::IsMacKeyboard());

    // Volume 5 and control 3 are out of range. Each falls back to its own default while the
    // shortcut flag is kept, whereas a slot with one such value is refused as a whole.
    Text(SETTINGS) = CBaseSave::DataToString(std::vector{5, 5, 3, GAME::CFG_SHORTCUT, 0, 0, 0}, 9);
    Restart();
    EXPECT_EQ(GameLib::GetSysVolume(), CConfigData::DEF_VOLUME);
    EXPECT_EQ(GameLib::GetControl(), 0);
    EXPECT_TRUE(GameLib::IsShortcut());
}

TEST_F(Saving, OnlyAPendingTweetCountsAndEarnsATicket) {
    PlayerLib::SetPrm(GAME::SAVEPRM_TWEET, 4);
    GameLib::SetTweetMessage(u"deed");
    GameLib::TweetMessage_Game();
    // No message is pending any more, so this call opens the browser without counting: 4 becomes 5
    // and not 6.
    GameLib::TweetMessage_Game();
    EXPECT_THAT(game->Host().browser.opened, ElementsAre(HasSubstr("%EF%BC%9Adeed%E3%80%80"),
                                                         HasSubstr("%E3%83%AB1%E3%81%A0")));  // ル1だ
    // There was no call to Save, so the count below must have been stored by TweetMessage_Game.
    Restart();
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_TWEET), 5);
    EXPECT_TRUE(PlayerLib::GetFlag(EventFlag::TWEET_5));
    EXPECT_FALSE(PlayerLib::GetFlag(EventFlag::TWEET_10));
    // Asking takes the ticket, so the second call finds none.
    EXPECT_TRUE(PlayerLib::IsTweetItem());
    EXPECT_FALSE(PlayerLib::IsTweetItem());
}

}  // namespace
