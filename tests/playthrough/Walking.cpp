/*
 * Carries out the moves of a route with keys, drags and taps, and times them against traps and
 * rolling rocks. On a map TakeStep walks one cell; on the world map Travel picks how far to go at
 * once and TapPoint brings that point into view and confirms the journey. The forecasts read the
 * live field without letting a frame pass, so they hold only for the moment of asking, and
 * EvadeRock works them out again for each step.
 */
#include "playthrough/Walking.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <ranges>
#include <set>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "base/CVector2.h"
#include "data/Algo.h"
#include "data/PointTable.h"
#include "field/CMovePos.h"
#include "field/CRoute.h"
#include "field/CScena_MainMenu.h"
#include "field/Steps.h"
#include "player/PlayerLib.h"
#include "window/CWin_Base.h"

namespace playthrough {
namespace {

// In the order of the route codes from CODE_UP on, since TakeStep uses the code as an index.
constexpr std::array ARROW_KEYS = {Main::KEYCODE_UP, Main::KEYCODE_RIGHT, Main::KEYCODE_DOWN, Main::KEYCODE_LEFT};
constexpr int CELL_PIXELS = 2 * GAME::MAPCHIP_SIZE;

CScena_MainMenu::Mode Mode() {
    return Sys().m_Scena_MainMenu->GetMode();
}

// Coordinates count map chips and a cell is two chips wide, hence the factor 2.
Spot Beside(const Spot& spot, int code) {
    return {spot.map, spot.x + 2 * StepOf(code).dx, spot.y + 2 * StepOf(code).dy};
}

// Whether spikes will be up, or a vent's whirlwind blowing, so many frames from now.
bool HurtsIn(const CBChrWork& trap, int frames) {
    // The trap's counter is carried forward and wrapped at its beat; both ends of the range hurt.
    // Spikes at 15 are at 25 ten frames later, which is within 20 to 28; after twenty frames they
    // are at 35 - 33 = 2, and down.
    const auto within = [=](double count, int beat, int from, int to) {
        const int then = (static_cast<int>(count) + frames) % beat;
        return then >= from && then <= to;
    };
    switch (trap.GetAlgo()) {
        case Algo::Spikes: return within(trap.m_nSpeed, 33, 20, 28);
        case Algo::FastSpikes: return within(trap.m_nSpeed, 20, 13, 17);
        case Algo::WhirlwindVent: return within(trap.m_nCount, 32, 6, 21);
        default: return false;
    }
}

bool IsRolling(const CBChrWork& work) {
    return work.IsUse() && (work.GetAlgo() == Algo::RollingRock || work.GetAlgo() == Algo::FastRollingRock);
}

// In how many frames, at the soonest, a rock crushes whoever stands on the cell.
double FramesToCrush(const Floor& floor, const Spot& cell) {
    constexpr double CRUSH_PIXELS = 60;
    double soonest = INFINITY;
    for (const CBChrWork& rock : Sys().m_BChr->Range(Def::BSEARCH_FIELD)) {
        if (!IsRolling(rock)) continue;
        const Step way = StepOf(CFieldRoute::CODE_UP + rock.m_nAria);
        // From the rock to the cell in pixels, with the rock's progress within its square taken
        // off.
        const int dx = (cell.x - rock.m_nFieldXSqu) * GAME::MAPCHIP_SIZE - rock.m_nFieldXDot;
        const int dy = (cell.y - rock.m_nFieldYSqu) * GAME::MAPCHIP_SIZE - rock.m_nFieldYDot;
        // The distance along the rock's path, negative once it has passed. For a rock rolling
        // right this is dx, and the distance to the side is dy.
        const int ahead = dx * way.dx + dy * way.dy;
        // Too far to the side to be touched, or already behind the rock.
        if (std::abs(dx * way.dy + dy * way.dx) >= CRUSH_PIXELS || ahead <= -CRUSH_PIXELS) continue;
        bool sheltered = false;
        // Looks from the cell back toward the rock. Blocked ground or the edge of the map in
        // between stops the rock before it arrives.
        for (int back = 1; back * CELL_PIXELS < ahead && !sheltered; ++back) {
            const int between = floor.CellAt(cell.x - 2 * back * way.dx, cell.y - 2 * back * way.dy);
            sheltered = between == -1 || floor.GroundAt(between) == WorldData::Ground::Blocked;
        }
        const double speed = rock.GetAlgo() == Algo::RollingRock ? 16 : 26.7;
        // Contact begins CRUSH_PIXELS before the centres meet: at 16 pixels a frame, a rock 220
        // pixels away needs (220 - 60) / 16 = 10 frames. Within reach the result is zero or less.
        if (!sheltered) soonest = std::min(soonest, (ahead - CRUSH_PIXELS) / speed);
    }
    // Infinity if no rock reaches the cell, which the callers take to mean cover.
    return soonest;
}

// Whether she is off the route's cells before the rock is on them, up to the first that it never reaches.
bool Outruns(const Floor& floor, std::span<const Move> route) {
    // Frames add up step by step, and each cell must be reached before the rock is there. A route
    // that is empty, leaves the map, meets something solid or ends in the rock's path gives false,
    // so EvadeRock may rely on a first move when this is true.
    int frames = 0;
    for (const Move& move : route) {
        if (move.type != Move::STEP || move.toward.map != floor.Map()) return false;
        const std::optional<Thing>& thing = floor.ThingAt(floor.CellAt(move.toward.x, move.toward.y));
        if (thing && thing->solid) return false;
        const double crush = FramesToCrush(floor, move.toward);
        if (std::isinf(crush)) return true;
        frames += GAME::FIELD_MOVE_COUNT;
        if (crush <= frames) return false;
    }
    return false;
}

// The first step toward the nearest cell that no rock reaches.
std::optional<int> StepToCover(const Floor& floor) {
    struct Escape {
        Spot at;
        int frames;
        std::optional<int> firstStep;
    };
    // No first step yet: if she already stands under cover, the search returns at once with
    // nothing to do.
    std::deque<Escape> open = {{Here(), 0, {}}};
    std::set<Spot> seen = {Here()};
    for (; !open.empty(); open.pop_front()) {
        const Escape escape = open.front();
        if (std::isinf(FramesToCrush(floor, escape.at))) return escape.firstStep;
        for (int code = CFieldRoute::CODE_UP; code <= CFieldRoute::CODE_LEFT; ++code) {
            const Spot next = Beside(escape.at, code);
            const int cell = floor.CellAt(next.x, next.y);
            // All steps cost the same, so the queue yields the cells by distance and the first one
            // under cover is the nearest.
            const int frames = escape.frames + GAME::FIELD_MOVE_COUNT;
            if (cell == -1 || floor.GroundAt(cell) == WorldData::Ground::Blocked) continue;
            if ((floor.ThingAt(cell) && floor.ThingAt(cell)->solid) || FramesToCrush(floor, next) <= frames) continue;
            // The first step is set on leaving the start and handed down unchanged, since it is
            // all that the caller needs. A cell is queued once, by its shortest way.
            if (seen.insert(next).second) open.push_back({next, frames, escape.firstStep.value_or(code)});
        }
    }
    // No cover within reach looks the same to the caller as being under cover: she stays where she
    // is.
    return {};
}

// From the middle of the screen to a point's middle, the short way round the world.
CVector2 OffsetOf(int point) {
    constexpr double WORLD = PointTable::WORLD_SQUARES * GAME::MAPCHIP_SIZE;
    constexpr int HALF_BOX = GAME::MAPPOINT_CHIP_SIZE / 2;
    // The remainder lies within half a world either way, so a point 0.9 of a world to the right
    // comes out as 0.1 to the left.
    return {std::remainder(PointTable::GetXPos(point) + HALF_BOX - Sys().m_fScrollX - Def::GAME_HALFW, WORLD),
            std::remainder(PointTable::GetYPos(point) + HALF_BOX - Sys().m_fScrollY - Def::GAME_HALFH, WORLD)};
}

}  // namespace

void TakeStep(Session& game, int code) {
    const int key = ARROW_KEYS[code - CFieldRoute::CODE_UP];
    // One frame is enough to start a step; a key held longer could start another.
    game.Hold(key);
    game.Wait();
    game.LetGo(key);
    // Waits before the first test, because the walk may not have begun yet. It also ends when
    // something takes the game out of the field mode.
    do {
        game.Wait();
    } while (Sys().m_nWalkCount > 0 && Mode() == CScena_MainMenu::MODE_FIELD);
}

// Tries the delays within the longest beat and waits for the one with the fewest hits on the
// painful stretch at the start of the route. If no delay avoids them all, she goes when it hurts
// least.
void AwaitOpening(Session& game, std::span<const Move> route) {
    // The longest beat in HurtsIn; a longer wait would bring a single trap back to a phase already
    // tried.
    constexpr int LONGEST_BEAT = 33;
    const auto hits = [&](int delay) {
        int count = 0;
        // Each further cell is entered one step's time later, so a delay shifts the whole stretch.
        for (int frames = delay; const Move& move : route) {
            if (!move.painful) break;
            // She is within a trap's reach from the middle of the step onto it to the middle of the next.
            const CBChrWork* trap = Sys().m_BChr->SearchFieldWork(move.toward.x, move.toward.y);
            if (trap && (HurtsIn(*trap, frames + 2) || HurtsIn(*trap, frames + 6))) ++count;
            frames += GAME::FIELD_MOVE_COUNT;
        }
        return count;
    };
    // The first of the least; a plain loop, since clang-tidy cannot read the ranges of this standard library.
    int best = 0;
    // Only a strictly better delay replaces the last, so the shortest wait wins: with hits of 2,
    // 1, 1, 0, 0 it waits 3 frames.
    for (int delay = 1, least = hits(0); delay < LONGEST_BEAT; ++delay) {
        if (const int count = hits(delay); count < least) {
            best = delay;
            least = count;
        }
    }
    game.Wait(best);
}

bool IsRockRolling() {
    return !PlayerLib::IsWorldMap() && std::ranges::any_of(Sys().m_BChr->Range(Def::BSEARCH_FIELD), IsRolling);
}

void EvadeRock(Session& game, std::span<const Move> route) {
    const Floor floor(PlayerLib::GetMap(), true);
    // Keeps to the route if that is quick enough, so that dodging costs no detour, and otherwise
    // runs for cover.
    const std::optional<int> step = Outruns(floor, route) ? route.front().value : StepToCover(floor);
    if (step) {
        TakeStep(game, *step);
    } else {
        // Lets the rock roll on by a frame; Escape asks again as long as one is rolling.
        game.Wait();
    }
}

void Travel(Session& game, std::span<const Move> route) {
    // The leading hops can be made in one journey; the first move of another kind has to be made
    // by itself.
    const auto hops = std::ranges::find_if(route, [](const Move& move) { return move.type != Move::HOP; });
    // One tap sends her along the game's own way, which may differ from the planned one. The leg
    // is cut from its end until both pass through the same points; a single hop is taken as it is.
    for (std::span<const Move> leg(route.begin(), hops);; leg = leg.first(leg.size() - 1)) {
        CRoute journey;
        int at = PlayerLib::GetPos();
        journey.Create(at, leg.back().value);
        // Each call moves on to the next point of the game's way, so the hops have to be compared
        // in order from where she stands.
        const auto agrees = [&](const Move& hop) { return (at = journey.GetNext(at)) == hop.value; };
        if (leg.size() == 1 || std::ranges::all_of(leg, agrees)) return TapPoint(game, leg.back().value);
    }
}

void TapPoint(Session& game, int point) {
    constexpr double REACH_X = 280;  // clear of the menu's buttons
    constexpr double REACH_Y = 180;
    game.Await([] { return !Sys().m_MovePos->IsMove(); }, "the view to come to rest");
    game.Await(
        [&] {
            const CVector2 offset = OffsetOf(point);
            if (std::abs(offset.x) <= REACH_X && std::abs(offset.y) <= REACH_Y) return true;
            // The map is pulled against the offset: a point to the right comes in by a drag to the
            // left. Each drag is limited to 560 by 360 pixels, and distant points take several
            // rounds.
            game.Drag(-std::clamp(offset.x, -2 * REACH_X, 2 * REACH_X),
                      -std::clamp(offset.y, -2 * REACH_Y, 2 * REACH_Y));
            return false;
        },
        "a point to come into view");
    // The offset is worked out again, since the drags have moved the view.
    game.Tap(Def::GAME_HALFW + OffsetOf(point).x, Def::GAME_HALFH + OffsetOf(point).y);
    game.Await([] { return Mode() == CScena_MainMenu::MODE_FIELD_CONFIRM; }, "the question whether to go");
    game.Wait(2 * CWin_Base::FRAME_OPEN_TIME);
    game.Key(Main::KEYCODE_ENTER);
    // Returning sooner would let the caller see the question still open and take it for a new one.
    game.Await([] { return Mode() != CScena_MainMenu::MODE_FIELD_CONFIRM; }, "the journey to start");
}

}  // namespace playthrough
