// Whole battles in the running game, played through the pointer and the keys.
#include "actor/CBChrManage.h"
#include "app/CScenaManage.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/UTF8.h"
#include "battle/BattleLib.h"
#include "data/Cmd.h"
#include "data/EventDef.h"
#include "data/Item.h"
#include "data/Kind.h"
#include "display/CChrWork.h"
#include "event/ScriptBuilder.h"
#include "field/CScena_MainMenu.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "screen/CWin_Result.h"
#include "screen/WinLib.h"
#include "support/GameTest.h"

namespace {

using Keys = CBaseSystem;
using Scene = CScena_MainMenu;

// Formation numbers are group * BATTLENO_BASE + variant, so this is group 1, variant 0.
constexpr int FIRST_GROUP = GAME::BATTLENO_BASE;

class Flow : public GameTest {
protected:
    // Continues a game in which the heroine stands on cell 4, a knight on cell 0 and a healer in the reserve.
    void Continue(int execMode = Def::EXECMODE_WEB, int pendingBattle = 0) {
        // Boot comes first because it brings up the game that the following calls write into. The
        // save data and the pending battle must be in place before Start, since the main menu
        // scene picks them up from there.
        Boot(execMode);
        PlayerLib::SetSaveFileNo(0);
        GameLib::InitSaveData(0);
        // The order of this list fixes the indices used below: GetMons(0) and Heroine() are
        // Peruka, GetMons(1) and Knight() are Varuna, and GetMons(2) is the healer on reserve cell
        // 20.
        for (const auto& [kind, pos] : {std::pair{Kind::Peruka, 4}, {Kind::Varuna, 0}, {Kind::Mana, 20}}) {
            PlayerLib::GetSaveData().AddParty(kind)->m_nBtlPos = pos;
        }
        // With 0 no battle is pending and the game opens on the field. With a formation number it
        // goes straight to that battle's banner, and no script is needed.
        PlayerLib::SetSaveBattle(pendingBattle, EventDef::BG_FOREST);
        Sys().m_Scena->Start(Def::SCENA_MAINMENU);
        game->Wait(Def::FADE_FRAME);
    }

    // Runs a script that fights one enemy on cell 12 and then sets a flag.
    static void Approach(int kind, int mode = GAME::BTLMODE_NORMAL) {
        constexpr int LABEL = 1;
        CEventInt& event = Sys().m_Scena_MainMenu->m_Event;
        // The flag is set after BATTLE, so WENT_ON tells whether the event was carried on once the
        // fight was over. The cave background lets BackOnTheField notice that the field's own
        // picture has returned.
        event.SetOverlay(ScriptBuilder()
                             .Add(Cmd::LABEL, LABEL, Cmd::BG, EventDef::BG_CAVE, Cmd::PARTY)
                             .Add(Cmd::ENEMY, Def::BCHRNO_ENEMY, kind, 12, Cmd::BATTLE, mode)
                             .Add(Cmd::SET, WENT_ON, Cmd::END)
                             .Build());
        event.Start(LABEL);
        Sys().m_Scena_MainMenu->StartMode(Scene::MODE_FIELD_EVENT);
    }

    void Meet(int kind, int mode = GAME::BTLMODE_NORMAL) {
        Approach(kind, mode);
        PassBanner();
    }

    // The banner must still be there after 30 frames, which shows that it waits for the player.
    // The tap then starts the fight. A failed ASSERT here leaves only this helper, not the test
    // that called it.
    void PassBanner() {
        ASSERT_TRUE(Reaches(GAME::BTLALGO_START));
        game->Wait(30);
        ASSERT_EQ(BattleLib::GetAlgo(), GAME::BTLALGO_START);
        game->Tap(400, 400);
        ASSERT_TRUE(BattleLib::IsBattleStart());
    }

    bool Reaches(int state) {
        return WaitUntil([state] { return BattleLib::GetAlgo() == state; });
    }
    bool BackOnTheField() {
        // Both conditions are needed: the mode alone could be right while the background of the
        // script or the battle was still showing.
        return WaitUntil([] { return Mode() == Scene::MODE_FIELD && GameLib::GetBG() == EventDef::BG_FIELD; }, 200);
    }
    bool Shows(std::u16string_view text) {
        return WaitUntil([&] { return game->Shows(text); }, 100);
    }
    // Taps the point the game itself gives for the cell. On the enemy's side such a tap aims at
    // the cell's whole row.
    void TapCell(int pos) { game->Tap(BattleLib::GetBattleXPos(pos), BattleLib::GetBattleYPos(pos)); }

    static Scene::Mode Mode() { return Sys().m_Scena_MainMenu->GetMode(); }
    static CBChrWork& Heroine() { return Sys().m_BChr->Get(0); }
    static CBChrWork& Knight() { return Sys().m_BChr->Get(1); }
    static CBChrWork& Enemy() { return Sys().m_BChr->Get(Def::BCHRNO_ENEMY); }
    // Without agility the gauge no longer fills, and clearing the count takes away a turn already
    // earned. The fighter stays alive and can still be hit, so a test can take its time.
    static void Disarm(CBChrWork& work) { work.m_Prm.m_aPrm[CBtlParam::P_AGI] = work.m_sumTurnCount = 0; }

    static constexpr int WENT_ON = 1999;
};

TEST_F(Flow, ByTapFromTheBannerToTheRewardsWhichSurviveARestart) {
    Continue(Def::EXECMODE_ANDROID, FIRST_GROUP);
    PassBanner();
    const int goldBefore = PlayerLib::GetGold();
    for (int round = 0; round < 400 && BattleLib::IsBattleStart(); ++round) {
        // The aim moves down one row every 20 rounds and then starts again at the top. Round 45
        // gives 45 / 20 = 2, 2 % 3 = 2, 2 * 3 = 6, the first cell of the third row.
        TapCell(GAME::BTLPOS_ENEMY + round / 20 % 3 * 3);
        // Tapping the cells of the knight and the heroine orders them to attack. Taps that come
        // before a gauge is full do no harm, as the loop simply repeats them.
        TapCell(0);
        TapCell(4);
    }
    ASSERT_TRUE(Shows(u"Exp:"));
    const int exp = BattleLib::GetAcqExp();
    ASSERT_GT(exp, 0);
    // Index 2 is the healer, who sat in the reserve and so gets no line of experience.
    EXPECT_TRUE(Sys().m_winResult->GetText(CWin_Result::TEXT_EXP_START + 2).empty());
    // Read before the restart, which does away with the fighters of this battle.
    const int hp = Knight().GetHP();

    // The result window has not been closed yet, so whatever the slot holds now was saved before
    // the player confirmed anything.
    Boot();  // switched off at the result window
    const CUserData& slot = PlayerLib::GetSaveData(0);
    // A battle number left in the slot would make the player fight for the same rewards again.
    EXPECT_EQ(slot.GetSaveBattleNo(), 0);
    EXPECT_GT(slot.GetPrm(GAME::SAVEPRM_GOLD), goldBefore);
    EXPECT_GE(slot.GetMons(0).GetExp(), exp);
    EXPECT_EQ(slot.GetMons(1).GetHP(), hp);
}

TEST_F(Flow, ByKeysAndTheScriptGoesOn) {
    Continue();
    Meet(Kind::Puyo);
    Disarm(Enemy());
    // One hit point makes the enemy fall to the first blow that lands, so its survival further
    // down proves that the knight struck at another row.
    Enemy().m_Prm.m_sumHP = 1;
    Enemy().m_sumExp = 5000;
    // A drop is a matter of dice, so the loop below repeats AddAcq until the first slot is filled.
    // With the same item in both places it does not matter which one is rolled, and the experience
    // is paid just once, so the total stays at 5000.
    Enemy().m_sumItem1 = Enemy().m_sumItem2 = Item::DESPAIR;
    while (BattleLib::GetAcqItem()[0] == Item::NONE) BattleLib::AddAcq(Enemy());
    const int reserveExp = PlayerLib::GetMons(2).GetExp();
    // Both must be ready before the key is pressed. Otherwise the heroine's standing still would
    // prove nothing about whom the key addresses.
    ASSERT_TRUE(WaitUntil([] { return Knight().CanAttack() && Heroine().CanAttack(); }));

    game->Key(Keys::KEYCODE_NUM_7);  // at the middle row, where nobody stands
    EXPECT_TRUE(Knight().IsAttack());
    EXPECT_FALSE(Heroine().IsAttack());
    ASSERT_TRUE(WaitUntil([] { return !Knight().IsAttack(); }));
    EXPECT_FALSE(Enemy().IsDead());

    // The enemy on cell 12 stands in the top row, one above the middle row where the aim starts.
    game->Key(Keys::KEYCODE_UP);
    // The key stays down until the result, so the order still holds for a fighter whose gauge
    // fills later.
    game->KeyDown(Keys::KEYCODE_ENTER);
    ASSERT_TRUE(Reaches(GAME::BTLALGO_RESULT));
    game->KeyUp(Keys::KEYCODE_ENTER);
    ASSERT_TRUE(Shows(u"Exp: 5000▲"));
    EXPECT_EQ(PlayerLib::GetMons(2).GetExp(), reserveExp);
    EXPECT_TRUE(game->Shows(u"絶望の闇"));
    EXPECT_EQ(ItemLib::GetCount(Item::DESPAIR), 1);
    game->Key(Keys::KEYCODE_SPACE);
    ASSERT_TRUE(BackOnTheField());
    EXPECT_TRUE(PlayerLib::GetFlag(WENT_ON));
}

TEST_F(Flow, ADefeatEndsTheEventAndHealsTheParty) {
    Continue();
    Meet(Kind::Golem);
    // Nobody is given an order, so the golem wears the party down by itself.
    ASSERT_TRUE(Reaches(GAME::BTLALGO_LOSE));
    ASSERT_TRUE(BackOnTheField());
    // The script stopped at BATTLE and never came to its SET command, unlike after a victory.
    EXPECT_FALSE(PlayerLib::GetFlag(WENT_ON));
    EXPECT_EQ(PlayerLib::GetLoseCount(), 1);
    EXPECT_EQ(PlayerLib::GetMons(0).GetHP(), PlayerLib::GetMons(0).GetMaxHP());
}

TEST_F(Flow, AScriptedDefeatLetsTheEventGoOn) {
    Continue();
    Meet(Kind::Golem);
    // The flag is set during the fight, and that is early enough: it is the outcome that takes it
    // into account. The same defeat now lets the script reach SET.
    PlayerLib::SetFlag(GAME::FLAG_DEADEVT);
    ASSERT_TRUE(Reaches(GAME::BTLALGO_LOSE));
    ASSERT_TRUE(BackOnTheField());
    EXPECT_TRUE(PlayerLib::GetFlag(WENT_ON));
}

TEST_F(Flow, HoldingStillRunsAwayUnlessForbidden) {
    Continue(Def::EXECMODE_ANDROID);
    Meet(Kind::Puyo);
    Disarm(Enemy());
    // While the flag stands, 250 frames of holding must not end the battle, although 48 are enough
    // without it.
    PlayerLib::SetFlag(GAME::FLAG_NO_RUNAWAY);
    game->Press();
    game->Wait(250);
    ASSERT_TRUE(BattleLib::IsBattleStart());

    PlayerLib::ResetFlag(GAME::FLAG_NO_RUNAWAY);
    // The time held under the ban does not count. After 47 frames the heroine still faces the
    // enemy, and on the 48th she turns to flee.
    game->Wait(47);
    EXPECT_FALSE(Heroine().IsLeft());
    game->Wait(1);
    EXPECT_TRUE(Heroine().IsLeft());
    ASSERT_TRUE(Reaches(GAME::BTLALGO_RUNAWAY));
    game->Release();
    ASSERT_TRUE(BackOnTheField());
    EXPECT_TRUE(PlayerLib::GetFlag(GAME::FLAG_RUNAWAY));
    // Running away ends the event just as an ordinary defeat does.
    EXPECT_FALSE(PlayerLib::GetFlag(WENT_ON));
}

TEST_F(Flow, APressHeldStillOrdersForItsFirstSecondAndSpaceStopsTheKeys) {
    Continue();
    Meet(Kind::Puyo);
    // With no agility anywhere, gauges fill only where the test fills them, and the enemy cannot
    // disturb the timing.
    for (CBChrWork* fighter : {&Enemy(), &Heroine(), &Knight()}) Disarm(*fighter);
    const double x = BattleLib::GetBattleXPos(0);
    const double y = BattleLib::GetBattleYPos(0);
    // The knight's gauge fills while the player keeps the pointer on his cell.
    const auto fillsAfter = [&](int frames) {
        // The gauge is kept empty for the given number of frames and filled just before one more,
        // so the answer tells whether the held pointer still gives orders at that moment. The wait
        // for the attack to end keeps one question from spilling into the next.
        Knight().m_sumTurnCount = 0;
        game->Wait(frames);
        Knight().m_sumTurnCount = GAME::MAX_TURN_COUNT;
        game->Wait(1);
        const bool attacks = Knight().IsAttack();
        EXPECT_TRUE(WaitUntil([] { return !Knight().IsAttack(); }));
        Disarm(Knight());
        return attacks;
    };

    game->Move(x, y);
    game->Press();
    EXPECT_TRUE(fillsAfter(20));
    EXPECT_FALSE(fillsAfter(8));  // 29 frames held
    game->Release();
    // A new press where the last one ended goes on counting; one five pixels away starts afresh.
    game->Move(x + 4, y - 4);
    game->Press();
    EXPECT_FALSE(fillsAfter(1));
    game->Release();
    // The last press was at x + 4, so this one is five pixels off sideways. The one before it had
    // moved only four each way from the first and was taken for the same hold.
    game->Move(x + 9, y);
    game->Press();
    EXPECT_TRUE(fillsAfter(1));
    game->Release();
    // The pointer leaves the cells, so what happens from here on is due to the keys.
    game->Move(0, 0);

    // Space goes down first, so neither the knight's key nor the arrow works while it is held: he
    // stays put and the aim stays at the default row.
    game->KeyDown(Keys::KEYCODE_SPACE);
    game->KeyDown(Keys::KEYCODE_NUM_7);
    game->KeyDown(Keys::KEYCODE_DOWN);
    EXPECT_FALSE(fillsAfter(1));
    EXPECT_EQ(Sys().m_nBtlAttackCur, GAME::BTLCUR_DEFAULT_ATTACK);
    game->KeyUp(Keys::KEYCODE_SPACE);
    // The other two keys were never released and take effect once space is up. The aim goes one
    // row down from the middle, to BTLCUR_ENEMY + 2.
    EXPECT_TRUE(fillsAfter(1));
    EXPECT_EQ(Sys().m_nBtlAttackCur, GAME::BTLCUR_ENEMY + 2);
    game->KeyUp(Keys::KEYCODE_NUM_7);
    game->KeyUp(Keys::KEYCODE_DOWN);
}

TEST_F(Flow, OnAPhoneAPausedBattleWaitsForATap) {
    Continue(Def::EXECMODE_ANDROID);
    Meet(Kind::Puyo);
    Knight().m_sumTurnCount = 0;
    game->App().Deactivate();
    // Coming back to the foreground does not resume the fight. The gauge stays at zero for 50
    // frames, and only the tap sets it going.
    game->App().Activate();
    game->Wait(50);
    EXPECT_EQ(Knight().GetTurnCount(), 0);
    game->Tap(400, 400);
    game->Wait(2);
    EXPECT_GT(Knight().GetTurnCount(), 0);
}

TEST_F(Flow, TimeRunsDoubleWhileNobodyCanAct) {
    Continue();
    Meet(Kind::Puyo);
    Disarm(Enemy());
    // The knight thaws after 40 steps, which at double speed take 20 frames. The last 10 frames
    // are single steps, so the heroine has lost 40 + 10 of her 100.
    Heroine().SetFreeze(100);
    Knight().SetFreeze(40);
    game->Wait(30);  // twenty frames at double speed, and ten at the normal
    EXPECT_NEAR(Heroine().m_nFreeze, 50, 1);
}

TEST_F(Flow, TheBarsShowHealthAndTheGaugeWhichAPauseHides) {
    Continue(Def::EXECMODE_ANDROID);
    Meet(Kind::Puyo);
    Disarm(Enemy());
    Heroine().m_Prm.m_sumHP = Heroine().GetMaxHP() / 2;
    Heroine().m_sumTurnCount = GAME::MAX_TURN_COUNT;
    game->Wait(24);  // for the banner to fade
    // The point 604, 226 is the position of cell 4, where the heroine stands: one cell of 120
    // pixels right of and below cell 0 at 484, 106.
    const auto under = [&](int dx, int dy) { return game->Picture().Pixel(604 + dx, 226 + dy); };
    // At half health the bar is filled left of its middle and black right of it, so the two
    // samples ten pixels to either side catch the boundary. The third sample lies on the full
    // gauge.
    EXPECT_EQ(under(-10, 9), Def::COLOR_YELLOW);
    EXPECT_EQ(under(10, 9), Def::COLOR_BLACK);
    EXPECT_EQ(under(28, 19), Def::COLOR_GREEN);

    BattleLib::SetPause();
    // The pause's own picture is hidden so that the pixels under it can be read. The battle itself
    // remains paused.
    Sys().m_pBtlPause->Show(false);
    game->Wait(1);
    EXPECT_EQ(under(-10, 9), Def::COLOR_YELLOW);
    EXPECT_NE(under(28, 19), Def::COLOR_GREEN);
}

TEST_F(Flow, TheTutorialPointsAtTheEnemysRowUntilItIsAimedAt) {
    Continue();
    Meet(Kind::Puyo, GAME::BTLMODE_TUTORIAL);
    game->Wait(1);
    // Row 0 holds the enemy on cell 12, while the aim starts in the middle row. Tapping cell 10 is
    // as good as tapping the enemy, because the row is what counts, and -1 then means there is
    // nothing left to point at.
    EXPECT_EQ(BattleLib::GetTutorialPos(), 0);
    TapCell(10);
    EXPECT_EQ(BattleLib::GetTutorialPos(), -1);
}

TEST_F(Flow, TheLessonInCountersHintsOnlyWhileAnEnemyAttacks) {
    Continue();
    // The enemy is not disarmed here, because the hint depends on its attacking.
    Meet(Kind::Puyo, GAME::BTLMODE_TUTORIAL2);
    const auto hinting = [] { return GameLib::GetSysFlag(Def::SYS_TUTORIAL_TIMING); };
    game->Wait(1);
    EXPECT_FALSE(hinting());
    ASSERT_TRUE(WaitUntil(hinting));
    EXPECT_TRUE(Enemy().IsAttack());
    ASSERT_TRUE(WaitUntil([&] { return !hinting(); }));
    EXPECT_FALSE(Enemy().IsAttack());
}

TEST_F(Flow, TheMiddleCellsKeyKeepsItsPlaceUnderTheMacOption) {
    Continue();
    GameLib::SetConfigFlag(GAME::CFG_MAC_KEY);
    Meet(Kind::Puyo);
    Heroine().m_sumTurnCount = GAME::MAX_TURN_COUNT;
    // The colon is tried first. Had it given the order, she would already be attacking and the
    // semicolon would prove nothing.
    game->Key(Keys::KEYCODE_COLON);
    EXPECT_FALSE(Heroine().IsAttack());
    game->Key(Keys::KEYCODE_SCOLON);
    EXPECT_TRUE(Heroine().IsAttack());
}

TEST_F(Flow, ABossHasItsOwnMusicAndThePlacesMusicComesBack) {
    Continue();
    const auto plays = [&](int piece) { return WaitUntil([piece] { return DefLib::GetBGM() == piece; }, 100); };
    DefLib::PlayBGM(Def::SE_BGM_CAVE);
    // The boss comes first on purpose: the flag is not reset here, so the second battle also shows
    // that it does not outlast the first.
    for (const int piece : {Def::SE_BGM_BOSS, Def::SE_BGM_BATTLE}) {
        Approach(Kind::Puyo);
        if (piece == Def::SE_BGM_BOSS) PlayerLib::SetFlag(GAME::FLAG_BOSS_BGM);
        PassBanner();
        Disarm(Enemy());
        game->Wait(60);
        EXPECT_EQ(DefLib::GetBGM(), piece);
        // Killing the enemy directly ends the fight without orders, so the music is all that is
        // tested.
        Enemy().SetDead();
        ASSERT_TRUE(Shows(u"Exp:"));
        game->Tap(400, 400);
        ASSERT_TRUE(BackOnTheField());
        EXPECT_TRUE(plays(Def::SE_BGM_CAVE));
    }
}

TEST_F(Flow, ThePunchingMachinePaysEachPrizeOnce) {
    Continue();
    PlayerLib::GetMons(0).m_nLimitMode = GAME::LMTMODE_ONLY;  // she has no limit yet, and must not be waited for
    // The counts of items add up over the three rounds. 12 hits set the first record and earn the
    // bag, 7 neither beat the record nor pay again, and 123 set a new record and add the eye,
    // while the bag stays at one.
    for (const auto [hits, bags, eyes] : {std::array{12, 1, 0}, {7, 1, 0}, {123, 1, 1}}) {
        Meet(Kind::Golem, GAME::BTLMODE_PUNCH);
        Disarm(Enemy());
        Sys().m_nMaxCombo = hits;
        game->KeyDown(Keys::KEYCODE_ENTER);
        ASSERT_TRUE(Reaches(GAME::BTLALGO_PUNCH));
        game->KeyUp(Keys::KEYCODE_ENTER);
        // Enter was held the whole time, yet the knight struck just once: each fighter has a
        // single turn at the machine.
        EXPECT_EQ(Knight().m_nAttackCnt, 1);

        ASSERT_TRUE(Shows(UTF8::COMBO_COUNT));
        EXPECT_EQ(game->Shows(UTF8::COMBO_RECORD), hits != 7);
        EXPECT_EQ(game->Shows(u"１２３"), hits == 123);
        EXPECT_EQ(ItemLib::GetCount(Item::AP_BAG_S), bags);
        EXPECT_EQ(ItemLib::GetCount(Item::DRAGON_KING_EYE), eyes);
        game->Tap(400, 400);
        ASSERT_TRUE(BackOnTheField());
    }
}

TEST_F(Flow, TheArrangementSwapsPlacesAndRefusesAnEmptyGrid) {
    Continue();
    Sys().m_Scena_MainMenu->StartMode(Scene::MODE_STATUS_ARRANGE);
    ASSERT_TRUE(Shows(UTF8::ARRANGE_HELP1));
    game->Tap(60, 340);
    game->Wait(5);
    ASSERT_EQ(Mode(), Scene::MODE_STATUS_ARRANGE_HELP);
    TapCell(8);  // only takes the help picture away

    // In spite of the repeated tap on 4 the heroine goes to 21, and the knight follows from 0 to
    // 22. With the healer on 20 the grid is then empty, so leaving is refused.
    for (const int pos : {4, 4, 21, 0, 22}) TapCell(pos);
    game->Key(Keys::KEYCODE_ESC);
    ASSERT_TRUE(Shows(UTF8::ARRANGE_NO_MENBER[0]));
    game->Key(Keys::KEYCODE_ENTER);
    ASSERT_TRUE(WaitUntil([] { return Mode() == Scene::MODE_STATUS_ARRANGE; }, 50));

    // The healer goes from 20 to 8, and then changes places with the heroine on 21. This leaves
    // her on 8, the healer on 21 and the knight on 22.
    for (const int pos : {20, 8, 8, 21}) TapCell(pos);
    game->Key(Keys::KEYCODE_ESC);
    ASSERT_TRUE(BackOnTheField());
    // Loading again replaces the data in memory, so the places checked below come from the save.
    ASSERT_TRUE(GameLib::Load());
    EXPECT_EQ(PlayerLib::GetMons(0).m_nBtlPos, 8);
    EXPECT_EQ(PlayerLib::GetMons(1).m_nBtlPos, 22);
    EXPECT_EQ(PlayerLib::GetMons(2).m_nBtlPos, 21);
}

}  // namespace
