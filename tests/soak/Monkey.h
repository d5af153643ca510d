// A player with no idea. Much of what it does is aimed at something on the screen, so that it gets somewhere, but it
// reaches the game only through the host's events.
#pragma once

#include <functional>
#include <set>

#include "soak/Session.h"

namespace soak {

class Monkey {
public:
    Monkey(Session& game, Dice& dice) : m_Game(game), m_Dice(dice) {}

    // One tap, drag, key, pause or deactivation. It may leave keys held and the game in the background.
    void DoAnything();
    // Releases the keys and brings the game to the front.
    void LetGo();

    // What it means that there is a way out. With everything let go and the game in front, and without closing it:
    //  - the heroine comes to stand on the field again, out of any menu, event or battle,
    //  - a button of the field menu then opens its menu, which closes again, and
    //  - she gets to another cell, point or map.
    // Fails if trying for an hour of the game's time does not bring one of them about. It does not ask whether the
    // story can still be finished: that is for brisolde-playthrough.
    void FindWayOut();

private:
    struct Spot {
        double x = 0;
        double y = 0;
    };

    void TryUntil(const std::function<bool()>& done, void (Monkey::*attempt)(), const char* aim);
    void TryToLeave();
    void TryToEndBattle();
    void TryToOpenMenu();
    void TryToMove();

    Spot Anywhere();
    Spot InAWindow();
    Spot OnAButton();
    Spot OnTheMap();
    void Tap(Spot spot, int frames = 1);
    void Drag();
    void Key(int key, int frames = 1);
    void ToggleKey();
    void LeaveOrReturn();

    Session& m_Game;
    Dice& m_Dice;
    std::set<int> m_HeldKeys;
    bool m_bFocused = true;
    bool m_bActive = true;
};

}  // namespace soak
