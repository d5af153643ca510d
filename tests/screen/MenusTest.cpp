// The field's menus, the shop, synthesis and the lottery, played by taps and judged by what was saved.
#include "MenuTest.h"
#include "app/DefLib.h"
#include "base/UTF8.h"
#include "data/Ability.h"
#include "data/CBtlPrm.h"
#include "data/QSaveTable.h"
#include "field/FieldLib.h"
#include "screen/CWin_Comp.h"
#include "screen/CWin_GetAP.h"
#include "screen/CWin_Heal.h"
#include "screen/CWin_Item.h"
#include "screen/CWin_ItemMenu.h"
#include "screen/CWin_LearnAbi.h"
#include "screen/CWin_Lot.h"
#include "screen/CWin_Setting.h"
#include "screen/CWin_UseMaga.h"
#include "screen/CWin_WorldMap.h"
#include "screen/CWin_Zukan.h"
#include "screen/WinLib.h"

namespace {

using ItemLib::GetCount;

constexpr int ENTER = KeyCodes::KEYCODE_ENTER;
constexpr int ESC = KeyCodes::KEYCODE_ESC;
constexpr int UP = KeyCodes::KEYCODE_UP;
constexpr int DOWN = KeyCodes::KEYCODE_DOWN;
// The shop scripts below pass this id, and GetQuickID must return it from the save after a trade.
constexpr int SHOP_ID = QSaveTable::QS_ + 7;

class Menus : public MenuTest {
protected:
    // Expects the party on the field and the item in the category on which the bag opens. A failed
    // assertion in a helper leaves only that helper, so the test itself goes on to its own checks.
    void Use(int item) {
        OpenMenu(CWin_MainMenu::BTN_ITEM);
        Pick(item);
        Push(*Sys().m_winItem, CWin_Item::BTN_OK);
    }
};

// Runs each test of the fixture once in each mode; SetUp passes the mode to Play.
INSTANTIATE_TEST_SUITE_P(EveryMode, Menus,
                         testing::Values(Def::EXECMODE_WEB, Def::EXECMODE_ANDROID, Def::EXECMODE_IPHONE));

TEST_P(Menus, HealingAndAPItemsAreSpentOneToATap) {
    CPObj_Mons& varuna = Join(Kind::Varuna);
    // Experience comes before the readings: the strawberry needs room for up to 99 points, and the
    // AP noted below must not include anything gained here.
    varuna.AddExp(100000);
    varuna.SetHP(1);
    const int ap = varuna.GetAP();
    ItemLib::Set(Item::STRAWBERRY, 1);
    ItemLib::Set(Item::AP_BAG_M, 3);

    Use(Item::STRAWBERRY);
    Push(*Sys().m_winHeal, CWin_Heal::BTN_LIST_START);  // Peruka is not hurt
    EXPECT_EQ(GetCount(Item::STRAWBERRY), 1);
    // The second tap finds no strawberry left, so the healing may count only once, between 75 and
    // 99 points.
    for (int tap = 0; tap < 2; ++tap) Push(*Sys().m_winHeal, CWin_Heal::BTN_LIST_START + 1);
    Push(*Sys().m_winHeal, CWin_Heal::BTN_CLOSE);

    Use(Item::AP_BAG_M);
    // Place 2 is beyond the party of two and must cost nothing. Two of the three bags are spent at
    // 30 AP each, which gives the 60 below and leaves one bag.
    for (const int place : {1, 1, 2}) Push(*Sys().m_winGetAP, CWin_GetAP::BTN_LIST_START + place);
    Key(ESC);
    EXPECT_TRUE(IsOnField());

    // Loading throws away what was not saved, so the checks judge the save and not the memory. The
    // reference to Varuna is used across it and relies on the party's objects staying in place.
    Reload();
    EXPECT_GE(varuna.GetHP(), 1 + 75);
    EXPECT_LE(varuna.GetHP(), 1 + 99);
    EXPECT_EQ(varuna.GetAP(), ap + 60);
    EXPECT_EQ(GetCount(Item::STRAWBERRY), 0);
    EXPECT_EQ(GetCount(Item::AP_BAG_M), 1);
}

TEST_P(Menus, EveryControlLayoutReachesTheMenusAndSavesWhatTheyDo) {
    ItemLib::Set(Item::STRAWBERRY, 3);
    // Each round heals one wounded member, taps the face once and visits the help pages, so three
    // rounds use up the three strawberries.
    for (const int layout : {2, 1, 0}) {
        SCOPED_TRACE(layout);
        GameLib::SetControl(layout);
        WinLib::UpdateMainMenu();
        Peruka().SetHP(1);
        Use(Item::STRAWBERRY);
        Push(*Sys().m_winHeal, CWin_Heal::BTN_LIST_START);
        Key(ESC);
        OpenStatus();
        Push(Status(), CWin_Status::BTN_LIMIT);
        Push(Status(), CWin_Status::BTN_CLOSE);
        OpenMenu(CWin_MainMenu::BTN_SYSTEM);
        Choose(1);
        Key(ESC);
        ASSERT_TRUE(IsOnField());
        Reload();
        EXPECT_GT(Peruka().GetHP(), 1);
    }
    EXPECT_EQ(GetCount(Item::STRAWBERRY), 0);
    // The mode starts at NORMAL and a tap changes it, so being back after three taps means a cycle
    // of three modes and not a plain switch.
    EXPECT_EQ(Peruka().m_nLimitMode, GAME::LMTMODE_NORMAL) << "three taps on the face, one in each layout";
}

TEST_P(Menus, OneCharmReplacesTheOther) {
    ItemLib::Set(Item::LURE_CHARM, 2);
    // The stealth charm is already at work when the other one is used, and this must neither block
    // the use nor cost more than one charm.
    PlayerLib::StartShinobi();
    Use(Item::LURE_CHARM);
    EXPECT_TRUE(IsOnField());
    EXPECT_TRUE(PlayerLib::IsTekiyose());
    EXPECT_EQ(GetCount(Item::LURE_CHARM), 1);
}

TEST_P(Menus, CategoriesSortTheBagAndOnlyUsableItemsOfferOK) {
    ItemLib::Set(Item::STEALTH_CHARM, 2);
    ItemLib::Set(Item::BRONZE_STAFF, 1);
    OpenMenu(CWin_MainMenu::BTN_ITEM);
    Push(*Sys().m_winItemMenu, CWin_ItemMenu::BTN_WEAPON);
    // The charms are in the bag too, but the weapon category must leave them out.
    ASSERT_EQ(List().GetCount(), 1);
    Pick(Item::BRONZE_STAFF);
    // A staff cannot be used from the bag: ENTER leaves the hint about equipping on the screen.
    Key(ENTER);
    EXPECT_TRUE(game->Shows(UTF8::ITEMUSE_EQUIP));
    Key(ESC);
    CloseList();
    ASSERT_TRUE(IsOnField());

    Use(Item::STEALTH_CHARM);  // the menu opens on the first category again
    EXPECT_TRUE(IsOnField());
    EXPECT_TRUE(PlayerLib::IsShinobi());
    EXPECT_EQ(GetCount(Item::STEALTH_CHARM), 1);
}

TEST_P(Menus, TheWarpStoneMovesThePartyAndTheDictionaryChoosesASkill) {
    ItemLib::Set(Item::WARP_STONE, 1);
    ItemLib::Set(Item::MEMORY_BOOK, 1);
    PlayerLib::SetEnemySkill(35);
    // Places are listed only once their flag is set, so a row in the list is not an index into the
    // table.
    PlayerLib::SetFlag(ItemLib::WARP_FLAG[2].flag);

    Use(Item::MEMORY_BOOK);
    Choose(1);
    Use(Item::WARP_STONE);
    Choose(1);  // the second row listed is the third of the table
    // The move takes some frames, so the save is read only after the scene has arrived at the
    // point and asks about entering.
    ASSERT_TRUE(WaitForMode(Scene::MODE_FIELD_CONFIRM));

    Reload();
    EXPECT_EQ(PlayerLib::GetEnemySkill(), 35);
    EXPECT_EQ(PlayerLib::GetPos(), ItemLib::WARP_FLAG[2].point);
    // Neither item is used up: one of each makes two.
    EXPECT_EQ(GetCount(Item::WARP_STONE) + GetCount(Item::MEMORY_BOOK), 2);
}

TEST_P(Menus, TheWarpStoneReachesTheCrystalAndTheMapOnlyLooks) {
    const ItemLib::Warp& place = ItemLib::WARP_FLAG[3];  // a square in a town
    // The crystal's position is set to a known square, and no warp flag is set, so the first row
    // is the return to the crystal.
    PlayerLib::SetReturnPos(GAME::RETPOS_CRYSTAL, place.map, place.x, place.y);
    ItemLib::Set(Item::WARP_STONE, 1);
    ItemLib::Set(Item::WORLDMAP, 1);
    Use(Item::WORLDMAP);
    // Using the map opens it and leaves the party where it is; ESC must bring back the field
    // before the stone can be used.
    EXPECT_FALSE(WinLib::IsCloseWorld());
    Key(ESC);
    Use(Item::WARP_STONE);
    Choose(0);
    ASSERT_TRUE(WaitUntil(IsOnField, SETTLE));
    Reload();
    EXPECT_EQ(PlayerLib::GetMap(), place.map);
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_FXPOS), place.x);
    EXPECT_EQ(PlayerLib::GetPrm(GAME::SAVEPRM_FYPOS), place.y);
}

TEST_P(Menus, TheMapMovesTheViewByADragAndWhenZoomedByATap) {
    constexpr int MAP_X = 18;  // the picture's corner on the screen
    constexpr int MAP_Y = 22;
    const auto view = [] { return std::pair(FieldLib::GetScrollX(), FieldLib::GetScrollY()); };
    // Takes positions within the picture. The two frames after the press let it register at the
    // starting point before the pointer jumps to the end.
    const auto drag = [this](int fromX, int fromY, int toX, int toY) {
        game->Move(MAP_X + fromX, MAP_Y + fromY);
        game->Press();
        game->Wait(2);
        game->Move(MAP_X + toX, MAP_Y + toY);
        game->Release();
        game->Wait(SETTLE);
    };
    ItemLib::Set(Item::WORLDMAP, 1);
    Use(Item::WORLDMAP);

    // The view follows the point where the finger ends. Both drags end at y 100 and so agree on
    // 174 for the vertical part: 174 * 8 - 16 = 1376. The horizontal part of the second is 150 * 8
    // - 12 = 1188.
    drag(50, 50, 400, 100);  // off the picture's right edge
    EXPECT_EQ(view(), std::pair(603 * 8 - 12.0, 174 * 8 - 16.0));
    drag(50, 50, 100, 100);
    EXPECT_EQ(view(), std::pair(1188.0, 1376.0));

    Push(*Sys().m_winWorld, CWin_WorldMap::BTN_ZOOM);  // opens at (247, 244)
    // On the zoomed map a drag shifts the picture and leaves the view alone; the tap that follows
    // is what moves it.
    drag(200, 200, 153, 156);
    EXPECT_EQ(view(), std::pair(1188.0, 1376.0));
    Tap(MAP_X + 106, MAP_Y + 65);
    EXPECT_EQ(view(), std::pair(150 * 8 - 12.0, 150 * 8 - 16.0));
    Push(*Sys().m_winWorld, CWin_WorldMap::BTN_CLOSE);
    EXPECT_TRUE(IsOnField());
}

TEST_P(Menus, EquipmentIsSwappedWithTheBagUnlessThatIsFull) {
    Peruka().SetEquip(GAME::EQ_WEAPON, Item::WOOD_STAFF);
    // The bag is one short of the 99 it can hold of the worn staff and full of the other. The swap
    // gives one and takes one, so the counts trade places: 98 and 99 become 99 and 98.
    ItemLib::Set(Item::WOOD_STAFF, 98);
    ItemLib::Set(Item::BRONZE_STAFF, 99);
    const auto change = [this](int choice) {
        Push(Status(), CWin_Status::BTN_WEAPON);
        Pick(choice);
    };
    OpenStatus();
    change(Item::BRONZE_STAFF);
    EXPECT_TRUE(game->Shows(ItemTable::GetName(Item::BRONZE_STAFF)));
    Reload();
    EXPECT_EQ(Peruka().GetEquip(GAME::EQ_WEAPON), Item::BRONZE_STAFF);
    EXPECT_EQ(GetCount(Item::WOOD_STAFF), 99);
    EXPECT_EQ(GetCount(Item::BRONZE_STAFF), 98);

    // With 99 in the bag again there is no room for the staff in her hand, so taking it off is
    // refused and it stays equipped.
    ItemLib::Add(Item::BRONZE_STAFF, 1);
    change(GAME::ITEMNO_OFF);
    EXPECT_TRUE(game->Shows(UTF8::EQUIP_FULL[0]));
    EXPECT_EQ(Peruka().GetEquip(GAME::EQ_WEAPON), Item::BRONZE_STAFF);
    Key(ESC);

    // An empty bag has room, and the staff taken off becomes the only one in it.
    ItemLib::Set(Item::BRONZE_STAFF, 0);
    change(GAME::ITEMNO_OFF);
    Push(Status(), CWin_Status::BTN_CLOSE);
    EXPECT_TRUE(IsOnField());
    Reload();
    EXPECT_EQ(Peruka().GetEquip(GAME::EQ_WEAPON), GAME::ITEMNO_NONE);
    EXPECT_EQ(GetCount(Item::BRONZE_STAFF), 1);
}

TEST_P(Menus, AJewelUnlocksAbilitiesThatAPBuy) {
    constexpr int JEWEL = GAME::ITEMNO_MAGA_START;
    ItemLib::Set(JEWEL, 2);
    // One AP short of the price, so the first attempt must fail. The 4 added later make the price
    // plus 3, and 3 are left after the purchase.
    Peruka().m_sumAP = AbiTable::GetAP(Ability::HP_UP_1) - 1;
    OpenStatus();
    Push(Status(), CWin_Status::BTN_CH_MAGA);
    Push(Status(), CWin_Status::BTN_L_MAGA);
    Pick(JEWEL);
    Push(*Sys().m_winUseMaga, CWin_UseMaga::BTN_OK);
    // The ability is offered with its price as soon as the jewel is set, and this label goes away
    // once it has been learnt.
    EXPECT_TRUE(game->Shows(AbiTable::GetNameAP(Ability::HP_UP_1)));

    Push(Status(), CWin_Status::BTN_L_ABI);
    Pick(Ability::HP_UP_1);
    Key(ENTER);
    EXPECT_TRUE(game->Shows(UTF8::LABI_LACK));
    Key(ESC);
    Peruka().AddAP(4);
    Pick(Ability::HP_UP_1);
    Push(*Sys().m_winLearnAbi, CWin_LearnAbi::BTN_OK);
    EXPECT_FALSE(game->Shows(AbiTable::GetNameAP(Ability::HP_UP_1)));
    Push(Status(), CWin_Status::BTN_CLOSE);
    EXPECT_TRUE(IsOnField());

    Reload();
    EXPECT_EQ(GetCount(JEWEL), 1);
    EXPECT_TRUE(Peruka().GetMaga(0));
    EXPECT_TRUE(Peruka().GetAbility().IsExist(Ability::HP_UP_1));
    EXPECT_EQ(Peruka().GetAP(), 3);
}

TEST_P(Menus, TheCarouselWrapsBothWaysAndTheFaceSwitchesTheLimit) {
    CPObj_Mons& varuna = Join(Kind::Varuna);
    CPObj_Mons& mana = Join(Kind::Mana);
    OpenStatus();
    // The party stands in the order Peruka, Varuna, Mana. Up from the first wraps to the last, and
    // down from the last wraps to the first.
    Key(UP);
    EXPECT_EQ(Status().GetWork(), &mana);
    Key(DOWN);
    EXPECT_EQ(Status().GetWork(), &Peruka());

    // Down by two icons, backwards past the first, and held still so that the strip does not run on.
    game->Move(730, 40);
    game->Press();
    // The pointer goes from 40 to 256 in steps of 24: two icons of 96 and one step more. Two
    // places backwards from Peruka pass Mana and end at Varuna.
    for (int y = 40; y <= 40 + 2 * 96 + 24; y += 24) game->Move(730, y);
    game->Wait(SETTLE);
    game->Release();
    game->Wait(SETTLE);
    ASSERT_EQ(Status().GetWork(), &varuna);
    EXPECT_TRUE(game->Shows(u"素早さ＋1")) << "her dagger's second bonus keeps its number";

    Push(Status(), CWin_Status::BTN_HELP);
    Push(Status(), CWin_Status::BTN_LIMIT);  // this tap only takes the help away
    Push(Status(), CWin_Status::BTN_LIMIT);
    EXPECT_TRUE(game->Shows(UTF8::LIMIT_OFF));
    Reload();
    EXPECT_EQ(varuna.m_nLimitMode, GAME::LMTMODE_OFF);
    // The tap switches only the member on show, not the leader.
    EXPECT_EQ(Peruka().m_nLimitMode, GAME::LMTMODE_NORMAL);
}

TEST_P(Menus, TheEncyclopediaOpensEmptyAndThenListsOnlyMonsters) {
    const auto open = [this] {
        OpenMenu(CWin_MainMenu::BTN_STATUS);
        Choose(2);
    };
    // A flag outside the range of monsters must not make an entry, and paging through an empty
    // book must do no harm.
    PlayerLib::SetFlag(GAME::FLAG_MONSTER_END);  // beyond the last monster
    open();
    for (const int button : {CWin_Zukan::BTN_LEFT, CWin_Zukan::BTN_RIGHT}) Push(*Sys().m_winZukan, button);
    EXPECT_FALSE(game->Shows(u"LV "));
    Push(*Sys().m_winZukan, CWin_Zukan::BTN_CLOSE);
    ASSERT_TRUE(IsOnField());

    const CBtlPrm::Row& first = CBtlPrm::DATA_TABLE[GAME::BTLPRM_ZUKAN_START + 1];
    const CBtlPrm::Row& last = CBtlPrm::DATA_TABLE[GAME::BTLPRM_ZUKAN_START + 5];
    // Set in falling order to show that the book sorts by number: 1 comes first and 5 last, and
    // paging left from the first wraps round to the last.
    for (const int monster : {5, 3, 1}) PlayerLib::SetFlag(GAME::FLAG_MONSTER_START + monster);
    // The item that a monster carries is named only if its own flag is set, here for monster 5 and
    // not for monster 1.
    PlayerLib::SetFlag(GAME::FLAG_ZITEM_START + 5);
    open();
    EXPECT_TRUE(game->Shows(first.name));
    EXPECT_FALSE(game->Shows(ItemTable::GetName(first.item1)));
    Push(*Sys().m_winZukan, CWin_Zukan::BTN_LEFT);
    EXPECT_TRUE(game->Shows(last.name));
    EXPECT_TRUE(game->Shows(ItemTable::GetName(last.item1)));
    Key(KeyCodes::KEYCODE_RIGHT);
    EXPECT_TRUE(game->Shows(first.name));
}

TEST_P(Menus, TheSystemMenuAsksBeforeItSavesAndLeaves) {
    // This gold is only in memory until the menu saves, so finding it after the reload proves that
    // leaving for the title saved the game.
    PlayerLib::AddGold(123);
    const int gold = PlayerLib::GetGold();
    OpenMenu(CWin_MainMenu::BTN_SYSTEM);
    Choose(1);
    Key(ESC);  // the help pages
    ASSERT_TRUE(IsOnField());

    OpenMenu(CWin_MainMenu::BTN_SYSTEM);
    Choose(2);
    // The button is hidden while the question is open. ESC declines and returns to the same menu,
    // so the row can be chosen again without opening it anew.
    EXPECT_FALSE(Sys().m_bTwitterButton);
    Key(ESC);
    EXPECT_TRUE(Sys().m_bTwitterButton);
    Choose(2);
    Key(ENTER);
    EXPECT_EQ(DefLib::GetScenaID(), Def::SCENA_TITLE);
    Reload();
    EXPECT_EQ(PlayerLib::GetGold(), gold);
}

TEST_P(Menus, ATweetAboutAFindEarnsATicketBackOnTheField) {
    GameLib::SetTweet_Comp(Item::WORLDMAP);
    OpenMenu(CWin_MainMenu::BTN_SYSTEM);
    Tap(Def::TWITTER_XPOS + 40, Def::TWITTER_YPOS + 40);
    // The tweet leaves the menu open, and the ticket is not announced until the windows opened
    // here are closed and the field is back.
    Choose(0);
    Push(*Sys().m_winSetting, CWin_Setting::BTN_CONTROL);
    EXPECT_FALSE(WinLib::IsCloseCtrl());
    Key(ENTER);
    EXPECT_TRUE(game->Shows(UTF8::GET_ITEM));
    Tap(400, 240);
    EXPECT_TRUE(IsOnField());
    EXPECT_EQ(GetCount(Item::TICKET), 1);
}

TEST_P(Menus, AShopSellsWhatTheGoldCoversAndBuysAtHalfPrice) {
    PlayerLib::SubGold(PlayerLib::GetGold());
    // At 30 apiece, 70 gold covers two strawberries. The amount starts at one, so two taps up ask
    // for three at 90 and are refused; one tap down makes it 60 and leaves 10.
    PlayerLib::AddGold(70);
    ItemLib::Set(Item::STRAWBERRY, 0);
    ItemLib::Set(Item::APPLE, 2);
    Visit(Cmd::SHOP, 0, Item::ORANGE, Item::STRAWBERRY, SHOP_ID);

    Choose(0);
    Pick(Item::STRAWBERRY);
    for (int tap = 0; tap < 2; ++tap) Push(*Sys().m_winItem, CWin_Item::BTN_UP);
    Key(ENTER);
    EXPECT_TRUE(game->Shows(UTF8::ITEMACT_LACK));
    Push(*Sys().m_winItem, CWin_Item::BTN_DOWN);
    Push(*Sys().m_winItem, CWin_Item::BTN_OK);
    Reload();
    EXPECT_EQ(PlayerLib::GetGold(), 70 - 2 * 30);
    EXPECT_EQ(GetCount(Item::STRAWBERRY), 2);
    EXPECT_EQ(PlayerLib::GetQuickID(), SHOP_ID);
    // The bag is full of oranges, so neither OK nor ENTER may complete the purchase, and the shop
    // stays at the question of how many.
    ItemLib::Set(Item::ORANGE, GAME::MAX_ITEM_IND);
    Pick(Item::ORANGE);
    Push(*Sys().m_winItem, CWin_Item::BTN_OK);
    Key(ENTER);
    EXPECT_EQ(TheScene().m_Event.m_nShopMode, CEventInt::SHOPMODE_BUY_DECIDE) << "a full bag buys nothing";
    Key(ESC);
    CloseList();

    Choose(1);
    Pick(Item::APPLE);
    // Three presses up from one would make four, but the amount stops at the two apples owned.
    // They bring 75 each, so 10 gold becomes 160, and the sold-out row leaves the list.
    for (int press = 0; press < 3; ++press) Key(UP);
    Push(*Sys().m_winItem, CWin_Item::BTN_OK);
    EXPECT_FALSE(game->Shows(ItemTable::GetName(Item::APPLE)));
    Reload();
    EXPECT_EQ(PlayerLib::GetGold(), 10 + 2 * 75);
    EXPECT_EQ(GetCount(Item::APPLE), 0);
    CloseList();

    ItemLib::Set(Item::BRONZE_STAFF, 1);
    // The shop has a way into the status screen. Changes made there are saved together with the
    // shop's id, so that a reload still comes back to this shop.
    Choose(2);
    Push(Status(), CWin_Status::BTN_WEAPON);
    Pick(Item::BRONZE_STAFF);
    Push(Status(), CWin_Status::BTN_HELP);
    Tap(400, 240);
    ItemLib::Set(GAME::ITEMNO_MAGA_START, 1);
    Push(Status(), CWin_Status::BTN_CH_MAGA);
    Push(Status(), CWin_Status::BTN_L_ABI);
    CloseList();
    Push(Status(), CWin_Status::BTN_L_MAGA);
    Pick(GAME::ITEMNO_MAGA_START);
    Key(ENTER);
    Push(Status(), CWin_Status::BTN_CLOSE);
    Reload();
    EXPECT_TRUE(Peruka().GetMaga(0));
    EXPECT_EQ(Peruka().GetEquip(GAME::EQ_WEAPON), Item::BRONZE_STAFF);
    EXPECT_EQ(PlayerLib::GetQuickID(), SHOP_ID);

    // The script sets MARK after the shop command, so it stays clear until the last row ends the
    // visit.
    EXPECT_FALSE(PlayerLib::GetFlag(MARK));
    Choose(3);
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
    EXPECT_FALSE(WinLib::IsOpenMessage());
}

TEST_P(Menus, SynthesisSpendsMaterialsAndRefusesWhenNothingCanBeMade) {
    for (const int material : {Item::MILK, Item::FLOUR, Item::EGG}) ItemLib::Set(material, 9);
    ItemLib::Set(Item::WATER, 5);  // two to a castella
    Visit(Cmd::COMP, QSaveTable::COMP_);

    Pick(Item::CASTELLA);
    // Three castellas would need six of the five waters, so the tap on OK is refused. Two need
    // four, which leaves one water, and seven of the nine eggs.
    for (int tap = 0; tap < 2; ++tap) Push(*Sys().m_winComp, CWin_Comp::BTN_UP);
    Push(*Sys().m_winComp, CWin_Comp::BTN_OK);
    EXPECT_TRUE(game->Shows(UTF8::ITEMACT_MATERIAL));
    Key(DOWN);  // the refused tap does not count now that OK is back
    Push(*Sys().m_winComp, CWin_Comp::BTN_OK);
    EXPECT_TRUE(game->Shows(UTF8::COMP_ITEM));
    Reload();
    EXPECT_EQ(GetCount(Item::CASTELLA), 2);
    EXPECT_EQ(GetCount(Item::WATER), 1);
    EXPECT_EQ(GetCount(Item::EGG), 7);
    Tap(700, 200);
    // One water is too little for another castella, and the row says so by its first character.
    EXPECT_EQ(List().GetString(0).substr(0, 1), UTF8::MUL);

    // Now the materials suffice but the bag has no room for the result. The window stays open, ESC
    // leads back to the list, and no water is spent.
    ItemLib::Set(Item::CASTELLA, GAME::MAX_ITEM_IND);
    ItemLib::Set(Item::WATER, 5);
    Pick(Item::CASTELLA);
    Key(UP);
    Push(*Sys().m_winComp, CWin_Comp::BTN_OK);
    Key(ENTER);
    EXPECT_EQ(TheScene().m_Event.m_nCompMode, CEventInt::COMPMODE_COMP);
    EXPECT_FALSE(game->Shows(UTF8::ITEMACT_COMP));
    Key(ESC);
    EXPECT_EQ(TheScene().m_Event.m_nCompMode, CEventInt::COMPMODE_LIST);
    CloseList();
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
    EXPECT_EQ(GetCount(Item::WATER), 5);
}

TEST_P(Menus, TheLotteryTradesATicketForAPrize) {
    constexpr ItemTable::FixedDraw DRAW = ItemTable::LOT_FIX_TABLE[0];
    // The counter is set to one draw before an entry of the fixed table, so the next draw is bound
    // to give the prize of that rank.
    PlayerLib::SetPrm(GAME::SAVEPRM_LOT, DRAW.draw - 1);
    ItemLib::Set(Item::TICKET, 1);
    Visit(Cmd::LOT, QSaveTable::LOT_);

    Push(*Sys().m_winLot, CWin_Lot::BTN_OK);
    Key(ESC);  // too late: the drum is turning
    ASSERT_TRUE(WaitUntil([this] { return game->Shows(UTF8::GET_ITEM); }, 120));
    // The trade must be saved by the time the prize is announced, before the notice has been
    // closed.
    Reload();
    EXPECT_EQ(GetCount(ItemTable::LOT_ITEM[DRAW.rank]), 1);
    EXPECT_EQ(GetCount(Item::TICKET), 0);

    Tap(400, 240);
    Push(*Sys().m_winLot, CWin_Lot::BTN_OK);
    EXPECT_TRUE(game->Shows(UTF8::LOT_NG));
    // A try without a ticket is refused and does not count as a draw.
    EXPECT_EQ(PlayerLib::GetLotCount(), DRAW.draw);
    Push(*Sys().m_winLot, CWin_Lot::BTN_CLOSE);
    EXPECT_TRUE(PlayerLib::GetFlag(MARK));
}

TEST_P(Menus, AReloadAfterATradeGoesOnBehindTheCounterWithTheTradeKept) {
    // Starts the game afresh from the first slot with the same script, and gives no input. MARK
    // can then be set only if the event passes the counter by itself, without opening it again.
    const auto resume = [this](const auto&... script) {
        Boot(GetParam());
        PlayerLib::SetSaveFileNo(0);
        SetScript(LABEL, script..., Cmd::SET, MARK, Cmd::END);
        GameLib::StartScena(Def::SCENA_MAINMENU);
        return WaitUntil([] { return PlayerLib::GetFlag(MARK); }, 120);
    };
    ItemLib::Set(Item::TICKET, 2);
    Visit(Cmd::LOT, QSaveTable::LOT_);
    Push(*Sys().m_winLot, CWin_Lot::BTN_OK);
    ASSERT_TRUE(WaitUntil([this] { return game->Shows(UTF8::GET_ITEM); }, 120));
    ASSERT_TRUE(resume(Cmd::LOT, QSaveTable::LOT_));
    EXPECT_FALSE(Sys().m_winLot && Sys().m_winLot->IsOpen());
    // One of two tickets is gone and one draw is counted, so the reload neither repeated the trade
    // nor took it back.
    EXPECT_EQ(GetCount(Item::TICKET), 1);
    EXPECT_EQ(PlayerLib::GetLotCount(), 1);

    // MARK is set from the first half and would let the next resume succeed at once. The purchase
    // below saves it cleared.
    PlayerLib::ResetFlag(MARK);
    PlayerLib::AddGold(100);
    const int held = GetCount(Item::STRAWBERRY);
    Visit(Cmd::SHOP, 0, Item::STRAWBERRY, SHOP_ID);
    Choose(0);
    Pick(Item::STRAWBERRY);
    Push(*Sys().m_winItem, CWin_Item::BTN_OK);
    // Read after the purchase, so the check shows that the reload neither charges again nor gives
    // the price back.
    const int gold = PlayerLib::GetGold();
    ASSERT_TRUE(resume(Cmd::SHOP, 0, Item::STRAWBERRY, SHOP_ID));
    EXPECT_FALSE(WinLib::IsOpenSelect());
    EXPECT_EQ(PlayerLib::GetGold(), gold);
    EXPECT_EQ(GetCount(Item::STRAWBERRY), held + 1);
}

}  // namespace
