/*
 * Builds a grid of what stands on one floor and answers questions about its cells. The constructor
 * fills it either from the live works or, through Placed, from the map's rows and the flags. Put
 * turns squares into cells, of two by two squares each, and lets the first thing keep its cell.
 * GivesWay uses Placed again to ask what a row will leave behind once its script has run.
 */
#include "playthrough/Floor.h"

#include <algorithm>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/Algo.h"
#include "data/CBChrPrm.h"
#include "data/EventFlag.h"
#include "data/Kind.h"
#include "player/PlayerLib.h"

namespace playthrough {
namespace {

// A vent looks like the ground around it.
bool IsHarmful(int kind) {
    const CBChrPrm::Row& row = CBChrPrm::DATA_TABLE[kind];
    return (row.flags & Def::BCHR_AVOID) != 0 || row.algo == Algo::WhirlwindVent;
}

Thing Make(int row, int kind, int label) {
    return {row, kind, label, (CBChrPrm::DATA_TABLE[kind].flags & Def::BCHR_NOATARI) == 0, IsHarmful(kind)};
}

// What a row puts on its floor. Grains lie there by chance, and are left out.
std::optional<Thing> Placed(int map, int index, bool done) {
    const WorldData::Row& row = WorldData::Maps()[map].rows[index];
    // Small event numbers count within their map, so event 3 of map 12 becomes 12 * LABEL_MAPNO +
    // 3. Others are labels already.
    const bool local = row.event != GAME::EVENT_NONE && row.event < GAME::LABEL_MATERIAL;
    const int label = local ? map * GAME::LABEL_MAPNO + row.event : row.event;
    switch (row.kind) {
        case Kind::MATE:
        case Kind::UKON:
        case Kind::SIDN:
        case Kind::BORN:
        case Kind::TAIL:
        case Kind::SEED:
        case Kind::FIRE:
        case Kind::WATR:
        case Kind::WIND:
        case Kind::NIKU: return {};
        case Kind::TRET:
            if (!done && PlayerLib::GetFlag(EventFlag::KEY_ADVENTURE)) return {};
            [[fallthrough]];
        case Kind::TRE:
        case Kind::TREM:
        case Kind::BOX:
        case Kind::SWITCH:
        // Once done, it still stands there but has no script to run. FEENA is the reverse and gets
        // her label only when done.
        case Kind::EVIL: return Make(index, row.kind, done ? GAME::EVENT_NONE : label);
        case Kind::FEENA: return Make(index, row.kind, done ? label : GAME::EVENT_NONE);
        case Kind::POTB: return Make(index, row.kind, label == GAME::EVENT_NONE ? GAME::LABEL_BREAK_POT : label);
        case Kind::BRK_W: return Make(index, done ? Kind::BRK_B : Kind::BRK_W, GAME::EVENT_NONE);
        // Anything else disappears when its gate is set.
        default: return done ? std::nullopt : std::optional(Make(index, row.kind, label));
    }
}

}  // namespace

// m_aThing is sized from m_Data, so m_Data must stay declared before it.
Floor::Floor(int map, bool live)
    : m_nMap(map), m_Data(WorldData::Maps()[map]), m_aThing(std::size_t(m_Data.width / 2) * (m_Data.height / 2)) {
    for (int index = 0; index < std::ssize(m_Data.rows); ++index) {
        const WorldData::Row& row = m_Data.rows[index];
        if (!live) {
            if (const auto thing = Placed(map, index, IsFlagSet(row.gate, true))) Put(row.x, row.y, *thing);
        } else if (const CBChrWork& work = Sys().m_BChr->Get(GAME::FIELD_CHR_START + index); work.IsUse()) {
            Put(work.GetFieldXSqu(), work.GetFieldYSqu(),
                {index, work.m_nPrmNo, work.m_nEventNo, !work.GetFlag(Def::BCHR_NOATARI), IsHarmful(work.m_nPrmNo)});
        }
    }
}

// Scenery on an odd square is in nobody's way.
void Floor::Put(int xSqu, int ySqu, const Thing& thing) {
    const int cell = CellAt(xSqu, ySqu);
    if (cell != -1 && xSqu % 2 == 0 && ySqu % 2 == 0 && !m_aThing[cell]) m_aThing[cell] = thing;
}

int Floor::CellAt(int xSqu, int ySqu) const {
    if (xSqu < 0 || ySqu < 0 || xSqu >= m_Data.width || ySqu >= m_Data.height) return -1;
    // On a floor 20 wide, square (6, 4) is cell 2 * 10 + 3 = 23, and SpotOf turns 23 back into (6,
    // 4). Odd squares round down to their cell's first square.
    return ySqu / 2 * (m_Data.width / 2) + xSqu / 2;
}

Spot Floor::SpotOf(int cell) const {
    return {m_nMap, cell % (m_Data.width / 2) * 2, cell / (m_Data.width / 2) * 2};
}

WorldData::Ground Floor::GroundAt(int cell) const {
    const Spot spot = SpotOf(cell);
    return WorldData::Chips()[m_Data.chips[spot.y * m_Data.width + spot.x]].ground;
}

bool Floor::GivesWay(const Thing& thing, const Outcome& outcome) const {
    if (outcome.removesWork) return true;
    const int gate = m_Data.rows[thing.row].gate;
    // A gate with EVFLAG_NOT is done when the script clears its flag, so it is sought among the
    // cleared ones.
    const bool done = (gate & GAME::EVFLAG_NOT) != 0 ? std::ranges::count(outcome.cleared, gate & ~GAME::EVFLAG_NOT) > 0
                                                     : outcome.Sets(gate);
    if (!done) return false;
    const auto after = Placed(m_nMap, thing.row, true);
    // A thing that stays but is no longer solid gives way too.
    return !after || !after->solid;
}

}  // namespace playthrough
