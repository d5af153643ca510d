// The two grids: where a position lies on the screen, who stands where, and who is in front.
#include <algorithm>

#include "actor/CBChrManage.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/CBtlCurAnim.h"

namespace BattleLib {
namespace {

constexpr int COLUMNS = GAME::BTLFRM_SQU_WCOUNT;
constexpr int ROWS = GAME::BTLFRM_SQU_HCOUNT;
constexpr int CELLS = COLUMNS * ROWS;
constexpr int CELL_WIDTH = GAME::BTLFRM_SQU_WIDTH;
constexpr int CELL_HEIGHT = GAME::BTLFRM_SQU_HEIGHT;
constexpr int CENTER_CELL = 4;

// Where a fighter's feet are within its cell.
constexpr int FEET_X = CELL_WIDTH / 2;
constexpr int FEET_Y = CELL_HEIGHT * 3 / 4;

// The party's cells come first, each at the index of its cell, and the reserve places follow.
// GetCursorCells depends on this order to cut the reserve off the end.
constexpr auto PLAYER_CURSOR_TABLE = [] {
    std::array<CursorCell, CELLS + COLUMNS> table{};
    for (int cell = 0; cell < CELLS; ++cell) {
        table[cell] = {GAME::BTLFRM_PLAYER_XPOS + cell % COLUMNS * CELL_WIDTH,
                       GAME::BTLFRM_PLAYER_YPOS + cell / COLUMNS * CELL_HEIGHT, GAME::BTLPOS_PLAYER + cell};
    }
    for (int place = 0; place < COLUMNS; ++place) {
        table[CELLS + place] = {GAME::BTLFRM_SUB_XPOS + place * CELL_WIDTH, GAME::BTLFRM_SUB_YPOS,
                                GAME::BTLPOS_ARRANGE + place};
    }
    return table;
}();

// Each row from its front, the column nearest the other side.
using Rows = std::array<std::array<int, COLUMNS>, ROWS>;
// These are battle positions written out, so they must agree with BTLPOS_PLAYER, BTLPOS_ENEMY and
// the column count.
constexpr Rows PLAYER_FRONT_LINE = {{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
constexpr Rows ENEMY_FRONT_LINE = {{{12, 11, 10}, {15, 14, 13}, {18, 17, 16}}};

bool IsWithin(double value, int first, int size) {
    return value >= first && value < first + size;
}

int GetCenterPos(bool partySide) {
    return (partySide ? GAME::BTLPOS_PLAYER : GAME::BTLPOS_ENEMY) + CENTER_CELL;
}

// -1 for the front column, and for a position off the grids.
int GetCellAhead(int pos) {
    // The row lists its front first, so the entry before a cell is the one ahead: 5 gives 4, and 3
    // gives -1. A position off the grids is looked for in a party row and not found.
    const std::span<const int> cells = GetLineArray(Pos2Line(pos));
    const auto cell = std::ranges::find(cells, pos);
    return cell == cells.begin() || cell == cells.end() ? -1 : *(cell - 1);
}

// Returns the first match in the order of the works; the dead are skipped before the test sees
// them.
template <typename Test>
CBChrWork* FindAlive(std::span<CBChrWork> works, Test test) {
    for (CBChrWork& work : works) {
        if (work.IsAlive() && test(work)) return &work;
    }
    return nullptr;
}

}  // namespace

// The reserve places can be pointed at only while the party is being arranged.
int GetCurCount() {
    return GetAlgo() == GAME::BTLALGO_ARRANGE ? CELLS + COLUMNS : CELLS;
}

std::span<const CursorCell> GetCursorCells() {
    return std::span(PLAYER_CURSOR_TABLE).first(GetCurCount());
}

bool IsPlayerPos(int pos) {
    return pos >= GAME::BTLPOS_PLAYER && pos <= GAME::BTLPOS_PLAYER_END;
}

bool IsLeftPos(int pos) {
    return pos >= GAME::BTLPOS_ENEMY && pos <= GAME::BTLPOS_ENEMY_END;
}

bool IsReservedPos(int pos) {
    return pos >= GAME::BTLPOS_ARRANGE && pos <= GAME::BTLPOS_ARRANGE_END;
}

int GetBattleXPos(int pos) {
    // The ranges are tested from the highest down, so this order has to follow that of the BTLPOS
    // constants.
    if (pos >= GAME::BTLPOS_CENTER) return Def::GAME_HALFW;
    if (pos >= GAME::BTLPOS_ARRANGE) return GAME::BTLFRM_SUB_XPOS + (pos - GAME::BTLPOS_ARRANGE) * CELL_WIDTH + FEET_X;
    const int left = pos < GAME::BTLPOS_ENEMY ? GAME::BTLFRM_PLAYER_XPOS : GAME::BTLFRM_ENEMY_XPOS;
    // The first remainder brings an enemy position down to its cell and leaves a party position,
    // being smaller, unchanged.
    return left + pos % GAME::BTLPOS_ENEMY % COLUMNS * CELL_WIDTH + FEET_X;
}

// The centre positions run one to a row. A reserve place keeps row 0, and so the height of the top
// row.
int GetBattleYPos(int pos) {
    int row = 0;
    if (pos >= GAME::BTLPOS_CENTER) {
        row = pos - GAME::BTLPOS_CENTER;
    } else if (pos < GAME::BTLPOS_ARRANGE) {
        row = pos % GAME::BTLPOS_ENEMY / COLUMNS;
    }
    return GAME::BTLFRM_PLAYER_YPOS + row * CELL_HEIGHT + FEET_Y;
}

int GetPlayerCenterX(const CBattleChr& chr) {
    return GetBattleXPos(GetCenterPos(chr.IsPlayer()));
}

int GetPlayerCenterY(const CBattleChr& chr) {
    return GetBattleYPos(GetCenterPos(chr.IsPlayer()));
}

int GetEnemyCenterX(const CBattleChr& chr) {
    return GetBattleXPos(GetCenterPos(!chr.IsPlayer()));
}

int GetEnemyCenterY(const CBattleChr& chr) {
    return GetBattleYPos(GetCenterPos(!chr.IsPlayer()));
}

int GetLineYPos(int line) {
    const std::span<const int> cells = GetLineArray(line);
    return cells.empty() ? -1 : GetBattleYPos(cells.front());
}

int GetAttackLine(const CBattleChr& chr) {
    // Gives the first party cell of the attacked row, whichever side attacks: the third row gives
    // 6. GetAttackY needs only its height.
    return (chr.m_nAttackLine - (chr.IsPlayer() ? GAME::BTLLINE_ENEMY : GAME::BTLLINE_PLAYER)) * COLUMNS;
}

int GetAttackY(const CBattleChr& chr) {
    return GetBattleYPos(GetAttackLine(chr));
}

int GetBattlePosNo(double x, double y) {
    for (const CursorCell& cell : GetCursorCells()) {
        if (IsWithin(x, cell.x, CELL_WIDTH) && IsWithin(y, cell.y, CELL_HEIGHT)) return cell.pos;
    }
    if (IsWithin(x, GAME::BTLFRM_ENEMY_XPOS, COLUMNS * CELL_WIDTH) &&
        IsWithin(y, GAME::BTLFRM_ENEMY_YPOS, ROWS * CELL_HEIGHT)) {
        // An enemy row is a single target, so the column is dropped. The test above keeps the
        // difference from going negative.
        return GAME::BTLCUR_ENEMY + static_cast<int>(y - GAME::BTLFRM_ENEMY_YPOS) / CELL_HEIGHT;
    }
    return GAME::BTLCUR_NONE;
}

std::span<const int> GetLineArray(int line) {
    if (IsWithin(line, GAME::BTLLINE_PLAYER, ROWS)) return PLAYER_FRONT_LINE[line - GAME::BTLLINE_PLAYER];
    if (IsWithin(line, GAME::BTLLINE_ENEMY, ROWS)) return ENEMY_FRONT_LINE[line - GAME::BTLLINE_ENEMY];
    // An empty span lets callers loop over an unknown line without a check; only front() needs
    // one.
    return {};
}

// The dead do not hold a cell, so when the front fighter falls the next one behind becomes the
// front.
CBChrWork* GetFrontLine(int line) {
    for (const int cell : GetLineArray(line)) {
        if (CBChrWork* fighter = SearchPosChr(cell)) return fighter;
    }
    return nullptr;
}

int Pos2Line(int pos) {
    if (IsLeftPos(pos)) return GAME::BTLLINE_ENEMY + (pos - GAME::BTLPOS_ENEMY) / COLUMNS;
    // A position on neither grid comes out as the first party row, so the result does not prove
    // that the position is valid.
    return GAME::BTLLINE_PLAYER + (IsPlayerPos(pos) ? pos / COLUMNS : 0);
}

int Pos2StartLine(int pos) {
    return pos >= GAME::BTLPOS_ENEMY ? GAME::BTLLINE_ENEMY : GAME::BTLLINE_PLAYER;
}

bool CheckEnemyCounterLine(int line) {
    return std::ranges::any_of(GetLineArray(line), [](int cell) {
        const CBChrWork* fighter = SearchPosChr(cell);
        return fighter != nullptr && fighter->IsAttack();
    });
}

// A null means that the cell is empty or that its fighter is dead; callers cannot tell which.
CBChrWork* SearchPosChr(int pos) {
    for (CBChrWork& fighter : Sys().m_BChr->Fighters()) {
        if (fighter.m_nBtlPos == pos && fighter.IsAlive()) return &fighter;
    }
    return nullptr;
}

bool IsFullPos(int pos, bool withTarget) {
    const CBChrWork* fighter = SearchPosChr(pos);
    // With withTarget the row under the attack cursor must also hold someone alive.
    return fighter != nullptr && fighter->CanAttack() && (!withTarget || GetFrontLine(GetAttackCursor()) != nullptr);
}

bool IsLimitPos(int pos) {
    const CBChrWork* fighter = SearchPosChr(pos);
    return fighter != nullptr && fighter->CanLimit();
}

// The cell ahead or, when that is empty, the one beyond it, which may be empty too.
int GetWindPos(int pos) {
    const int ahead = GetCellAhead(pos);
    // From 5, an occupied 4 is returned; an empty 4 gives 3 without a look at who stands there.
    // From 4 with 3 empty the answer is -1, as nothing lies beyond the front.
    return ahead == -1 || SearchPosChr(ahead) != nullptr ? ahead : GetCellAhead(ahead);
}

CBChrWork* SearchLimit(const CBChrWork& chr) {
    return FindAlive(chr.OwnSide(), [&](const CBChrWork& ally) {
        // The asker is left out, or an enemy charging its own limit would hold itself back in the
        // patterns that wait for others.
        return &ally != &chr && ally.IsLimitCount() && ally.IsStoreLimit();
    });
}

CBChrWork* SearchPoison(const CBChrWork& chr) {
    return FindAlive(chr.OpposingSide(), [](const CBChrWork& foe) { return foe.IsPoison(); });
}

CBChrWork* SearchPara(const CBChrWork& chr) {
    return FindAlive(chr.OpposingSide(), [](const CBChrWork& foe) { return foe.IsPara(); });
}

bool IsAllCountDown(const CBChrWork& chr) {
    // Searches for a living foe without a countdown, so it is also true when no foe is alive.
    return FindAlive(chr.OpposingSide(), [](const CBChrWork& foe) { return !foe.IsCountDead(); }) == nullptr;
}

void StartPlayerCurAnim(int cell) {
    Sys().m_BtlCurAnim->Start(cell);
}

int GetPlayerCurAnim(int cell) {
    return Sys().m_BtlCurAnim->Get(cell);
}

void FramePlayerCurAnim() {
    Sys().m_BtlCurAnim->Frame();
}

}  // namespace BattleLib
