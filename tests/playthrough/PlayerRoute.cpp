// Following a route, and keeping the party fit on the way.
#include <fmt/format.h>

#include "app/Main.h"
#include "field/CScena_MainMenu.h"
#include "player/PlayerLib.h"
#include "playthrough/Menus.h"
#include "playthrough/Party.h"
#include "playthrough/Player.h"
#include "playthrough/Walking.h"

namespace playthrough {
namespace {

// Shares of the party's hit points.
constexpr double WEARY = 0.55;
constexpr double FIT_TO_FIGHT = 0.85;
// In steps: a bed or a crystal this near saves the food.
constexpr int NEAR_REST = 25;
constexpr int MOST_RESTS = 3;

bool IsOnField() {
    return Sys().m_Scena_MainMenu->GetMode() == CScena_MainMenu::MODE_FIELD && !Sys().m_bDeadField;
}

Wish Rest(int reach) {
    return {.wants = [](const Site&, const Outcome& outcome) { return outcome.rests && Health() < 1; },
            .dares = [](const Outcome& outcome) { return outcome.battles.empty(); },
            .reach = reach};
}

}  // namespace

// Goes toward the wish until something happens. False if there is no way to it.
bool Player::Pursue(const Wish& wish) {
    std::optional<Route> route = Plan(wish);
    if (!route) return false;
    TendParty(m_Game, m_FoesAhead);
    if (Recover(WEARY)) return true;
    m_Wish = wish;
    Follow(*route);
    return true;
}

// True if that took her elsewhere.
bool Player::Recover(double below) {
    bool moved = false;
    // If every way on from a bed is this wearing, she has to press on as she is.
    const bool mayRest = m_nRests < MOST_RESTS;
    const auto rest = [&](int reach) {
        for (std::optional<Route> route; mayRest && Health() < below && (route = Plan(Rest(reach))); moved = true) {
            m_Wish = Rest(reach);
            Follow(*route);
            reach = INT_MAX;
        }
    };
    rest(NEAR_REST);
    if (Health() < below) Eat(m_Game, (1 + below) / 2);
    rest(INT_MAX);
    m_nRests += moved ? 1 : 0;
    return moved;
}

void Player::Follow(std::span<const Move> route) {
    const double health = Health();
    for (bool painful = false; !route.empty(); route = route.subspan(1)) {
        const Move& move = route.front();
        if (move.outcome && !move.outcome->battles.empty()) {
            m_FoesAhead = move.outcome->battles.front();
            TendParty(m_Game, m_FoesAhead);
            // After one trip to a bed she makes do with food, or she might never arrive fit.
            if (!std::exchange(m_bRested, true) && Recover(FIT_TO_FIGHT)) return;
            Eat(m_Game, FIT_TO_FIGHT);
        }
        if (move.painful && !painful) AwaitOpening(m_Game, route);
        painful = move.painful;
        Make(route);
        if (move.outcome && !move.outcome->battles.empty()) m_FoesAhead.clear();
        if (move.type != Move::STEP || !IsOnField() || Here() != move.toward || IsRockRolling()) break;
        if (!painful && Health() < WEARY && health >= WEARY) break;
    }
    Settle();
    Escape();
}

// The route's first move.
void Player::Make(std::span<const Move> route) {
    const Move& move = route.front();
    m_Site = move.site;
    m_Picks.clear();
    m_bBossAhead = move.outcome && move.outcome->boss;
    if (move.outcome) {
        m_Picks.assign(move.outcome->picks.begin(), move.outcome->picks.end());
        m_RowsMet.emplace(move.site.map, move.site.index);
        if (route.size() == 1 && m_Wish.wants && !move.outcome->rests) ++m_Tries[{move.site.map, move.site.index}];
        Note(fmt::format("{} {}", move.type == Move::STEP ? "row" : "point", move.site.index));
    }
    switch (move.type) {
        case Move::STEP: return TakeStep(m_Game, move.value);
        case Move::HOP: return Travel(m_Game, route);
        case Move::ENTER: return TapPoint(m_Game, move.value);
        case Move::WARP: Note("warps to " + Describe(move.toward)); return UseWarpStone(m_Game, move.value);
    }
}

void Player::Escape() {
    while (IsRockRolling()) {
        EvadeRock(m_Game, Plan(m_Wish).value_or(Route()));
        Settle();
    }
}

}  // namespace playthrough
