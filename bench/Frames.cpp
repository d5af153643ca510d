// Whole frames, as a host runs them: the game's logic and the finished 800x480 picture.
#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <stdexcept>
#include <vector>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "battle/BattleLib.h"
#include "bench/Benchmarks.h"
#include "bench/Play.h"
#include "data/Cmd.h"
#include "data/EventDef.h"
#include "data/Kind.h"
#include "data/WorldData.h"
#include "display/CChrWork.h"
#include "event/ScriptBuilder.h"
#include "field/CScena_MainMenu.h"
#include "input/KeyCodes.h"
#include "player/CUserData.h"
#include "player/PlayerLib.h"
#include "screen/CWin_MainMenu.h"
#include "screen/CWin_Status.h"
#include "window/CWin_Select.h"

namespace bench {
namespace {

using Scene = CScena_MainMenu;

// The last of the story's saves: the whole party, at the levels and with the abilities of the end.
const std::string STORY_END = "7-all-done.sav";

constexpr int CELL = 80;  // a cell of the field on the screen, in pixels
// Where a tap on the field reaches no button: the menu stands at the right.
constexpr int FIELD_RIGHT = 640;
constexpr int FIELD_BOTTOM = 440;
constexpr int SETTLE = 20;                // frames for a window to open after a tap
constexpr int BATTLE_START_LIMIT = 2400;  // frames for the scripted battle to begin
constexpr int BANNER_FRAMES = 30;         // frames before the battle's banner takes a tap
constexpr double BANNER_TAP_X = 400;      // the tap that takes the banner away, below the grids
constexpr double BANNER_TAP_Y = 400;

// Nine of the strongest monsters of the last floors, whose attacks throw the most about.
constexpr std::array STRONGEST = {Kind::SupernovaRock, Kind::BlastRock,   Kind::SparkJellyfish,
                                  Kind::IceDraco,      Kind::HellBug,     Kind::Glum,
                                  Kind::Fishpurgis,    Kind::DemonShadow, Kind::LanternElder};

void Tap(Driver& game, double x, double y) {
    game.Move(x + 1, y);  // a new window ignores a pointer that has not moved
    game.Tap(x, y);
    game.Wait(SETTLE);
}

void Push(Driver& game, const CWin_Base& window, int id) {
    const CChrWork* button = window.GetButton(id);
    if (!button) throw std::runtime_error("a window has no such button");
    Tap(game, button->GetXPos() + button->GetWidth() / 2, button->GetYPos() + button->GetHeight() / 2);
}

bool IsWalking() {
    return Sys().m_nWalkMode != GAME::WALKMODE_NONE;
}

bool IsOnField() {
    return Sys().m_Scena_MainMenu->GetMode() == Scene::MODE_FIELD;
}

}  // namespace

// Whenever she stands, the heroine is sent by a tap to another free cell in view, as a player crossing the floor.
void FieldFrame(benchmark::State& state) {
    const Place place = FullestFloor();
    Play play(STORY_END, place);
    Driver& game = *play.game;
    const auto squares = OpenSquares(place.map, true);
    std::mt19937 dice(1);
    long long walking = 0;
    std::vector<std::pair<double, double>> inView;
    for (auto _ : state) {
        if (!IsWalking() && game.Host().input.IsEmpty()) {
            inView.clear();
            for (const auto& [x, y] : squares) {
                const int centreX = x / 2 * CELL + CELL / 2;  // on the whole map
                const int centreY = y / 2 * CELL + CELL / 2;
                const double screenX = centreX - Sys().m_fScrollX;
                const double screenY = centreY - Sys().m_fScrollY;
                if (screenX > 0 && screenX < FIELD_RIGHT && screenY > 0 && screenY < FIELD_BOTTOM) {
                    inView.emplace_back(screenX, screenY);
                }
            }
            if (!inView.empty()) {
                const auto [x, y] = inView[dice() % inView.size()];
                game.Host().input.Move(x, y);
                game.Host().input.Press();
                game.Host().input.Release();
            }
        }
        play.Frame();
        walking += IsWalking() && IsOnField();
    }
    state.counters["walking"] = benchmark::Counter(static_cast<double>(walking), benchmark::Counter::kAvgIterations);
    state.counters["rows"] = static_cast<double>(WorldData::Maps()[place.map].rows.size());
}

// Everyone who is ready attacks in every frame, and nobody falls, so the attacks go on as long as it runs.
void BattleFrame(benchmark::State& state) {
    Play play(STORY_END);
    Driver& game = *play.game;
    ScriptBuilder script;
    script.Add(Cmd::LABEL, 1, Cmd::BG, EventDef::BG_CAVE, Cmd::PARTY);
    for (int enemy = 0; enemy < std::ssize(STRONGEST); ++enemy) {
        script.Add(Cmd::ENEMY, Def::BCHRNO_ENEMY + enemy, STRONGEST[enemy], GAME::BTLPOS_ENEMY + enemy);
    }
    script.Add(Cmd::BATTLE, GAME::BTLMODE_NORMAL, Cmd::END);
    CEventInt& event = Sys().m_Scena_MainMenu->m_Event;
    event.SetOverlay(script.Build());
    event.Start(1);
    Sys().m_Scena_MainMenu->StartMode(Scene::MODE_FIELD_EVENT);
    if (!play.WaitUntil([] { return BattleLib::GetAlgo() == GAME::BTLALGO_START; }, BATTLE_START_LIMIT)) {
        return state.SkipWithError("the battle did not begin");
    }
    game.Wait(BANNER_FRAMES);
    game.Tap(BANNER_TAP_X, BANNER_TAP_Y);
    if (!BattleLib::IsBattleStart()) return state.SkipWithError("the battle stayed under its banner");

    CBChrManage& pool = *Sys().m_BChr;
    const auto fighters = [&pool](int first, int last) {
        int count = 0;
        for (int slot = first; slot <= last; ++slot) count += pool.Get(slot).IsUse() && !pool.Get(slot).IsDead();
        return count;
    };
    state.counters["party"] = fighters(Def::START_P1_BWORK, Def::END_P1_BWORK);
    state.counters["enemies"] = fighters(Def::START_P2_BWORK, Def::END_P2_BWORK);
    long long effects = 0;
    bool enter = false;
    for (auto _ : state) {
        for (int slot = Def::START_P1_BWORK; slot <= Def::END_P2_BWORK; ++slot) {
            if (pool.Get(slot).IsUse()) pool.Get(slot).HealAll();
        }
        enter = !enter;
        if (enter) {
            game.Host().input.KeyDown(KeyCodes::KEYCODE_ENTER, 0);
        } else {
            game.Host().input.KeyUp(KeyCodes::KEYCODE_ENTER, 0);
        }
        play.Frame();
        for (int slot = Def::START_EFFECT_BWORK; slot <= Def::END_EFFECT_BWORK; ++slot)
            effects += pool.Get(slot).IsUse();
    }
    if (!BattleLib::IsBattleStart()) state.SkipWithError("the battle ended");
    state.counters["effects"] = benchmark::Counter(static_cast<double>(effects), benchmark::Counter::kAvgIterations);
}

// Every so often the next member is shown, which redraws the whole window.
void StatusFrame(benchmark::State& state) {
    constexpr int SHOW_FRAMES = 12;
    Play play(STORY_END);
    Driver& game = *play.game;
    CUserData& slot = PlayerLib::GetSaveData();
    for (const int kind : {Kind::Varuna, Kind::Kamachi, Kind::Mana, Kind::Sylphy, Kind::Hebina, Kind::Fuguchiri,
                           Kind::Dangomu, Kind::Kaguya, Kind::Sarumin, Kind::Uniko, Kind::LordSuika}) {
        if (!slot.SearchPrm(kind)) slot.AddParty(kind);
    }
    Push(game, *Sys().m_winMenu, CWin_MainMenu::BTN_STATUS);
    const CWin_Base::Box row = Sys().m_winSelect->GetRowBox(0);
    Tap(game, row.x + row.width / 2.0, row.y + row.height / 2.0);
    if (Sys().m_Scena_MainMenu->GetMode() != Scene::MODE_STATUS_STATUS) {
        return state.SkipWithError("the status window did not open");
    }
    int members = 0;
    for (int place = 0; place < GAME::MAX_SAVE_MONS; ++place) members += slot.GetMons(place).IsExist();
    state.counters["members"] = members;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % SHOW_FRAMES == 0) game.Host().input.KeyDown(KeyCodes::KEYCODE_DOWN, 0);
        if (frame % SHOW_FRAMES == 1) game.Host().input.KeyUp(KeyCodes::KEYCODE_DOWN, 0);
        play.Frame();
    }
}

}  // namespace bench
