/*
 * Turns a map's placement rows into works in the field slots. Set clears the old works, places the
 * heroine and the goal flag, and hands the rows to PlaceRows, which settles each row's slot, label
 * and gate in a Placing; Place then chooses the creating function by kind. The heroine has to
 * stand on her square before the rows are read, because rocks are checked against it. The order of
 * the rows matters as well: it decides slots, the flags of broken pots and the numbering of
 * grains.
 */
#include "field/FieldChrTable.h"

#include <algorithm>
#include <array>

#include "actor/CBChrManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/GAME.h"
#include "data/AbiKind.h"
#include "data/EventFlag.h"
#include "data/Kind.h"
#include "player/PlayerLib.h"

namespace FieldChrTable {
namespace {

constexpr int SPENT_FRAME = 1;  // an open chest, a thrown switch, a lit statue
constexpr int SUNK_BLOCK_FRAME = 8;

// What a kind of grain may turn out to be. A material listed twice is twice as likely.
struct GrainMix {
    // `count` is how many entries of `materials` are in use, and it is the divisor for the roll,
    // so it must lie between 1 and 6. Unused entries are 0, which is a material too: too high a
    // count would quietly make material 0 more likely.
    int kind = 0;
    int count = 0;
    std::array<int, 6> materials{};
};
constexpr std::array<GrainMix, 10> MATERIAL_TABLE = {{
    {Kind::MATE, 4, {0, 1, 2, 3}},
    {Kind::UKON, 6, {0, 1, 2, 3, 4, 4}},
    {Kind::SIDN, 5, {0, 1, 2, 3, 5}},
    {Kind::BORN, 6, {0, 1, 2, 3, 6, 6}},
    {Kind::TAIL, 6, {0, 1, 2, 3, 7, 7}},
    {Kind::SEED, 5, {0, 1, 2, 3, 8}},
    {Kind::FIRE, 2, {0, 0}},
    {Kind::WATR, 3, {1, 1, 9}},
    {Kind::WIND, 2, {2, 2}},
    {Kind::NIKU, 5, {0, 1, 2, 3, 11}},
}};
constexpr double GRAIN_FINDER_DECAY = 0.85;  // what each further member with the ability adds
constexpr int RARE_MATERIAL = 10;            // in no mix: only its own ability finds it
constexpr int RARE_CHANCE = 5;

// A row on its way into its work.
struct Placing {
    int slot = 0;
    WorldData::Row row;
    // The event label after GlobalLabel, while row.event still holds the number local to the map.
    int label = NEV;
    // The result of the row's gate; each creating function decides what it means for its kind.
    bool done = false;

    // Without an event the work gets NEV, which is how spent things keep their looks but lose
    // their label.
    CBChrWork& Make(int kind, int event = NEV) const {
        CBChrWork& work = Sys().m_BChr->NewChr(slot, kind);
        work.m_nFieldXSqu = row.x;
        work.m_nFieldYSqu = row.y;
        work.m_nEventNo = event;
        return work;
    }
    CBChrWork& MakeWithEvent() const { return Make(row.kind, label); }
};

bool IsDone(int gate) {
    // NT turns the gate round: NT | 40 counts as done while flag 40 is unset. The bit has to be
    // masked off before the lookup.
    return (gate & NT) != 0 ? !PlayerLib::GetFlag(gate & ~NT) : PlayerLib::GetFlag(gate);
}

int GlobalLabel(int map, int event) {
    // Local numbers are made unique per map: if LABEL_MAPNO were 100, event 7 of map 3 would
    // become 307. NEV and labels from LABEL_MATERIAL upwards are shared by the maps and pass
    // unchanged.
    return event == NEV || event >= GAME::LABEL_MATERIAL ? event : map * GAME::LABEL_MAPNO + event;
}

void CreateWork_Flag(const Placing& place) {
    if (place.done) {
        place.Make(place.row.kind).m_nChrV = SPENT_FRAME;
    } else {
        place.MakeWithEvent();
    }
}

// A rock that has come to rest where the heroine stands would trap her.
void CreateWork_Rock(const Placing& place) {
    const CBChrWork& heroine = Sys().m_BChr->Get(Def::FIELD_PLAYER_WORK);
    const bool onHeroine = heroine.GetFieldXSqu() == place.row.x && heroine.GetFieldYSqu() == place.row.y;
    // Reads the heroine's work, so it relies on Set having placed her already.
    if (!place.done && !onHeroine) place.MakeWithEvent().Anim();
}

// Such a chest is gone for good if the adventurer's key is found first.
void CreateWork_ThiefTre(const Placing& place) {
    CreateWork_Flag(place);
    // A chest that was opened before the key was found stays, open.
    if (!place.done && PlayerLib::GetFlag(EventFlag::KEY_ADVENTURE)) Sys().m_BChr->Get(place.slot).Delete();
}

void CreateWork_Block(const Placing& place) {
    if (!place.done) {
        place.MakeWithEvent();
        return;
    }
    CBChrWork& work = place.Make(place.row.kind);
    work.m_nChrV = SUNK_BLOCK_FRAME;
    // BCHR_SITAKASANE takes the height out of the depth key in CScrollDisplay, so figures are
    // drawn over the sunk block.
    work.SetFlag(Def::BCHR_NOATARI | Def::BCHR_SITAKASANE);
}

void CreateWork_Door(const Placing& place) {
    // Once done, no work is made and the slot stays unused.
    if (!place.done) place.MakeWithEvent();
}

// The other way round from a chest: it works once its flag is set.
void CreateWork_Feena(const Placing& place) {
    if (place.done) {
        place.MakeWithEvent().m_nChrV = SPENT_FRAME;
    } else {
        place.Make(place.row.kind).m_nChrV = 0;
    }
}

// The n-th grain row of a map owns the n-th grain flag and the n-th number of the visit's random order, shown or not.
void CreateWork_Material(const Placing& place, const GrainMix& mix) {
    // Asked for before any return, since a row uses up its number even if no grain appears.
    const int number = PlayerLib::GetMapMaterialCount();
    const int flag = GAME::FLAG_MATERIAL_START + number;
    // Grain rows beyond the last flag get no grain, as there would be no flag to remember them by.
    if (flag > GAME::FLAG_MATERIAL_END || PlayerLib::GetFlag(flag)) return;

    const int roll = GameLib::GetMaterialRand(number);
    // The party's power sets how many rolls succeed: a power of 50 lets 0 to 24 through. DEB_MATE
    // skips the test.
    if (!PlayerLib::GetFlag(EventFlag::DEB_MATE) &&
        2 * roll >= PlayerLib::GetPartyAbiPower(AbiTable::K_MATE, GRAIN_FINDER_DECAY)) {
        return;
    }
    const bool rare = PlayerLib::GetPartyAbiPower(AbiTable::K_TRE2) > 0 && roll < RARE_CHANCE;
    // For Kind::UKON with its 6 entries, roll 9 takes entry 3, material 3, while rolls 10 and 11
    // take entries 4 and 5, both material 4.
    const int material = rare ? RARE_MATERIAL : mix.materials[roll % mix.count];
    CBChrWork& work = place.Make(mix.kind, GAME::LABEL_MATERIAL + material);
    work.m_nChrV = material;
    // The label names only the material, so the work carries the number of its own flag along.
    work.m_nWork1 = flag;
}

// A pot stays broken for the visit.
void CreateWork_PotB(const Placing& place) {
    // The flag follows from the row's position, not from its gate: the fourth row, three slots
    // after the first, uses FLAG_VISIT_START + 3. Moving rows therefore moves the flags.
    if (PlayerLib::GetFlag(GAME::FLAG_VISIT_START + place.slot - GAME::FIELD_CHR_START)) {
        place.Make(Kind::BrokenPot);
    } else {
        // A pot without an event of its own still needs a label, so it gets the shared one.
        place.Make(Kind::POTB, place.label == NEV ? GAME::LABEL_BREAK_POT : place.label);
    }
}

void CreateWork_Evil(const Placing& place) {
    if (place.done) {
        place.Make(Kind::EmptyOrbStand);
    } else {
        place.MakeWithEvent();
    }
}

void CreateWork_BreakWall(const Placing& place) {
    // Neither form gets a label, so an event in the row has no effect.
    place.Make(place.done ? Kind::BRK_B : Kind::BRK_W);
}

void CreateWork_Def(const Placing& place) {
    if (!place.done) place.MakeWithEvent().Anim();
}

void Place(const Placing& place, int mode) {
    if (const auto* mix = std::ranges::find(MATERIAL_TABLE, place.row.kind, &GrainMix::kind);
        mix != MATERIAL_TABLE.end()) {
        // An update makes no grains and so uses up no grain numbers. This pairs with Clear, which
        // calls ClearBChrWork_NoMaterial in that mode.
        if (mode != UPMODE_UPDATE) CreateWork_Material(place, *mix);
        return;
    }
    switch (place.row.kind) {
        case Kind::TRE:
        case Kind::TREM:
        case Kind::BOX:
        case Kind::SWITCH: return CreateWork_Flag(place);
        case Kind::ROC_U:
        case Kind::ROC_R:
        case Kind::ROC_D:
        case Kind::ROC_L: return CreateWork_Rock(place);
        case Kind::TRET: return CreateWork_ThiefTre(place);
        case Kind::BLOCK:
        case Kind::WDBLCK:
        case Kind::GDBLK: return CreateWork_Block(place);
        case Kind::DOOR:
        case Kind::PRSON: return CreateWork_Door(place);
        case Kind::FEENA: return CreateWork_Feena(place);
        case Kind::POTB: return CreateWork_PotB(place);
        case Kind::EVIL: return CreateWork_Evil(place);
        case Kind::BRK_W: return CreateWork_BreakWall(place);
        default: return CreateWork_Def(place);
    }
}

}  // namespace

std::span<const WorldData::Row> GetData(int map) {
    // A number that is no map gives no rows, so Set then places just the heroine and the goal
    // flag.
    if (map < 0 || map >= WorldData::MAP_COUNT) return {};
    return WorldData::Maps()[map].rows;
}

void Clear(int mode) {
    if (mode == UPMODE_UPDATE) {
        GameLib::ClearBChrWork_NoMaterial(Def::START_FIELD_BWORK, Def::END_FIELD_BWORK);
    } else {
        Sys().m_BChr->Clear2(Def::START_FIELD_BWORK, Def::END_FIELD_BWORK);
    }
}

void Set(int map, int x, int y, int facing, int mode) {
    if (map == GAME::MAPNO_WORLDMAP) return;
    Main& sys = Sys();
    // Both flags are reset before the rows are read, so a gate that names one of them sees it
    // unset.
    PlayerLib::ResetFlag(GAME::FLAG_ROCK);
    PlayerLib::ResetFlag(GAME::FLAG_ROCK2);
    Clear(mode);

    sys.m_pBFieldPlayer = &sys.m_BChr->NewChr(Def::FIELD_PLAYER_WORK, Kind::FieldHeroine);
    GameLib::SetPlayerPos(x, y, facing);
    sys.m_pBFieldPlayer->Anim();

    sys.m_pBFieldFlag = &sys.m_BChr->NewChr(Def::BCHRNO_FLAG, Kind::GoalFlag);
    // Deleted at once, so that m_pBFieldFlag is set although no goal is marked yet.
    sys.m_pBFieldFlag->Delete();

    PlaceRows(GetData(map), map, mode);
}

void PlaceRows(std::span<const WorldData::Row> rows, int map, int mode) {
    int slot = GAME::FIELD_CHR_START;
    for (const WorldData::Row& row : rows) {
        // Rows that no longer fit into the field slots are dropped.
        if (slot > Def::END_FIELD_BWORK) break;
        // The slot advances for every row, even one that makes no work, so that row and slot keep
        // matching.
        Place({slot++, row, GlobalLabel(map, row.event), IsDone(row.gate)}, mode);
    }
}

}  // namespace FieldChrTable
