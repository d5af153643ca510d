// Dealing with whatever the game puts on the screen, until the heroine is free to walk again.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "actor/CBChrWork.h"
#include "app/CScenaManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "field/CScena_MainMenu.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "playthrough/Battle.h"
#include "playthrough/Counters.h"
#include "playthrough/Party.h"
#include "playthrough/Player.h"
#include "playthrough/Walking.h"
#include "screen/CWin_Help.h"
#include "screen/CWin_SaveData.h"
#include "window/CWinManage.h"
#include "window/CWin_InputNumber.h"
#include "window/CWin_Message.h"
#include "window/CWin_Select.h"

namespace playthrough {
namespace {

using Scene = CScena_MainMenu;

// The limits below count frames of game time, so how fast the run itself executes makes no
// difference to them.
constexpr int MINUTE = 60 * Def::SYSTEM_FRAME;
constexpr int READING_TIME = Def::SYSTEM_FRAME / 2;
// How long a battle may go on without the foes' life reaching a new low before the party flees.
constexpr int STALEMATE = MINUTE;
constexpr int STUCK = 45 * MINUTE;

constexpr int START_XPOS = 200;  // the title's first item
constexpr int START_YPOS = 170;

const CEventInt& Event() {
    return Sys().m_Scena_MainMenu->m_Event;
}

bool IsPlaying() {
    return Sys().m_Scena->GetID() == Def::SCENA_MAINMENU;
}

// The credits, and the way from them to the title, are seen through.
bool IsEnding() {
    return Event().IsStaffRoll() || GameLib::GetSysFlag(Def::SYS_REQ_TITLE);
}

// The scene is tested first, so the field's mode and event are looked at only during play. A walk
// count above zero means that a step is still under way.
bool IsFree() {
    return IsPlaying() && Sys().m_Scena_MainMenu->GetMode() == Scene::MODE_FIELD && !Sys().m_bDeadField &&
           Sys().m_nWalkCount == 0 && !IsEnding();
}

const CWin_SaveData* FirstSlot() {
    for (int n = 0; n < Sys().m_Window->GetCount(); ++n) {
        if (const auto* panel = dynamic_cast<const CWin_SaveData*>(&Sys().m_Window->Get(n))) return panel;
    }
    return nullptr;
}

// All that closing the game on the field must not lose.
std::vector<int> Possessions() {
    const Spot here = Here();
    // Everything goes into one flat list in a fixed order, so that Reopen can compare two
    // snapshots with a single test. A member gained or lost shows up too, as a different length.
    std::vector<int> all = {here.map, here.x, here.y, PlayerLib::GetGold()};
    for (int flag = 0; flag < GAME::FLAG_ROCK; ++flag) all.push_back(PlayerLib::GetFlag(flag));
    for (int item = 0; item < GAME::MAX_ITEM; ++item) all.push_back(ItemLib::GetCount(item));
    for (const CPObj_Mons* member : Members()) {
        all.insert(all.end(), {member->GetExp(), member->GetAP(), member->GetHP(), member->GetMaxHP(), member->GetStr(),
                               member->GetDef(), member->m_nBtlPos, member->GetAbility().GetCount()});
    }
    return all;
}

}  // namespace

// Lets the game run on, one Attend at a time, until the heroine is free, and then records what she
// has gained. A reopening that is due comes before the test for freedom, so it can strike on the
// quiet field as well as in a scene or a battle. After it the loop tests everything afresh.
void Player::Settle() {
    for (;;) {
        if (m_Game.Now() - m_nLastProgress > STUCK) throw Failure("made no progress");
        if (IsPlaying()) m_MapsEntered.insert(PlayerLib::GetMap());
        if (IsPlaying() && m_Game.Now() >= m_nNextReopening && !IsEnding()) Reopen();
        if (IsFree()) break;
        Attend();
    }
    TakeStock();
}

void Player::TakeStock() {
    // Both sets only ever gain members here, so a larger sum means something new. With 5 flags and
    // 3 items seen the sum is 8; using up an item leaves it at 8, and a first find makes it 9.
    const std::size_t seen = m_FlagsSeen.count() + m_ItemsSeen.count();
    for (int flag = 0; flag < GAME::FLAG_MAP_START; ++flag) {
        if (PlayerLib::GetFlag(flag)) m_FlagsSeen.set(flag);
    }
    for (int item = 0; item < GAME::MAX_ITEM; ++item) {
        if (ItemLib::GetCount(item) > 0) m_ItemsSeen.set(item);
    }
    if (m_FlagsSeen.count() + m_ItemsSeen.count() == seen) return;
    MarkProgress();
    // Something new may have changed what this site gives, so its count of tries starts again.
    m_Tries.erase({m_Site.map, m_Site.index});
}

// Puts off the STUCK limit, and lets Recover go to a bed again after it has used up its rests.
void Player::MarkProgress() {
    m_nLastProgress = m_Game.Now();
    m_nRests = 0;
}

void Player::Reopen() {
    // A snapshot holds at least the place and the gold, so an empty list can stand for "not free".
    // In that case nothing is compared afterwards, since a scene that was cut short need not be
    // continued where it stopped.
    const std::vector<int> before = IsFree() ? Possessions() : std::vector<int>();
    Note(m_Battle ? "closes the game in battle" : before.empty() ? "closes the game in a scene" : "closes the game");
    // The battle record and the remaining picks belong to the scene that was cut off. Kept, they
    // would be applied to whatever comes up after continuing.
    m_Battle.reset();
    m_Picks.clear();
    m_Tries.erase({m_Site.map, m_Site.index});
    m_Game.Reopen();
    ++m_Deeds.reopenings;
    ContinueFromTitle();
    if (!before.empty() && Possessions() != before) throw Failure("the continued game is not the one that was closed");
}

// The first slot's left button starts a game if it is empty, and continues it otherwise.
void Player::ContinueFromTitle() {
    m_Game.Await([] { return Sys().m_Scena->GetID() == Def::SCENA_TITLE; }, "the title");
    m_Game.Wait(3 * Def::SYSTEM_FRAME);
    m_Game.Tap(START_XPOS, START_YPOS);
    m_Game.Await([] { return Sys().m_Scena->GetID() == Def::SCENA_SAVEDATA; }, "the save slots");
    const CWin_SaveData& slot = *FirstSlot();
    // Each button that is present counts as one, which gives 0, 1 or 2 stars.
    m_nStars = !!slot.GetButton(CWin_SaveData::BTN_CLEAR) + !!slot.GetButton(CWin_SaveData::BTN_CLEAR2);
    if (PlayerLib::GetSaveData(0).IsExistSaveData() && PlayerLib::GetSaveData(0).IsBackup())
        throw Failure("the slot had to be read from its backup");
    m_Game.Push(slot, slot.GetButton(CWin_SaveData::BTN_START) ? CWin_SaveData::BTN_START : CWin_SaveData::BTN_NEW);
    m_Game.Await(IsPlaying, "play to begin");
    // Any moment is as likely as any other, so even the longest scene gets played out some time.
    const double wait = -std::log1p(-m_Dice.Next()) * m_Options.reopenSeconds;
    // A draw of 0.5 gives about 0.69 times reopenSeconds; with even draws from 0 to 1 the average
    // is reopenSeconds itself. The moment is set anew each time play begins, so one reopening
    // leads to the next.
    m_nNextReopening = m_Game.Now() + std::llround(wait * Def::SYSTEM_FRAME);
}

// Deals with one thing and returns, leaving it to Settle to look again. The running event comes
// before the field's mode.
void Player::Attend() {
    if (!IsPlaying()) {
        // With a place already set, dropping out of play means that the story has ended. Without
        // one, the same path simply starts the game.
        if (m_pPlace) ++m_Deeds.endings;
        return ContinueFromTitle();
    }
    if (Event().IsExecute()) return AttendEvent();
    switch (Sys().m_Scena_MainMenu->GetMode()) {
        case Scene::MODE_FIELD_CONFIRM:  // the warp stone's offer to enter
            m_Game.Wait(2 * CWin_Base::FRAME_OPEN_TIME);
            return m_Game.Key(Main::KEYCODE_ESC);
        case Scene::MODE_ROUTE_ERROR: throw Failure("the game knows no way to a point that should have one");
        case Scene::MODE_KEY_ERROR: throw Failure("the arrow keys are locked");
        case Scene::MODE_FIELD_DEAD: Note("is knocked out"); return m_Game.Await(IsFree, "the heroine to come round");
        default: return m_Game.Wait();
    }
}

void Player::AttendEvent() {
    // Shared by the screens that need nothing but a pause and Enter.
    const auto goOn = [this] {
        m_Game.Wait(READING_TIME);
        m_Game.Key(Main::KEYCODE_ENTER);
    };
    // Battles are tested before the event's own tasks, because they take their orders from
    // AttendBattle and not from the script's windows.
    if (BattleLib::GetAlgo() != GAME::BTLALGO_NONE) return AttendBattle();
    if (Event().IsShop()) return Shop(m_Game, m_Deeds);
    if (Event().IsComp()) return Synthesise(m_Game, m_Deeds);
    if (Event().IsLot()) return DrawLots(m_Game, m_Deeds);
    switch (Event().m_nTask) {
        case CEventInt::TASKMODE_SELECT: return Choose();
        case CEventInt::TASKMODE_INPUT: {
            // Types one digit per call; the count of digits already entered is the index of the
            // next. For 407 with one digit in, index 1 gives '0', and so the key for 0.
            const char digit = std::to_string(Sys().m_nInputNumber).at(Sys().m_anInput.size());
            return m_Game.Answer(*Sys().m_winInput, Main::KEYCODE_0 + digit - '0');
        }
        case CEventInt::TASKMODE_HELP: return m_Game.Answer(*Sys().m_winHelp, Main::KEYCODE_ESC);
        case CEventInt::TASKMODE_GETITEM:
        case CEventInt::TASKMODE_SCORE: return goOn();
        default: return Sys().m_winMessage && Sys().m_winMessage->IsKeyWait() ? goOn() : m_Game.Wait();
    }
}

// Follows the plan while the script does; after that takes what else is wanted here, or else the way out.
void Player::Choose() {
    std::vector<int> options;
    options.reserve(Event().m_Select.GetCount());
    for (int row = 0; row < Event().m_Select.GetCount(); ++row) options.push_back(Event().m_Select.GetLabel(row));
    // The plan no longer fits if its next pick is not on offer. The options are then forecast from
    // here, and the new picks replace the old ones as a whole.
    if (m_Picks.empty() || std::ranges::count(options, m_Picks.front()) == 0) {
        // On the world map m_Site may still name a row of some map, so the point she stands on
        // takes its place.
        const Site site = PlayerLib::IsWorldMap() ? Site{GAME::MAPNO_WORLDMAP, PlayerLib::GetPos()} : m_Site;
        const std::vector<Outcome> outcomes = ForecastChoice(options, {Here(), GAME::FIELD_CHR_START + site.index});
        // Tries of an option are kept under map -1, apart from those of real sites, and by the
        // last pick of its outcome. The count is read before it is raised, so the option is taken
        // three times and turned down from the fourth.
        const Outcome* wanted = BestWanted(m_Wish, site, outcomes);
        // An option that is wanted again and again is not giving what it promised.
        if (wanted && m_Tries[{-1, wanted->picks.back()}]++ >= 3) wanted = nullptr;
        const std::vector<int>& picks = wanted ? wanted->picks : Mildest(outcomes).picks;
        m_Picks.assign(picks.begin(), picks.end());
        if (wanted) m_bBossAhead = wanted->boss;
    }
    const int option = m_Picks.front();
    m_Picks.pop_front();
    // A choice made for the first time may open something up, so the site may be tried afresh.
    if (m_OptionsTried.insert(option).second) m_Tries.erase({m_Site.map, m_Site.index});
    m_Game.ChooseRow(*Sys().m_winSelect, static_cast<int>(std::ranges::find(options, option) - options.begin()));
}

void Player::AttendBattle() {
    switch (BattleLib::GetAlgo()) {
        case GAME::BTLALGO_START:
            m_Game.Wait(READING_TIME);
            // Noted before the first blow, so that foes who fall later are still named in the
            // report and in m_Courage. GAME::BTLALGO_BATTLE below relies on this record being
            // there.
            m_Battle = {LiveFoes(), m_Game.Now()};
            return m_Game.Key(Main::KEYCODE_ENTER);
        case GAME::BTLALGO_BATTLE:
            m_Battle->leastLife = std::min(m_Battle->leastLife, LifeLeft(Def::BSEARCH_PLAYER));
            // Only a new low counts as a gain. If foes at 40% heal to 60% and are beaten back to
            // 45%, the clock of the stalemate runs on.
            if (const double foeLife = LifeLeft(Def::BSEARCH_ENEMY); foeLife < m_Battle->leastFoeLife) {
                m_Battle->leastFoeLife = foeLife;
                m_Battle->lastGain = m_Game.Now();
            }
            return m_Game.Now() - m_Battle->lastGain > STALEMATE ? Flee(m_Game) : GiveOrder(m_Game);
        case GAME::BTLALGO_RESULT:
        case GAME::BTLALGO_PUNCH:
            EndBattle();
            m_Game.Wait(READING_TIME);
            return m_Game.Key(Main::KEYCODE_ENTER);
        default: EndBattle(); return m_Game.Wait();
    }
}

// Closes the record of a battle and draws the lessons from it. The record is emptied at once, so
// the calls that follow while the result is still on the screen do nothing.
void Player::EndBattle() {
    if (!m_Battle) return;
    const Battle battle = *std::exchange(m_Battle, std::nullopt);
    if (BattleLib::IsPunchMode()) {
        ++m_Deeds.punches;
        return;
    }
    const long long frames = m_Game.Now() - battle.start;
    // Any state other than the result screen counts as a loss, which includes the default case of
    // AttendBattle.
    const bool won = BattleLib::GetAlgo() == GAME::BTLALGO_RESULT;
    const bool byChance = GameLib::GetSysFlag(Def::SYS_ENCOUNT);
    const double left = LifeLeft(Def::BSEARCH_ENEMY);
    ++m_Tally.battles;
    Note(fmt::format("{} {} {} in {} s; party at least {:.0f}%, foes {:.0f}%", won ? "beats" : "LOSES to",
                     byChance       ? "wandering"
                     : m_bBossAhead ? "BOSS"
                                    : "guard",
                     Describe(battle.foes), frames / Def::SYSTEM_FRAME, 100 * battle.leastLife, 100 * left));
    // With FLAG_DEADEVT set a loss is still noted as one, but not tallied as a defeat.
    if (!won && !PlayerLib::GetFlag(GAME::FLAG_DEADEVT)) ++m_Tally.defeats;
    // A chance encounter says nothing about the site or the plan, so the picks, the tries and the
    // courage stay as they are. A win off the world map marks the spot as a place to hunt.
    if (byChance) {
        if (won && !PlayerLib::IsWorldMap()) m_HuntingGround = Here();
        return;
    }

    // Follow may make one trip to a bed again before the next planned fight.
    m_bRested = false;
    // After a win the remaining picks still answer the script's next questions; after a loss they
    // are dropped.
    m_Picks.resize(won ? m_Picks.size() : 0);
    m_Tries.erase({m_Site.map, m_Site.index});
    if (!won) {
        m_Courage.Lost(battle.foes, left);
        m_nRests = 0;
    } else if (m_bBossAhead && battle.leastLife <= m_Tally.bossLife) {
        // The boss that left the party with the least counts as the hardest. Equality is let in so
        // that one beaten at full life, 1 against the initial 1, still records its time, by which
        // PrintPlace knows that there was a boss.
        m_Tally.bossLife = battle.leastLife;
        m_Tally.bossTime = frames;
    }
}

}  // namespace playthrough
