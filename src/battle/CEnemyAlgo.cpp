#include "battle/CEnemyAlgo.h"

#include <algorithm>

#include "actor/CBChrManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/EnemyLib.h"
#include "battle/action/Targets.h"

namespace {

// 1: this turn is a limit attack.
using TurnTable = std::array<int, GAME::ENALGO_TABLE_SIZE>;
constexpr TurnTable RND25_TABLE = {0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
constexpr TurnTable RND33_TABLE = {1, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0};
constexpr TurnTable RND50_TABLE = {1, 0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0};

// The patterns answer one question: may this ready enemy attack now? One that is told no keeps its full action
// gauge, so its limit gauge charges and its next attack is the limit.

bool Go(const CBChrWork& enemy, bool limitTurn) {
    return !limitTurn || enemy.CanLimit();
}

bool GoAndCount(CBChrWork& enemy, bool limitTurn) {
    if (!Go(enemy, limitTurn)) return false;
    ++enemy.m_nEnemyWork;
    return true;
}

// Counts the normal attacks since the last limit.
bool GoAndRestart(CBChrWork& enemy, bool limitTurn) {
    if (!Go(enemy, limitTurn)) return false;
    enemy.m_nEnemyWork = limitTurn ? 0 : enemy.m_nEnemyWork + 1;
    return true;
}

bool RndLimitTable(CBChrWork& enemy, const TurnTable& table) {
    if (!Go(enemy, table[enemy.m_nEnemyAlgoPtr] == 1)) return false;
    enemy.m_nEnemyAlgoPtr = (enemy.m_nEnemyAlgoPtr + 1) % GAME::ENALGO_TABLE_SIZE;
    enemy.m_nEnemyWork = 0;
    return true;
}

// One reviver at a time: while another is charging, this one mostly stands by.
bool ReviveLimit(CBChrWork& enemy) {
    if (Action::SearchReviveTarget(enemy) == nullptr) return true;
    if (BattleLib::SearchLimit(enemy) == nullptr) return enemy.CanLimit();
    return DefLib::Rand(100) >= 75;
}

bool FirstLimit(CBChrWork& enemy) {
    return enemy.m_nEnemyWork != 0 || GoAndCount(enemy, true);
}

bool CanSummon(int count) {
    return BattleLib::CountSummonWork() >= count;
}

// Normal attacks `count` times, and from then on only limits.
bool CountLimit(CBChrWork& enemy, int count) {
    return GoAndCount(enemy, enemy.m_nEnemyWork >= count);
}

// Calls its three guards when few are left, after at least two normal attacks.
bool DamaLimit(CBChrWork& enemy) {
    const bool lonely = Sys().m_BChr->CountAlive(Def::BSEARCH_ENEMY) < 4;
    return GoAndRestart(enemy, enemy.m_nEnemyWork >= 2 && lonely && CanSummon(3));
}

// Calls three rocks every second turn.
bool RockLimit(CBChrWork& enemy) {
    return GoAndCount(enemy, enemy.m_nEnemyWork % 2 == 1 && CanSummon(3));
}

// Calls two imps on the second turn of every four.
bool DevilLimit(CBChrWork& enemy) {
    return GoAndCount(enemy, enemy.m_nEnemyWork % 4 == 1 && CanSummon(2));
}

// The cannon on every fourth turn, and on every turn once its normal attack has nobody left to call.
bool AncientLimit(CBChrWork& enemy) {
    const double callsMade = enemy.m_nWork3;
    return GoAndCount(enemy, enemy.m_nEnemyWork % 4 == 0 || callsMade > 9);
}

// Hastens the countdowns once everyone has one.
bool KinokoLimit(const CBChrWork& enemy) {
    return Go(enemy, BattleLib::IsAllCountDown(enemy));
}

// In percent a step, less one: the longer the enemies have aimed at one row, the sooner they tire of it.
int GetLineChangeChance(int steps) {
    if (steps >= 15 * Def::SYSTEM_FRAME) return 20;
    if (steps >= 10 * Def::SYSTEM_FRAME) return 10;
    return steps >= 5 * Def::SYSTEM_FRAME ? 5 : 0;
}

}  // namespace

void CEnemyAlgo::Start() {
    m_nAttackInt = 0;
    ChangeLine(DefLib::Rand(MAX_LINE));
}

void CEnemyAlgo::Frame() {
    ++m_nLineCount;
    ++m_nAttackInt;
    CreateFlag();
    Algo_Line();
    Algo_Action();
}

// The patterns are asked here, so they move on even when the step then gives no orders.
void CEnemyAlgo::CreateFlag() {
    m_bAttacking = false;
    m_aList.clear();
    for (CBChrWork& enemy : Sys().m_BChr->Range(Def::BSEARCH_ENEMY)) {
        if (!enemy.IsAlive()) continue;
        if (enemy.CanAttack() && IsAttack(enemy)) m_aList.push_back(&enemy);
        if (enemy.IsAttack()) m_bAttacking = true;
    }
    for (int line = 0; line < MAX_LINE; ++line) m_abLineExist[line] = BattleLib::GetFrontLine(line) != nullptr;
    m_bAttackLineNone = !m_abLineExist[m_nAttackLine];
}

void CEnemyAlgo::Algo_Line() {
    if (m_bAttacking) return;
    if (m_bAttackLineNone ||
        (m_nAttackInt >= Def::SYSTEM_FRAME && DefLib::Rand(100) <= GetLineChangeChance(m_nLineCount))) {
        ChangeLine_Random();
    }
}

void CEnemyAlgo::Algo_Action() {
    if (m_bAttackLineNone) return;
    for (CBChrWork* enemy : m_aList) {
        enemy->SetAttack();
        m_nAttackInt = 0;
    }
}

void CEnemyAlgo::ChangeLine(int line) {
    m_nAttackLine = line;
    m_nLineCount = 0;
}

void CEnemyAlgo::ChangeLine_Random() {
    std::array<int, MAX_LINE> candidates{};
    int count = 0;
    for (int line = 0; line < MAX_LINE; ++line) {
        if (line != m_nAttackLine && m_abLineExist[line]) candidates[count++] = line;
    }
    if (count == 0) return;
    ChangeLine(candidates[DefLib::Rand(count)]);
}

// Takes another row for each of its `count` normal attacks.
bool CEnemyAlgo::LineCountLimit(CBChrWork& enemy, int count) {
    if (enemy.m_nEnemyWork < count) ChangeLine_Random();
    return CountLimit(enemy, count);
}

bool CEnemyAlgo::IsAttack(CBChrWork& enemy) {
    const int turn = enemy.m_nEnemyWork;
    switch (enemy.m_nEnemyAlgo) {
        case GAME::ENALGO_LINE: return LineCountLimit(enemy, 20);
        case GAME::ENALGO_LIMIT: return enemy.CanLimit();
        case GAME::ENALGO_N_L: return GoAndCount(enemy, turn % 2 == 1);
        case GAME::ENALGO_N_N_L: return GoAndRestart(enemy, turn >= 2);
        case GAME::ENALGO_WAIT: return BattleLib::SearchLimit(enemy) == nullptr;
        case GAME::ENALGO_RND25: return RndLimitTable(enemy, RND25_TABLE);
        case GAME::ENALGO_RND33: return RndLimitTable(enemy, RND33_TABLE);
        case GAME::ENALGO_RND50: return RndLimitTable(enemy, RND50_TABLE);
        case GAME::ENALGO_POISON: return Go(enemy, BattleLib::SearchPoison(enemy) != nullptr);
        case GAME::ENALGO_PARA: return Go(enemy, BattleLib::SearchPara(enemy) != nullptr);
        case GAME::ENALGO_NOPARA: return Go(enemy, BattleLib::SearchPara(enemy) == nullptr);
        case GAME::ENALGO_MUSH: return KinokoLimit(enemy);
        case GAME::ENALGO_REVIVE: return ReviveLimit(enemy);
        case GAME::ENALGO_TN20: return CountLimit(enemy, 20);
        case GAME::ENALGO_TN25: return CountLimit(enemy, 25);
        case GAME::ENALGO_TN30: return CountLimit(enemy, 30);
        case GAME::ENALGO_DAMA: return DamaLimit(enemy);
        case GAME::ENALGO_ROCK: return RockLimit(enemy);
        case GAME::ENALGO_FIRST: return FirstLimit(enemy);
        case GAME::ENALGO_N_L_N_N: return DevilLimit(enemy);
        case GAME::ENALGO_ANCIENT: return AncientLimit(enemy);
        default: return true;
    }
}

void EnemyLib::Frame() {
    Sys().m_Enemy->Frame();
}

int EnemyLib::GetAttackLine() {
    return Sys().m_Enemy->GetAttackLine();
}
