// The player's judgement of the party: who fights where, and what they should wear, learn, eat, buy and sell.
// Nothing here acts; Menus.h and Counters.h carry these decisions out.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "base/GAME.h"
#include "playthrough/Forecast.h"

class CPObj_Mons;

namespace playthrough {

// The most useful first.
std::vector<const CPObj_Mons*> Members();
// Those of them who belong on the grid.
std::vector<const CPObj_Mons*> Fighters();
// The fighters' share of their hit points, 0 to 1, weighted toward whoever is worst off.
double Health();
// Whether one of the foes has an ability of this kind.
bool AnyHas(const Foes& foes, int abilityKind);

// Something to be done for one member: an item to wear, absorb or eat, an ability to learn, a position to take.
struct Care {
    const CPObj_Mons* member = nullptr;
    int what = 0;
};

// `foes` are those of a battle just ahead, if any.
std::optional<Care> NextToWear(const Foes& foes);
std::optional<Care> NextJewel();
std::optional<Care> NextLesson();
std::optional<Care> NextApBag();
std::optional<Care> NextPosition(const Foes& foes);
// For a fighter below this share of their hit points.
std::optional<Care> NextMeal(double below);

struct Deal {
    int item = 0;
    int count = 1;
};

std::optional<Deal> NextPurchase(std::span<const int> goods);
std::optional<Deal> NextSale();
// The share of the fighters' weapons and armour on which none of the goods would be a real improvement.
double ShareUpToDate(const std::set<int>& goods);
// A product of synthesis that is worth its materials, or with `anything` whatever can be made.
std::optional<int> NextProduct(bool anything);

}  // namespace playthrough
