/*
 * Draws the battle picture from the state that BattleLib and Main hold. Display lays down the
 * backdrop and the grids, then collects the visible works into a sorted table, which DrawSort and
 * DrawSortBar walk. Building a table also settles the display positions that the marks, bars and
 * figures read, so it must come before anything that depends on it is drawn. The state from
 * GetAlgo decides which grids, bars and hints appear. Drawing also advances the frame count and
 * the flashes of the party's cells.
 */
#include "battle/BattleScreen.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

#include "actor/CBChrManage.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/CBtlCurAnim.h"
#include "data/Pictures.h"
#include "display/CDrawDisplay.h"

namespace {

constexpr int FULL = 100;  // scale and alpha

// The key badges: one for each enemy row, then one for each party cell.
struct Corner {
    int x;
    int y;
};
// clang-format off
constexpr std::array<Corner, 12> SHORTCUT_TABLE = {{
    { 16, 113}, { 16, 233}, { 16, 351},
    {424, 113}, {542, 113}, {662, 113},
    {424, 233}, {542, 233}, {662, 233},
    {424, 351}, {542, 351}, {662, 351},
}};
// clang-format on

int GetEnemyRowTop(int row) {
    return GAME::BTLFRM_ENEMY_YPOS + row * GAME::BTLFRM_SQU_HEIGHT;
}

void DrawByCorner(CDrawDisplay& canvas, int picture, int frame, int x, int y) {
    canvas.DrawChr(picture, frame, x, y, FULL, FULL, CDrawDisplay::F_TOPLEFT);
}

void DrawGlowingCell(CDrawDisplay& canvas, int picture, int x, int y) {
    // The low three bits of the frame count run through pictures 0 to 7, so count 13 shows picture
    // 5. All glowing cells share the count and pulse together.
    DrawByCorner(canvas, picture, canvas.m_nDispCount & 7, x, y);
}

// The grids.

// The cursors of the party's cells.
void DrawBattleFrame(CDrawDisplay& canvas) {
    for (const BattleLib::CursorCell& cell : BattleLib::GetCursorCells()) {
        // One cursor per cell, by rank: the flash of a fresh order hides the limit glow, and that
        // hides the full glow. The flash value is itself the picture's frame.
        if (const int flash = BattleLib::GetPlayerCurAnim(cell.pos); flash != CBtlCurAnim::ANIM_NONE) {
            DrawByCorner(canvas, Def::IMG_BTL_PLAYER_CUR, flash, cell.x, cell.y);
        } else if (BattleLib::IsLimitPos(cell.pos)) {
            DrawGlowingCell(canvas, Def::IMG_BTL_LIMIT_CUR, cell.x, cell.y);
        } else if (BattleLib::IsFullPos(cell.pos)) {
            DrawGlowingCell(canvas, Def::IMG_BTL_FULL_CUR, cell.x, cell.y);
        }
    }
    BattleLib::FramePlayerCurAnim();
}

void DrawBattleFrame_Arrange(CDrawDisplay& canvas) {
    for (const BattleLib::CursorCell& cell : BattleLib::GetCursorCells()) {
        if (cell.pos == GameLib::GetSwapCursor()) DrawGlowingCell(canvas, Def::IMG_BTL_FULL_CUR, cell.x, cell.y);
    }
    BattleLib::FramePlayerCurAnim();
}

void DrawBattleFrame_Attack(CDrawDisplay& canvas) {
    const int row = BattleLib::GetAttackCursor() - GAME::BTLCUR_ENEMY;
    canvas.Draw(Def::IMG_BTL_ATTACK_CUR, GAME::BTLFRM_ENEMY_XPOS, GetEnemyRowTop(row));
}

void DrawShortcut(CDrawDisplay& canvas) {
    // The place in SHORTCUT_TABLE is also the frame of the badge picture, 0-2 for the enemy rows
    // and 3-11 for the party cells, so the table's order matters.
    int frame = 0;
    for (const Corner& badge : SHORTCUT_TABLE) DrawByCorner(canvas, Def::IMG_BATTLE_SHORT_E, frame++, badge.x, badge.y);
}

// Uses up the dimming that effects have asked for during this frame.
void DrawBackImage(CDrawDisplay& canvas) {
    canvas.Draw(canvas.GetBG(), 0, 0, GameLib::GetBGPalette());
}

void DrawBack(CDrawDisplay& canvas) {
    DrawBackImage(canvas);

    const int state = BattleLib::GetAlgo();
    if (state == GAME::BTLALGO_START || state == GAME::BTLALGO_BATTLE) DrawBattleFrame(canvas);
    if (state == GAME::BTLALGO_BATTLE) DrawBattleFrame_Attack(canvas);
    if (state == GAME::BTLALGO_ARRANGE) DrawBattleFrame_Arrange(canvas);

    // A flight gets the frames without cursors; a pause, a result or a defeat gets only the
    // backdrop.
    if (!BattleLib::IsBattleFrame()) return;
    canvas.Draw(Def::IMG_BATTLE_FRAME, GAME::BTLFRM_PLAYER_XPOS, GAME::BTLFRM_PLAYER_YPOS);
    // While arranging, the reserve's frame takes the place of the enemy grid, and the return also
    // keeps the badges away.
    if (state == GAME::BTLALGO_ARRANGE) {
        canvas.Draw(Def::IMG_ARRANGE_FRAME, GAME::BTLFRM_SUB_XPOS, GAME::BTLFRM_SUB_YPOS);
        return;
    }
    canvas.Draw(Def::IMG_BATTLE_FRAME, GAME::BTLFRM_ENEMY_XPOS, GAME::BTLFRM_ENEMY_YPOS);
    if (GameLib::IsShortcut()) DrawShortcut(canvas);
}

// Drawing order: lower keys first, and equal keys by slot.

struct SortEntry {
    // Holds a bare pointer into the pool, so a table is meant only for the frame in which it was
    // built.
    int key;
    CBChrWork* work;
};
using SortTable = std::vector<SortEntry>;

void Sort(SortTable& table) {
    // The sort does not keep equal elements in order, so the slot number breaks ties; without it
    // works at the same depth could swap places from frame to frame.
    std::ranges::sort(table, {}, [](const SortEntry& entry) { return std::tuple(entry.key, entry.work->m_nWorkNo); });
}

bool IsShown(const CBChrWork& work) {
    return work.IsUse() && !work.GetFlag(Def::BCHR_NODISP);
}

// A work lower on the screen has a larger y and is drawn later, so it covers those behind it.
// BCHR_UEKASANE lifts a work at y 200 to 700, above a plain one at 450; BCHR_UEUEKASANE and
// BCHR_SITAKASANE move it beyond both layers. The flags add up, and the fraction is cut off, so
// 200.2 and 200.9 tie and go by slot.
int GetDepth(const CBChrWork& work) {
    constexpr int LAYER = 500;  // more than the screen is high
    constexpr int OUTERMOST = 50000;
    double depth = work.m_nDispY;
    if (work.GetFlag(Def::BCHR_UEKASANE)) depth += LAYER;
    if (work.GetFlag(Def::BCHR_UEUEKASANE)) depth += OUTERMOST;
    if (work.GetFlag(Def::BCHR_SITAKASANE)) depth -= OUTERMOST;
    return static_cast<int>(depth);
}

// Shadows are drawn on the way, so that they all lie under all the works.
SortTable CreateSortTable(CDrawDisplay& canvas, CBChrManage& pool) {
    SortTable table;
    for (CBChrWork& work : pool.Slots(Def::START_P1_BWORK, Def::END_EFFECT_BWORK)) {
        if (!IsShown(work) || work.m_bSummonInv) continue;
        // Has to come before GetDepth and the shadow, which read the position it sets.
        work.SetDispPos();
        table.push_back({GetDepth(work), &work});
        if (work.GetFlag(Def::BCHR_SHADOW)) {
            canvas.DrawChr(work.GetShadowPattern(), 0, work.m_nDispX, work.m_nDispY, work.GetShadowScale());
        }
    }
    Sort(table);
    return table;
}

SortTable CreateSortTableNumber(CBChrManage& pool) {
    SortTable table;
    for (CBChrWork& figure : pool.Range(Def::BSEARCH_NUMBER)) {
        if (!IsShown(figure)) continue;
        figure.SetDispPos();
        table.push_back({static_cast<int>(figure.m_nSort), &figure});
    }
    Sort(table);
    return table;
}

// The works.

int GetDrawFlags(const CBChrWork& work) {
    int flags = 0;
    if (work.GetFlag(Def::BCHR_ADD)) flags |= CDrawDisplay::F_ADD;
    if (work.GetFlag(Def::BCHR_SUB)) flags |= CDrawDisplay::F_SUB;
    if (work.IsFlipH()) flags |= CDrawDisplay::F_FLIPH;
    if (work.IsFlipV()) flags |= CDrawDisplay::F_FLIPV;
    if (work.IsKey()) flags |= CDrawDisplay::F_KEY;
    if (work.IsFreeze()) flags |= CDrawDisplay::F_FREEZE;
    if (work.IsPoison()) flags |= CDrawDisplay::F_POISON;
    if (work.IsDouble() || work.IsManeMode()) flags |= CDrawDisplay::F_DOUBLE;
    if (work.IsIron()) flags |= CDrawDisplay::F_IRON;
    return flags;
}

void DrawConditionMarks(CDrawDisplay& canvas, const CBChrWork& work) {
    const double x = work.m_nDispX;
    const double y = work.m_nDispY;
    const int tick = Sys().m_nMainCount;

    if (work.IsPara()) {
        // Bit 4 of the game count flips every 16 counts: 20 gives frame 1, 35 gives frame 0. The
        // second mark takes the other frame, so the two alternate.
        const int frame = (Sys().m_nGameCount & 16) >> 4;
        canvas.DrawChr(Def::IMG_PARA, frame, x - 20, y - 60);
        canvas.DrawChr(Def::IMG_PARA, 1 - frame, x + 20, y - 20);
    }
    if (work.IsThCounter()) {
        canvas.DrawChr(Img::CounterStance, tick / 2 % 3, work.GetDangoXPos(), y, FULL, work.GetThCounterAlpha(),
                       CDrawDisplay::F_ADD);
    }
    if (work.IsReflex() || work.IsSaruReflex() || work.IsBariReflex()) {
        canvas.DrawChr(Def::IMG_REFREX, tick / 2 % 5, work.GetDangoXPos(), y, FULL, work.m_nReflexAlpha,
                       work.IsLeftPos() ? 0 : CDrawDisplay::F_FLIPH);
    }
    if (work.IsThShield()) {
        // The alpha grows by 10 per point of shield and stops at 80, so 5 points give 50 and 12
        // give 80.
        canvas.DrawChr(Def::IMG_TH_SHIELD, tick % 4, x - 20, y - 20, FULL, std::min(10 * work.GetThShield(), 80),
                       CDrawDisplay::F_ADD);
    }
    if (work.IsCountDead()) {
        canvas.DrawChr(Img::DeathClock, work.GetCountDeadChrV(), x, y - 40, FULL, work.GetCountDeadAlpha(),
                       CDrawDisplay::F_ADD);
    }
}

void DrawWork(CDrawDisplay& canvas, const CBChrWork& work) {
    const double x = work.m_nDispX;
    const double y = work.m_nDispY;
    if (work.IsDango()) {
        canvas.DrawChr(Def::IMG_DANGO, 2 + Sys().m_nMainCount / 2 % 3, work.GetDangoXPos(), y, FULL,
                       work.GetDangoAlpha());
    }
    // Only the body takes m_nOffsY; the dango before it and the marks after it stay at the
    // unshifted height.
    canvas.DrawChr(work.GetDisplayChrH(), work.GetDisplayChrL(), x, y + work.m_nOffsY, work.m_nScale,
                   work.GetMutekiAlpha(), GetDrawFlags(work));
    DrawConditionMarks(canvas, work);
    if (work.GetFlag(Def::BCHR_DRAW_TAP) && GameLib::GetSysFlag(Def::SYS_TUTORIAL_TIMING) &&
        BattleLib::IsFullPos(work.m_nBtlPos, true)) {
        canvas.DrawChr(Img::TapHint, 0, x, y - 80);
    }
}

void DrawCountdown(CDrawDisplay& canvas, const CBChrWork& work) {
    const int seconds = work.GetCountDeadCount();
    // Digits double as picture frames, so the value has to stay below 100: 37 draws 3 and 7, while
    // 7 draws only the right-hand digit, still at its offset.
    if (seconds >= 10) canvas.DrawChr(Def::IMG_DMG_NUMBER, seconds / 10, work.m_nDispX - 10, work.m_nDispY - 20);
    canvas.DrawChr(Def::IMG_DMG_NUMBER, seconds % 10, work.m_nDispX + 10, work.m_nDispY - 20);
}

void DrawSort(CDrawDisplay& canvas, const SortTable& table) {
    for (const SortEntry& entry : table) DrawWork(canvas, *entry.work);
    // A second pass, so that no work in the table covers a countdown.
    for (const SortEntry& entry : table) {
        if (entry.work->IsCountDead()) DrawCountdown(canvas, *entry.work);
    }
}

// Bars and hints.

void DrawBar(CDrawDisplay& canvas, const CBChrWork& fighter, int dy, int zoom, int value, int max, std::uint32_t color,
             std::uint32_t back = Def::COLOR_BLACK) {
    const int width = GAME::PLAYERHP_WIDTH * zoom;
    canvas.DrawBar(fighter.m_nDispX - width / 2.0, fighter.m_nDispY + dy, width, GAME::PLAYERHP_HEIGHT * zoom,
                   std::min(value, max), max, color, back);
}

void DrawHPBar(CDrawDisplay& canvas, const CBChrWork& fighter) {
    constexpr int DY = 6;
    DrawBar(canvas, fighter, DY, 1, fighter.GetHP(), fighter.GetMaxHP(), Def::COLOR_YELLOW);
}

void DrawTurnBar(CDrawDisplay& canvas, CBChrWork& fighter) {
    constexpr int DY = 16;
    // An attack takes precedence over a limit count, and that over the normal turn count; the
    // three share the scale MAX_TURN_COUNT.
    if (fighter.IsAttack()) {
        const int progress = fighter.GetAttackBarPos();
        const int zoom = fighter.m_bEndAttack ? 1 : 2;  // large while there is still a strike to counter
        DrawBar(canvas, fighter, DY, zoom, progress, GAME::MAX_TURN_COUNT, Def::COLOR_RED);
    } else if (fighter.GetLimitCount() > 0) {
        DrawBar(canvas, fighter, DY, 1, fighter.GetLimitCount(), GAME::MAX_TURN_COUNT, Def::COLOR_WHITE,
                Def::COLOR_GREEN);
    } else {
        DrawBar(canvas, fighter, DY, 1, fighter.GetTurnCount(), GAME::MAX_TURN_COUNT, Def::COLOR_GREEN);
    }
}

void DrawSortBar(CDrawDisplay& canvas, const SortTable& table) {
    for (const SortEntry& entry : table) {
        CBChrWork& work = *entry.work;
        // The table also holds effects, which get no bars, and the fallen lose theirs.
        if (work.IsDead() || !work.GetFlag(Def::BCHR_BTLCHR)) continue;
        DrawHPBar(canvas, work);
        if (BattleLib::IsBattleStart()) DrawTurnBar(canvas, work);
    }
}

void DrawTutorial(CDrawDisplay& canvas) {
    const int row = BattleLib::GetTutorialPos();
    // The row is refreshed only by the tutorial's own step, so the state check keeps an old one
    // from showing in a pause.
    if (!BattleLib::IsBattleStart() || row == -1) return;
    for (int column = 0; column < GAME::BTLFRM_SQU_WCOUNT; ++column) {
        DrawGlowingCell(canvas, Def::IMG_BTL_FULL_CUR, GAME::BTLFRM_ENEMY_XPOS + column * GAME::BTLFRM_SQU_WIDTH,
                        GetEnemyRowTop(row));
    }
    canvas.Draw(Img::TargetHint, 340, GetEnemyRowTop(row) + 4);
}

void DrawBattleSpeed(CDrawDisplay& canvas) {
    if (GameLib::GetSysFlag(Def::SYS_BATTLE_SPEED)) canvas.Draw(Img::DoubleSpeed, 0, 0);
}

}  // namespace

void BattleScreen::Display(CDrawDisplay& canvas, CBChrManage& pool) {
    // Without a background nothing below runs: no display positions are set here, and neither glow
    // nor flash advances.
    if (canvas.GetBG() == CDrawDisplay::NO_BG) return;
    ++canvas.m_nDispCount;
    DrawBack(canvas);
    const SortTable works = CreateSortTable(canvas, pool);
    DrawSort(canvas, works);

    if (BattleLib::IsBattle()) {
        DrawSortBar(canvas, works);
        DrawSort(canvas, CreateSortTableNumber(pool));
        DrawTutorial(canvas);
        DrawBattleSpeed(canvas);
    } else if (BattleLib::IsResult()) {
        // The last figures stay up after the fight, without bars or hints.
        DrawSort(canvas, CreateSortTableNumber(pool));
    }
}
