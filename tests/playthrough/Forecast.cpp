/*
 * Foretells what a script would do, without running it or touching the save. Forecast finds the
 * label's code and a Reading walks through it, passing each command to Steer, Trade, Fight and
 * Work in turn until one knows it. Changes to flags and items are kept in the Reading, laid over
 * the saved state, so later conditions see them. At a choice the Reading is copied for each
 * option, and every way through ends in Finish, which adds one Outcome to the shared list.
 * ForecastChoice enters at the choice itself.
 */
#include "playthrough/Forecast.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/GAME.h"
#include "data/AbiTable.h"
#include "data/Algo.h"
#include "data/CBChrPrm.h"
#include "data/Cmd.h"
#include "data/EventData.h"
#include "data/EventDef.h"
#include "data/EventFlag.h"
#include "data/Item.h"
#include "data/QSaveTable.h"
#include "data/Stat.h"
#include "data/WorldData.h"
#include "player/ItemLib.h"
#include "player/PlayerLib.h"

namespace playthrough {
namespace {

constexpr int MOST_COMMANDS = 5000;  // on one way through a script
constexpr int TRAP_CHESTS = 5;

// What is left of a script from some element on.
using Code = std::span<const ScriptElement>;

Code FindLabel(int label) {
    // Labels that are not found are remembered too, as empty code. A jump to one therefore ends
    // the reading.
    static std::unordered_map<int, Code> found;
    const auto [entry, isNew] = found.try_emplace(label);
    if (isNew) {
        const Script script = GetEventData(label);
        if (const int at = script.FindLabel(label); at != -1) entry->second = script.GetElements().subspan(at);
    }
    return entry->second;
}

// No operand lies among the commands' values.
bool IsCommand(const ScriptElement& element) {
    return element.GetNumber() >= Cmd::LABEL && element.GetNumber() < QSaveTable::QS_;
}

// One way through a script. It forks at each choice.
class Reading {
public:
    Reading(const Occasion& occasion, std::vector<Outcome>& outcomes) : m_Occasion(occasion), m_aOutcome(outcomes) {}

    void Run(Code code);
    void Fork(std::span<const int> options);

private:
    // Each is false for a command that is not of its sort.
    bool Steer(int command);
    bool Trade(int command);
    bool Fight(int command);
    bool Work(int command);
    void Finish();

    // A missing operand reads as 0.
    int Operand(std::size_t n) const { return n < m_Operands.size() ? m_Operands[n].GetNumber() : 0; }
    bool Flag(int flag) const;
    void Set(int flag, bool on = true);
    int Count(int item) const;
    void JumpIf(bool condition, int label);
    void Find(int flag, int item);
    void Guard(int flag, std::size_t firstEnemy, Foes foes = {});
    void AddBattle(Foes foes);
    void TrapChest();

    const Occasion& m_Occasion;
    // Being a reference, this is shared by all branches, while the members below are copied for
    // each.
    std::vector<Outcome>& m_aOutcome;
    Outcome m_Outcome;
    Code m_Code;
    Code m_Operands;
    std::vector<Code> m_aReturn;
    std::vector<int> m_aOption;
    std::vector<int> m_aChoicePassed;  // each by its first option
    // Only flags that this reading has changed; the others are looked up in the save.
    std::map<int, bool> m_Flags;
    std::map<int, int> m_Items;  // what it has added to the bag
    Foes m_Enemies;
};

void Reading::Run(Code code) {
    m_Code = code;
    // A script that goes round in circles is cut off here, and what it has done so far is still
    // reported.
    for (int steps = 0; steps < MOST_COMMANDS && !m_Code.empty(); ++steps) {
        const int command = m_Code.front().GetNumber();
        m_Operands = {m_Code.begin() + 1, std::find_if(m_Code.begin() + 1, m_Code.end(), IsCommand)};
        // Moves past the command before it is carried out, so that a jump can replace m_Code and
        // CALL can store the place to return to.
        m_Code = m_Code.subspan(1 + m_Operands.size());
        // Emptying m_aOption keeps these options from turning up again in a branch's next choice.
        if (command == Cmd::SELECT) return Fork(std::exchange(m_aOption, {}));
        if (!Steer(command) && !Trade(command) && !Fight(command)) Work(command);
    }
    Finish();
}

void Reading::Fork(std::span<const int> options) {
    // A first option seen before means that the script has come back to the same menu. Stopping
    // there keeps the forking finite.
    if (options.empty() || std::ranges::count(m_aChoicePassed, options.front()) > 0) {
        m_Outcome.staysInMenu = true;
        return Finish();
    }
    m_aChoicePassed.push_back(options.front());
    for (const int option : options) {
        // Each option starts from the state before the choice, with its flags, items, enemies and
        // return places.
        Reading branch = *this;
        branch.m_Outcome.picks.push_back(option);
        branch.Run(FindLabel(option));
    }
}

void Reading::Finish() {
    for (const auto& [flag, on] : m_Flags) {
        // Only net changes are reported: a flag that was set and then reset to its old value is
        // left out. FLAG_ERROR merely carries results between commands.
        if (flag == GAME::FLAG_ERROR || on == IsFlagSet(flag, m_Occasion.laterVisit)) continue;
        (on ? m_Outcome.set : m_Outcome.cleared).push_back(flag);
    }
    for (const auto& [item, added] : m_Items) {
        // An item gained and spent again in equal number cancels out.
        if (added != 0) (added > 0 ? m_Outcome.gained : m_Outcome.spent).push_back(item);
    }
    m_aOutcome.push_back(std::move(m_Outcome));
}

bool Reading::Flag(int flag) const {
    // This must precede the test for EVFLAG_NOT, since a negative number may have that bit set as
    // well.
    if (flag < 0) return false;
    if (flag & GAME::EVFLAG_NOT) return !Flag(flag & ~GAME::EVFLAG_NOT);
    const auto changed = m_Flags.find(flag);
    if (changed != m_Flags.end()) return changed->second;
    return flag != GAME::FLAG_ERROR && IsFlagSet(flag, m_Occasion.laterVisit);
}

void Reading::Set(int flag, bool on) {
    // Setting a flag marked with EVFLAG_NOT stores false for the plain flag, and resetting it
    // stores true.
    if (flag >= 0) m_Flags[flag & ~GAME::EVFLAG_NOT] = on != ((flag & GAME::EVFLAG_NOT) != 0);
}

int Reading::Count(int item) const {
    const auto added = m_Items.find(item);
    return ItemLib::GetCount(item) + (added == m_Items.end() ? 0 : added->second);
}

void Reading::JumpIf(bool condition, int label) {
    if (condition) m_Code = FindLabel(label);
}

bool Reading::Steer(int command) {
    switch (command) {
        case Cmd::END:
        case Cmd::STAFF: m_Code = {}; break;
        case Cmd::SKIP:
            if (m_Occasion.journey) m_Code = {};
            break;
        case Cmd::JUMP: JumpIf(true, Operand(0)); break;
        case Cmd::IF: JumpIf(Flag(Operand(0)), Operand(1)); break;
        case Cmd::IFN: JumpIf(!Flag(Operand(0)), Operand(1)); break;
        case Cmd::CMPI: {
            const int over = Count(Operand(0)) - Operand(1);
            const int test = Operand(2);
            // Any test but EQUAL and SMALL means at least. Holding 3 against 5 makes `over` -2, so
            // SMALL jumps; holding 5 makes it 0, so SMALL goes on and the third test jumps.
            JumpIf(test == EventDef::EQUAL ? over == 0 : (test == EventDef::SMALL) == (over < 0), Operand(3));
            break;
        }
        case Cmd::CALL:
            m_aReturn.push_back(m_Code);
            JumpIf(true, Operand(0));
            break;
        case Cmd::RETURN:
            // A return without a call ends the script.
            m_Code = m_aReturn.empty() ? Code() : m_aReturn.back();
            if (!m_aReturn.empty()) m_aReturn.pop_back();
            break;
        case Cmd::SELITEM: m_aOption.push_back(Operand(1)); break;
        case Cmd::SET: Set(Operand(0)); break;
        case Cmd::RESET: Set(Operand(0), false); break;
        case Cmd::ENDN: Set(GAME::FLAG_ERROR, false); break;
        case Cmd::MAPPOS:
        case Cmd::MAPPOSW:
        case Cmd::MAPPOSN:
        case Cmd::BGMAPCHG: m_Outcome.destination = {Operand(0), Operand(1), Operand(2)}; break;
        case Cmd::MOVEPOS: m_Outcome.destination = {GAME::MAPNO_WORLDMAP, Operand(0), 0}; break;
        // The fall keeps the square and changes only the map.
        case Cmd::HOLE: m_Outcome.destination = {Operand(0), m_Occasion.spot.x, m_Occasion.spot.y}; break;
        case Cmd::PICTURE:
            if (Count(Item::CROWN) == 0) break;
            [[fallthrough]];
        case Cmd::MIRROR: {
            const int map = m_Occasion.spot.map;
            // The operand is a work's number, and taking off FIELD_CHR_START gives the row. The
            // arrival is two squares beyond the mirror in y, which is one cell of a Floor.
            const WorldData::Row& mirror = WorldData::Maps()[map].rows[Operand(0) - GAME::FIELD_CHR_START];
            m_Outcome.destination = {map, mirror.x, mirror.y + 2};
            break;
        }
        default: return false;
    }
    return true;
}

void Reading::Find(int flag, int item) {
    // The flag marks the find as taken, so a script that passes here twice gives the item once.
    if (Flag(flag)) return;
    Set(flag);
    if (item != Item::NONE) ++m_Items[item];
}

bool Reading::Trade(int command) {
    switch (command) {
        case Cmd::ITEM: ++m_Items[Operand(0)]; break;
        case Cmd::ADDITEM: m_Items[Operand(0)] += Operand(1); break;
        case Cmd::SUBITEM:
            // With 2 held and 3 asked for, the flag is set and nothing is spent, and the script
            // can branch on it. SUBGOLD works likewise.
            Set(GAME::FLAG_ERROR, Count(Operand(0)) < Operand(1));
            if (!Flag(GAME::FLAG_ERROR)) m_Items[Operand(0)] -= Operand(1);
            break;
        case Cmd::SUBGOLD:
            // The save's gold does not change during a reading, so what was paid earlier must be
            // taken off.
            Set(GAME::FLAG_ERROR, PlayerLib::GetGold() - m_Outcome.goldPaid < Operand(0));
            if (!Flag(GAME::FLAG_ERROR)) m_Outcome.goldPaid += Operand(0);
            break;
        case Cmd::TRE: Find(Operand(1), Operand(2)); break;
        case Cmd::TREG: Find(Operand(1), Item::NONE); break;
        case Cmd::F_TRE: Find(Operand(0), Operand(1)); break;
        case Cmd::F_TREG:
        case Cmd::F_TREM:
        case Cmd::CASHBOX1: Find(Operand(0), Item::NONE); break;
        case Cmd::EVIL: Find(Operand(0), Item::CURSED_ORB); break;
        case Cmd::MAGA:
        case Cmd::POTI:
        case Cmd::POTG:
        case Cmd::POTB:
            Find(Operand(0), command == Cmd::MAGA || command == Cmd::POTI ? Operand(1) : Item::NONE);
            m_Outcome.removesWork = true;
            break;
        case Cmd::SHOP:
            // The first and the last operand are not goods: of five, only numbers 1 to 3 are read.
            for (std::size_t n = 1; n + 1 < m_Operands.size(); ++n) m_Outcome.goods.push_back(Operand(n));
            break;
        case Cmd::COMP: m_Outcome.synthesis = true; break;
        case Cmd::LOT: m_Outcome.lottery = true; break;
        case Cmd::COIN: m_Outcome.coinKing = true; break;
        case Cmd::INN:
        case Cmd::HEAL:
        case Cmd::HEAL2:
        case Cmd::CRYSTAL: m_Outcome.rests = true; break;
        default: return false;
    }
    return true;
}

// One that the script lets the party lose is no obstacle.
void Reading::AddBattle(Foes foes) {
    // The forecast goes on as if the battle were won.
    Set(GAME::FLAG_ERROR, false);
    std::ranges::sort(foes);
    // FLAG_DEADEVT reads as unset unless this script has set it.
    if (!Flag(GAME::FLAG_DEADEVT) && foes != Foes{Stat::PunchingMachine}) m_Outcome.battles.push_back(std::move(foes));
}

void Reading::Guard(int flag, std::size_t firstEnemy, Foes foes) {
    if (Flag(flag)) return;
    // Enemies come in pairs of operands, of which the first is the kind. With `firstEnemy` 2 and
    // six operands, numbers 2 and 4 are read.
    for (std::size_t n = firstEnemy; n + 1 < m_Operands.size(); n += 2) {
        foes.push_back(CBChrPrm::BChrPrmToBtlPrm(Operand(n)));
    }
    AddBattle(std::move(foes));
    Set(flag);
}

bool Reading::Fight(int command) {
    switch (command) {
        case Cmd::BOSSBGM: m_Outcome.boss = true; break;
        case Cmd::ENEMY: m_Enemies.push_back(CBChrPrm::BChrPrmToBtlPrm(Operand(1))); break;
        case Cmd::BATTLE:
        // ENEMY commands gather the foes, and the exchange leaves the list empty for the script's
        // next battle.
        case Cmd::BATTLEQS: AddBattle(std::exchange(m_Enemies, {})); break;
        case Cmd::BOSS:
        case Cmd::BOSSQS: Guard(Operand(1), 2); break;
        case Cmd::BOSSEND:
            Guard(Operand(1), 2);
            // The script ends here even when the flag shows the boss as beaten already.
            m_Code = {};
            break;
        case Cmd::POTM:
        case Cmd::EPOTM: Guard(Operand(1), 2, {Stat::Tsubomi}); break;
        case Cmd::LIBERTY:
            // Set first, and cleared by AddBattle only if there is a fight. LIBEND relies on this
            // to set its flag after a fight alone.
            Set(GAME::FLAG_ERROR);
            if (Flag(Operand(1))) AddBattle({Stat::GoddessStatue});
            break;
        case Cmd::LIBEND:
            if (!Flag(GAME::FLAG_ERROR)) Set(Operand(0));
            break;
        case Cmd::MELON: Set(GAME::FLAG_ERROR, PlayerLib::GetPartyAbiPower(AbiTable::K_MELN) == 0); break;
        default: return false;
    }
    return true;
}

// A chest that is not as the pattern has it counts as solving the puzzle: it is a step on the way there.
void Reading::TrapChest() {
    const int chest = m_Occasion.work - Operand(1) - 1;
    // The pattern's highest bit belongs to the first chest. In 22, which is 10110 in binary, chest
    // 0 reads 1 and chest 1 reads 0.
    const bool open = (Operand(3) >> (TRAP_CHESTS - 1 - chest) & 1) != 0;
    if (Flag(Operand(2) + chest) != open) Set(Operand(0));
}

bool Reading::Work(int command) {
    switch (command) {
        case Cmd::DOOR:
            if (PlayerLib::IsKey(Operand(0))) Set(Operand(2));
            break;
        case Cmd::SACRED:
            if (Flag(EventFlag::SACRED)) Set(Operand(1));
            break;
        case Cmd::GOLDBLOCK:
            if (Count(Item::GOLDFISH) > 0) Set(Operand(0));
            break;
        case Cmd::BLSWITCH:
        case Cmd::BLSWITCHL:
        case Cmd::FEENA: Set(Operand(2)); break;
        case Cmd::TRETRAP5: TrapChest(); break;
        case Cmd::TREEXPL:
        case Cmd::POTEXPL:
        case Cmd::DEAD: m_Outcome.knocksOut = true; break;
        case Cmd::DEL:
        case Cmd::SETBPRM:
            // Removing or changing some other work does not clear the way here.
            if (Operand(0) == EventDef::EVTCHR) m_Outcome.removesWork = true;
            break;
        case Cmd::ALGO:
            if (Operand(1) == Algo::RollingRock || Operand(1) == Algo::FastRollingRock) m_Outcome.rollsRock = true;
            break;
        // Run ignores this last answer, so a command that nobody knows is skipped together with
        // its operands.
        default: return false;
    }
    return true;
}

}  // namespace

Spot Here() {
    // The same form as the destination of MOVEPOS, with the position as x and 0 as y, so that the
    // two can be compared.
    if (PlayerLib::IsWorldMap()) return {GAME::MAPNO_WORLDMAP, PlayerLib::GetPos(), 0};
    return {PlayerLib::GetMap(), PlayerLib::GetXSqu(), PlayerLib::GetYSqu()};
}

bool Outcome::Sets(int flag) const {
    return std::ranges::count(set, flag) > 0;
}

bool IsLastingFlag(int flag) {
    return flag >= 0 && flag < GAME::FLAG_MAP_START;
}

bool IsFlagSet(int flag, bool laterVisit) {
    // The mark is taken off before the other tests, so the negation of a visit's flag is true on a
    // later visit.
    if (flag & GAME::EVFLAG_NOT) return !IsFlagSet(flag & ~GAME::EVFLAG_NOT, laterVisit);
    if (flag == GAME::FLAG_DEADEVT) return false;  // every event starts without it
    if (laterVisit && flag >= GAME::FLAG_MAP_START && flag <= GAME::FLAG_VISIT_END) return false;
    return PlayerLib::GetFlag(flag);
}

std::vector<Outcome> Forecast(int label, const Occasion& occasion) {
    std::vector<Outcome> outcomes;
    // An unknown label gives no outcomes at all, whereas a script that does nothing gives one
    // empty outcome.
    if (const Code code = FindLabel(label); !code.empty()) Reading(occasion, outcomes).Run(code);
    return outcomes;
}

std::vector<Outcome> ForecastChoice(std::span<const int> options, const Occasion& occasion) {
    std::vector<Outcome> outcomes;
    // No code precedes the choice, so nothing is known of calls made before it, and a RETURN ends
    // the branch.
    Reading(occasion, outcomes).Fork(options);
    return outcomes;
}

}  // namespace playthrough
