/*
 * Plays the game at random, through the same input queue and app events that a player's actions
 * use. DoAnything makes one weighted choice and aims at a button, a window, a spot on the map or
 * anywhere; FindWayOut then checks that a player could still get back to the field, use the menu
 * and move. The game runs on only inside Wait, so actions put frames between pressing and
 * releasing. Held keys, focus and activity outlast an action, and LetGo brings them back to
 * normal.
 */
#include "soak/Monkey.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "actor/CBChrManage.h"
#include "app/CScenaManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "data/PointTable.h"
#include "display/CButtonManage.h"
#include "field/CScena_MainMenu.h"
#include "player/PlayerLib.h"
#include "screen/CWin_MainMenu.h"
#include "window/CWinManage.h"

namespace soak {
namespace {

using Scene = CScena_MainMenu;

constexpr int SECOND = Def::SYSTEM_FRAME;
// An hour of game time, counted in frames.
constexpr int PATIENCE = 60 * 60 * SECOND;
constexpr int OVERSHOOT = 40;      // how far beyond the view the pointer strays
constexpr int MOST_BUTTONS = 100;  // of a window
constexpr int BUTTON_DELAY = 5;

constexpr std::array ARROWS = {Main::KEYCODE_UP, Main::KEYCODE_RIGHT, Main::KEYCODE_DOWN, Main::KEYCODE_LEFT};
// Enter stands here twice and so is picked twice as often as any other key.
constexpr std::array MAIN_KEYS = {Main::KEYCODE_ENTER, Main::KEYCODE_ENTER, Main::KEYCODE_SPACE, Main::KEYCODE_ESC,
                                  Main::KEYCODE_UP,    Main::KEYCODE_RIGHT, Main::KEYCODE_DOWN,  Main::KEYCODE_LEFT};
constexpr std::array OTHER_KEYS = {Main::KEYCODE_CTRL, Main::KEYCODE_DELETE, Main::KEYCODE_1,     Main::KEYCODE_2,
                                   Main::KEYCODE_3,    Main::KEYCODE_4,      Main::KEYCODE_NUM_5, Main::KEYCODE_L};
constexpr int KEY_CODES = 256;

bool IsMode(Scene::Mode mode) {
    // The scene is asked for its mode only while a game is being played.
    return GameLib::IsPlayGame() && Sys().m_Scena_MainMenu->GetMode() == mode;
}

bool IsOnField() {
    // The mode alone is not enough, since a fade may still be under way.
    return IsMode(Scene::MODE_FIELD) && !GameLib::IsFade();
}

std::array<int, 3> Whereabouts() {
    // The world map has a single position, so the third number stays 0.
    if (PlayerLib::IsWorldMap()) return {GAME::MAPNO_WORLDMAP, PlayerLib::GetPos()};
    return {PlayerLib::GetMap(), PlayerLib::GetXSqu(), PlayerLib::GetYSqu()};
}

}  // namespace

// One roll of 100 is compared with rising limits, so the gap between two limits is the chance of
// an action: 20 for a tap anywhere, 25 for a tap on the map or a button, 15 for a main key.
void Monkey::DoAnything() {
    const bool inBattle = BattleLib::IsBattle();
    const int roll = m_Dice.Below(100);
    if (roll < 20) return Tap(Anywhere());
    if (roll < 45) return Tap(IsOnField() && !m_Dice.OneIn(6) ? OnTheMap() : OnAButton());
    if (roll < 55) return Tap(InAWindow());
    if (roll < 57) return Tap(m_Dice.OneIn(2) ? Anywhere() : OnAButton(), m_Dice.Below(2 * SECOND));
    if (roll < 62) return Drag();
    // In battle the key is held for a random time; elsewhere that happens once in four, and
    // otherwise it is down for one frame.
    if (roll < 77) return Key(m_Dice.Pick(MAIN_KEYS), m_Dice.OneIn(4) || inBattle ? m_Dice.Below(SECOND) : 1);
    if (roll < 80) return Key(m_Dice.OneIn(3) ? m_Dice.Below(KEY_CODES) : m_Dice.Pick(OTHER_KEYS));
    if (roll < 83) return ToggleKey();
    // With the game in front this has 2 chances in 100. Once the focus or activity is gone it has
    // 12, so the monkey does not stay away for long.
    if (roll < (m_bActive && m_bFocused ? 85 : 95)) return LeaveOrReturn();
    m_Game.Wait(m_Dice.Between(1, SECOND));
}

void Monkey::FindWayOut() {
    // A key that is still held would interfere with every attempt below.
    LetGo();
    TryUntil(IsOnField, &Monkey::TryToLeave, "get back to the field");
    TryUntil([] { return IsMode(Scene::MODE_SYSTEM); }, &Monkey::TryToOpenMenu, "open the menu");
    TryUntil(IsOnField, &Monkey::TryToLeave, "close the menu");
    // The starting place is taken when this call is made, after the menu has closed, and kept in
    // the function that compares it.
    TryUntil([start = Whereabouts()] { return IsOnField() && Whereabouts() != start; }, &Monkey::TryToMove, "move");
}

void Monkey::TryUntil(const std::function<bool()>& done, void (Monkey::*attempt)(), const char* aim) {
    // The goal is tested before each attempt, so one that is already reached costs nothing. Time
    // is checked only between attempts, and a single attempt may run past the limit.
    for (const long long start = m_Game.Now(); !done(); (this->*attempt)()) {
        if (m_Game.Now() - start > PATIENCE) throw Failure(fmt::format("found no way to {}", aim));
    }
}

void Monkey::TryToLeave() {
    // A battle needs attempts of its own, and every way back to the field passes through here.
    if (BattleLib::IsBattleStart()) return TryToEndBattle();
    switch (m_Dice.Below(6)) {
        case 0: Tap(Anywhere()); break;
        case 1: Tap(InAWindow()); break;
        case 2: Tap(OnAButton()); break;
        case 3: Key(Main::KEYCODE_ENTER); break;
        // Two of the six draws end here, so Escape is the likeliest attempt.
        default: Key(Main::KEYCODE_ESC); break;
    }
    m_Game.Wait(BUTTON_DELAY);
}

void Monkey::TryToEndBattle() {
    constexpr int LONGEST_FLIGHT = 10 * SECOND;
    // Flees once in eight battles at most, and only where that is allowed.
    const bool flee = BattleLib::CanRunaway() && m_Dice.OneIn(8);
    const int key = flee ? Main::KEYCODE_SPACE : Main::KEYCODE_ENTER;
    Key(m_Dice.Pick(ARROWS));
    Tap(Anywhere());  // Enter does not send everyone
    // The key is held by hand instead of through Key, so that it can be let go as soon as the
    // battle ends.
    m_Game.Game().Host().input.KeyDown(key, 0);
    // Space is held for up to ten seconds, Enter for one. If the battle goes on, TryUntil comes
    // back here.
    for (int left = flee ? LONGEST_FLIGHT : SECOND; left > 0 && BattleLib::IsBattleStart(); --left) m_Game.Wait();
    m_Game.Game().Host().input.KeyUp(key, 0);
}

void Monkey::TryToOpenMenu() {
    // The menu button is looked up only on the field; anywhere else the way there has to be found
    // first.
    const CChrWork* button = IsOnField() ? Sys().m_winMenu->GetButton(CWin_MainMenu::BTN_SYSTEM) : nullptr;
    if (!button) return TryToLeave();
    Tap({button->GetXPos() + m_Dice.Between(1, button->GetWidth()), button->GetYPos() + button->GetHeight() / 2.0});
    m_Game.Wait(BUTTON_DELAY);
}

void Monkey::TryToMove() {
    // A tap may have started an event, a window or a battle, which has to be left before moving
    // makes sense.
    if (!IsOnField()) return TryToLeave();
    switch (m_Dice.Below(6)) {
        case 0: Tap(OnAButton()); break;  // one of them finds the heroine
        case 1: Key(m_Dice.Pick(ARROWS)); break;
        case 2: Tap(Anywhere()); break;
        // Three of the six draws end here, as a spot on the map is the likeliest to set the party
        // walking.
        default: Tap(OnTheMap()); break;
    }
    m_Game.Wait(SECOND / 2);
}

Monkey::Spot Monkey::Anywhere() {
    // Goes 40 beyond each edge, so taps outside the view are tried too.
    const double x = m_Dice.Between(-OVERSHOOT, platform::VIEW_WIDTH + OVERSHOOT);
    const double y = m_Dice.Between(-OVERSHOOT, platform::VIEW_HEIGHT + OVERSHOOT);
    return {x, y};
}

Monkey::Spot Monkey::InAWindow() {
    const CWinManage& windows = *Sys().m_Window;
    // With no window there is no index to draw.
    if (windows.GetCount() == 0) return Anywhere();
    const CWin_Base::Box& box = windows.Get(m_Dice.Below(windows.GetCount())).GetShownBox();
    const double x = box.x + m_Dice.Between(0, box.width);
    const double y = box.y + m_Dice.Between(0, box.height);
    return {x, y};
}

// Gathers the middle of every usable button and picks one evenly, so a window with many buttons is
// hit more often.
Monkey::Spot Monkey::OnAButton() {
    std::vector<Spot> spots;
    const CWinManage& windows = *Sys().m_Window;
    for (int window = 0; window < windows.GetCount(); ++window) {
        // Ids are simply tried from 0 to 99, and those without a usable button are skipped. A
        // window that takes no input adds none.
        for (int id = 0; id < MOST_BUTTONS && windows.Get(window).IsControl(); ++id) {
            const CChrWork* button = windows.Get(window).GetButton(id);
            if (!CButtonManage::IsUseButton(button)) continue;
            spots.push_back(
                {button->GetXPos() + button->GetWidth() / 2.0, button->GetYPos() + button->GetHeight() / 2.0});
        }
    }
    return spots.empty() ? InAWindow() : m_Dice.Pick(spots);
}

// A point, person, chest or staircase in view.
Monkey::Spot Monkey::OnTheMap() {
    std::vector<Spot> spots;
    // Takes the top left corner of a square on the whole map, moves to its middle and subtracts
    // the scroll. A middle at 500 with a scroll of 300 is tapped at 200.
    const auto add = [&spots](int x, int y) {
        const int centreX = x + GAME::MAPCHIP_SIZE / 2;  // on the whole map
        const int centreY = y + GAME::MAPCHIP_SIZE / 2;
        const Spot spot = {centreX - Sys().m_fScrollX, centreY - Sys().m_fScrollY};
        // Spots outside the game's area are dropped, since a tap there could not reach them.
        if (spot.x >= 0 && spot.x < Def::GAME_WIDTH && spot.y >= 0 && spot.y < Def::GAME_HEIGHT) spots.push_back(spot);
    };
    for (int point = 0; point < PointTable::GetCount(); ++point) {
        add(PointTable::GetXPosLoop(point, static_cast<int>(Sys().m_fScrollX)),
            PointTable::GetYPosLoop(point, static_cast<int>(Sys().m_fScrollY)));
    }
    // The last slot is included. Characters are placed in squares and need the factor, while
    // points already come in pixels.
    for (int slot = GAME::FIELD_CHR_START; slot <= Def::END_FIELD_BWORK; ++slot) {
        const CBChrWork& work = Sys().m_BChr->Get(slot);
        if (work.IsUse()) add(work.GetFieldXSqu() * GAME::MAPCHIP_SIZE, work.GetFieldYSqu() * GAME::MAPCHIP_SIZE);
    }
    return spots.empty() ? Anywhere() : m_Dice.Pick(spots);
}

void Monkey::Tap(Spot spot, int frames) {
    platform::InputQueue& input = m_Game.Game().Host().input;
    input.Move(spot.x, spot.y);
    // The game gets a frame with the pointer in its new place before the press arrives.
    m_Game.Wait();
    input.Press();
    m_Game.Wait(frames);
    input.Release();
    m_Game.Wait();
}

// Anything may happen while the pointer is down.
void Monkey::Drag() {
    platform::InputQueue& input = m_Game.Game().Host().input;
    const Spot from = m_Dice.OneIn(2) ? Anywhere() : InAWindow();
    const Spot to = Anywhere();
    // At least one step, because the way is divided by this number.
    const int steps = m_Dice.Between(1, SECOND / 2);
    input.Move(from.x, from.y);
    input.Press();
    // Both ends are included: from 100 to 200 in 4 steps the pointer visits 100, 125, 150, 175 and
    // 200.
    for (int step = 0; step <= steps; ++step) {
        input.Move(from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps);
        m_Game.Wait();
        if (m_Dice.OneIn(30)) Key(m_Dice.Pick(MAIN_KEYS));
        if (m_Dice.OneIn(60)) LeaveOrReturn();
        if (m_Dice.OneIn(60)) m_Game.Game().App().Zoom(1.1, 1.1, 0, 0);
    }
    input.Release();
}

void Monkey::Key(int key, int frames) {
    m_Game.Game().Host().input.KeyDown(key, 0);
    m_Game.Wait(frames);
    m_Game.Game().Host().input.KeyUp(key, 0);
    // One more frame lets the game see the release before the next action.
    m_Game.Wait();
}

void Monkey::ToggleKey() {
    platform::InputQueue& input = m_Game.Game().Host().input;
    // With keys held, three draws in four release the first of the set, so they do not pile up.
    if (!m_HeldKeys.empty() && !m_Dice.OneIn(4)) return input.KeyUp(m_HeldKeys.extract(m_HeldKeys.begin()).value(), 0);
    const int key = m_Dice.OneIn(4) ? m_Dice.Pick(OTHER_KEYS) : m_Dice.Pick(MAIN_KEYS);
    // A key that is already held stays in the set once, so a second press still needs only one
    // release.
    m_HeldKeys.insert(key);
    input.KeyDown(key, 0);
}

// The focus and the background come and go in any order.
void Monkey::LeaveOrReturn() {
    platform::App& app = m_Game.Game().App();
    // When both are there or both are gone, a coin decides which one changes. When only one is
    // missing, that one mostly comes back: without the focus but active, focus is true three times
    // in four, and more often with the coin.
    const bool focus = m_bFocused == m_bActive || m_Dice.OneIn(4) ? m_Dice.OneIn(2) : !m_bFocused;
    if (focus) {
        m_bFocused = !m_bFocused;
        m_bFocused ? app.FocusGained() : app.FocusLost();
    } else {
        m_bActive = !m_bActive;
        m_bActive ? app.Activate() : app.Deactivate();
    }
}

void Monkey::LetGo() {
    // The set is emptied by the exchange, and the loop runs over the old keys. The focus and
    // activity are then changed at random until both are back.
    for (const int key : std::exchange(m_HeldKeys, {})) m_Game.Game().Host().input.KeyUp(key, 0);
    while (!m_bFocused || !m_bActive) LeaveOrReturn();
}

}  // namespace soak
