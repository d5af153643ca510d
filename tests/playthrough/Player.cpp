// The itinerary, and what is worth doing in a place.
#include "playthrough/Player.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/Main.h"
#include "data/EventFlag.h"
#include "data/Item.h"
#include "data/Kind.h"
#include "data/Stat.h"
#include "field/Steps.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"
#include "playthrough/Party.h"
#include "playthrough/Walking.h"

namespace playthrough {
namespace {

constexpr int MINUTE = 60 * Def::SYSTEM_FRAME;
// Counted per place and not per call of Train, because only Visit resets the tally.
constexpr int MOST_LEVELLING = 60 * MINUTE;
constexpr int MOST_TRIES = 3;
// The largest shortfall, in levels, at which FaceWhatIsLeft still looks for a battle.
constexpr int MOST_DARING = 60;  // in levels
// In steps: how far she goes back for what is left once the goal is reached.
constexpr int TIDYING_REACH = 150;
// With this much gold no toll can be what bars the way, so DoErrand gives up instead of levelling
// on.
constexpr int DEAREST_TOLL = 500;
// The one map that CheckCompleteness lets off.
constexpr int NEVER_ENTERED = 70;

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::count(list, value) > 0;
}

// Whether the outcome changes the flag of a row other than the one that starts it.
bool MovesAnotherRow(const Site& site, const Outcome& outcome, int onlyKind = -1) {
    const auto rows = WorldData::Maps()[site.map].rows;
    for (int row = 0; row < std::ssize(rows); ++row) {
        // Rows of the starter's own kind are passed over too, so setting off more of the same does
        // not count.
        if (row == site.index || rows[row].kind == rows[site.index].kind) continue;
        if (outcome.Sets(rows[row].gate) && (onlyKind == -1 || rows[row].kind == onlyKind)) return true;
    }
    return false;
}

}  // namespace

// Members are initialised in the order of their declaration, so m_Options is filled before m_Dice
// reads the seed from it. The parameter has been moved from by then.
Player::Player(Session& game, Options options) : m_Game(game), m_Options(std::move(options)), m_Dice(m_Options.seed) {}

void Player::Play() {
    m_Wish.dares = [](const Outcome&) { return true; };
    Settle();
    // The arrow keys stay locked until the view has been dragged once.
    m_Game.Drag(Def::GAME_HALFW / 2.0, 0);

    // A saved game goes on after the last place whose goal it has reached.
    const std::vector<Place>& places = Itinerary();
    const auto isDone = [](const Place& place) {
        return place.goal != Place::NO_GOAL && PlayerLib::GetFlag(place.goal);
    };
    // Searching backwards finds the last place done, and base() points just behind it. With the
    // second of three places done she starts at the third, even if the first is not; with none
    // done, at the first.
    auto place = std::find_if(places.rbegin(), places.rend(), isDone).base();
    // The skipped places count as entered, or the final check would miss their maps.
    for (auto done = places.begin(); done != place; ++done) m_MapsEntered.insert(done->maps.begin(), done->maps.end());

    PrintHeading();
    for (int visited = 0; place != places.end(); ++place) {
        // Skips the place without ending the loop, so later places that belong to an earlier
        // milestone are still visited.
        if (place->toward > m_Options.until) continue;
        Visit(*place);
        // Only places really visited count. Stopping here leaves out the reopening and the
        // completeness check.
        if (++visited == m_Options.places) return PrintDeeds(m_Deeds, m_Game.Now());
    }
    // The stars are noted when the slot is continued, so the game is closed and continued once
    // more before they are checked.
    Reopen();
    Settle();
    CheckCompleteness();
    if (m_Options.until == Milestone::All) PrintTreasureLeft();
    PrintDeeds(m_Deeds, m_Game.Now());
}

// Does the errands in town first, then calls DoErrand until the goal is reached and nothing
// worthwhile is left within reach.
void Player::Visit(const Place& place) {
    const long long start = m_Game.Now();
    m_pPlace = &place;
    m_Tally = {};
    m_Tries.clear();
    MarkProgress();
    while (Pursue(Errands(true, 0, true))) {
    }
    while (DoErrand()) {
    }
    if (place.goal == EventFlag::STAFFROLL && m_Deeds.endings == 0)
        throw Failure("the credits did not lead to the title");
    m_Tally.time = m_Game.Now() - start;
    m_Tally.gear = ShareUpToDate(m_Deeds.goodsSeen);
    PrintPlace(place.name, m_Tally);
    if (m_Options.onLeaving) m_Options.onLeaving(place);
}

bool Player::IsGoalReached() const {
    return m_pPlace->goal == Place::NO_GOAL || PlayerLib::GetFlag(m_pPlace->goal);
}

// A boss waits until the floors before it are done, and the town until the dungeon is.
bool Player::DoErrand() {
    // Each success returns at once and the next call starts again from the first choice, so
    // whatever has just opened up in the dungeon comes before bosses and town.
    if (Pursue(Errands(false, 0, false)) || Pursue(Errands(false, 0, true)) || Pursue(Errands(true, 0, true)))
        return true;
    // Once the goal is reached, battles that still seem too hard are left alone.
    if (IsGoalReached()) return false;
    if (FaceWhatIsLeft()) return true;
    if (PlayerLib::GetGold() >= DEAREST_TOLL)
        throw Failure("found no way to the goal of " + std::string(m_pPlace->name));
    Train();
    return true;
}

// Only battles that seemed too hard are left. One that bars the way on matters more than one that guards a chest.
bool Player::FaceWhatIsLeft() {
    for (const bool onlyWayOn : {true, false}) {
        // Raises the daring level by level, so the battle least beyond her is found first: with
        // shortfalls of 3 and 7, the search succeeds at 3.
        for (int daring = 1; daring <= MOST_DARING; ++daring) {
            Wish wish = Errands(false, daring, true);
            if (onlyWayOn) {
                // The capture copies the old `wants` before it is replaced. Captured by reference,
                // the new one would call itself without end. `arrives` is kept, so a new floor
                // behind a hard battle also counts as a way on.
                wish.wants = [this, wants = wish.wants](const Site& site, const Outcome& outcome) {
                    // A switch needs no daring itself, but the way to it may.
                    const bool isSwitch = outcome.battles.empty() && MovesAnotherRow(site, outcome);
                    return (isSwitch || outcome.boss || outcome.Sets(m_pPlace->goal)) && wants(site, outcome);
                };
            }
            if (const std::optional<Route> route = Plan(wish)) {
                Face(wish, *route);
                return true;
            }
        }
    }
    return false;
}

// Levels up instead if a battle on the route is hopeless. Otherwise it keeps to this wish and its
// daring until a defeat, some progress or a failed pursuit, since DoErrand would start again at
// daring 0.
void Player::Face(const Wish& wish, const Route& route) {
    const auto isHopeless = [this](const Move& move) {
        return move.outcome && m_Courage.NeedsLevelling(*move.outcome);
    };
    if (std::ranges::any_of(route, isHopeless)) return Train();
    const int defeats = m_Tally.defeats;
    const long long progress = m_nLastProgress;
    while (m_Tally.defeats == defeats && m_nLastProgress == progress && Pursue(wish)) {
    }
}

// Paces up and down where monsters were last met, until the heroine has gained a level.
void Player::Train() {
    if (!m_HuntingGround) throw Failure("knows of nowhere to gain levels");
    // A copy, so that the aim stays fixed through the whole levelling even if the field is set
    // anew meanwhile.
    const Spot ground = *m_HuntingGround;
    const int level = PlayerLib::GetSaveData().GetLevel();
    Note("levelling on " + Describe(ground));
    while (PlayerLib::GetSaveData().GetLevel() == level) {
        const long long start = m_Game.Now();
        const Spot from = Here();
        const auto arrives = [&](const Spot& spot) {
            // On the ground, the nearest other spot of the same map will do; from anywhere else,
            // only the ground itself. The legs thus alternate between away and back.
            return from == ground ? spot.map == ground.map && spot != ground : spot == ground;
        };
        if (!Pursue({.arrives = arrives, .dares = [](const Outcome& outcome) { return outcome.battles.empty(); }})) {
            throw Failure("cannot get back to " + Describe(ground));
        }
        // Pacing fulfils no errand, so each leg has to be marked as progress explicitly.
        MarkProgress();
        m_Tally.levelling += m_Game.Now() - start;
        if (m_Tally.levelling > MOST_LEVELLING) throw Failure("an hour of levelling was not enough");
    }
    // With the new level gained, the errands in town are looked through again before the dungeon.
    while (Pursue(Errands(true, 0, true))) {
    }
}

// The conditions read the player's memory whenever they are asked, so a wish kept through several
// pursuits follows what has been done since. Wishes for towns have no `arrives`: merely reaching a
// point fulfils nothing.
Wish Player::Errands(bool inTowns, int daring, bool bosses) const {
    Wish wish;
    wish.wants = [this, inTowns](const Site& site, const Outcome& outcome) {
        const bool onWorld = site.map == GAME::MAPNO_WORLDMAP;
        if (onWorld != inTowns) return false;
        return (onWorld ? Contains(m_pPlace->points, site.index) : Contains(m_pPlace->maps, site.map)) &&
               IsWorthDoing(site, outcome);
    };
    wish.dares = [this, daring, bosses](const Outcome& outcome) {
        // `daring` is the number of levels by which she may fall short of a battle. Outcomes
        // without battles always pass.
        return outcome.battles.empty() || ((bosses || !outcome.boss) && m_Courage.Shortfall(outcome) <= daring);
    };
    if (inTowns) return wish;
    wish.arrives = [this](const Spot& spot) {
        return !m_MapsEntered.contains(spot.map) && Contains(m_pPlace->maps, spot.map);
    };
    // A place without a goal counts as reached from the start, so it must be excepted here or all
    // its errands would be cut to the short reach.
    if (m_pPlace->goal != Place::NO_GOAL && IsGoalReached()) wish.reach = TIDYING_REACH;
    return wish;
}

bool Player::IsWorthDoing(const Site& site, const Outcome& outcome) const {
    const bool onWorld = site.map == GAME::MAPNO_WORLDMAP;
    const auto tries = m_Tries.find({site.map, site.index});
    // Gives up a site after three tries, so that a script which never yields what was forecast
    // cannot hold her for ever.
    if (tries != m_Tries.end() && tries->second >= MOST_TRIES) return false;
    // An explosion is only worth it where it breaks a wall.
    if (outcome.knocksOut) return !onWorld && MovesAnotherRow(site, outcome, Kind::BRK_W);

    // The bitset ends at FLAG_MAP_START and its operator[] does not check the index, so
    // IsLastingFlag has to be asked first.
    const auto isNew = [this](int flag) { return IsLastingFlag(flag) && !m_FlagsSeen[flag]; };
    if (std::ranges::any_of(outcome.set, isNew)) return true;
    if (std::ranges::any_of(outcome.gained, [this](int item) { return !m_ItemsSeen[item]; })) return true;
    if (!outcome.goods.empty() && NextPurchase(outcome.goods)) return true;
    // Until something has been synthesised any product will do, because the final check demands
    // one.
    if (outcome.synthesis && NextProduct(m_Deeds.syntheses == 0)) return true;
    if (outcome.lottery && ItemLib::GetCount(Item::TICKET) > 0) return true;
    if (outcome.coinKing && ItemLib::GetCount(Item::COIN) > 0) return true;
    // Ways elsewhere, battles and rolling rocks are no errands in themselves; they count only
    // through the gains tested above.
    if (outcome.destination || !outcome.battles.empty() || outcome.rollsRock) return false;
    // Free items are worth taking even when their kind is known, such as a second chest with the
    // same contents.
    if (!outcome.gained.empty() && outcome.goldPaid == 0) return true;
    return IsNews(site, outcome);
}

// Someone not yet spoken to, an option not yet tried, or a switch that holds for one visit.
bool Player::IsNews(const Site& site, const Outcome& outcome) const {
    if (site.map == GAME::MAPNO_WORLDMAP) {
        const auto isUntried = [this](int option) { return !m_OptionsTried.contains(option); };
        // An untried option may cost a tenth of her gold: up to 50 out of 500, and nothing at all
        // below 10.
        return outcome.goldPaid <= PlayerLib::GetGold() / 10 && std::ranges::any_of(outcome.picks, isUntried);
    }
    if (outcome.removesWork || !outcome.cleared.empty() || outcome.goldPaid > 0) return false;
    if (site.live && MovesAnotherRow(site, outcome)) return true;
    // New lasting flags were dealt with in IsWorthDoing, so flags that get this far are old or
    // passing ones. They make an unmet row news only if they move another row.
    return !m_RowsMet.contains({site.map, site.index}) && (outcome.set.empty() || MovesAnotherRow(site, outcome));
}

void Player::CheckCompleteness() const {
    const auto require = [](bool condition, const std::string& what) {
        if (!condition) throw Failure(what);
    };
    // Relies on the order of the milestones: below Ending nothing is checked, below All only the
    // first star.
    if (m_Options.until < Milestone::Ending) return;
    require(m_nStars >= 1, "the slot shows no star");
    if (m_Options.until < Milestone::All) return;
    require(m_nStars == 2, "the slot lacks its second star");
    for (int map = 0; map < WorldData::MAP_COUNT; ++map) {
        require(map == NEVER_ENTERED || m_MapsEntered.contains(map), fmt::format("map {} was never entered", map));
    }
    const std::vector<const CPObj_Mons*> members = Members();
    for (int row = Stat::Peruka; row <= Stat::LordSuika; ++row) {
        // Exactly one of each is wanted, so a member who is there twice fails as well. The rows
        // from Peruka to LordSuika have to be consecutive.
        require(std::ranges::count(members, row, &CPObj_Mons::GetBtlPrmNo) == 1, Describe(Foes{row}) + " never joined");
    }
    require(m_Deeds.purchases > 0 && m_Deeds.sales > 0, "the shops were not used");
    require(m_Deeds.syntheses > 0, "nothing was synthesised");
    require(m_Deeds.lots > 0, "no lot was drawn");
    require(m_Deeds.punches > 0, "the punching machine was not used");
    require(PlayerLib::GetCoin() > 0, "the coin king was given nothing");
}

void Player::Note(const std::string& text) const {
    if (!m_Options.verbose) return;
    fmt::print("  {:>7} level {} {}: {}\n", m_Game.Now(), PlayerLib::GetSaveData().GetLevel(), Describe(Here()), text);
}

}  // namespace playthrough
