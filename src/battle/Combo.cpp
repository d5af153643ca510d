// Combo counting, and the hit count at the foot of the screen.
#include <algorithm>
#include <string>

#include "actor/CBattleChr.h"
#include "app/Main.h"
#include "battle/BattleLib.h"
#include "battle/CCombo.h"
#include "display/CChrManage.h"
#include "display/CChrPrm.h"

// Hits go back to zero when a combo lapses, but the display count is not cleared with them, so
// each hit's figures get a serial of their own to be aged by.
int CCombo::Add() {
    ++m_nDispCount;
    m_nFrame = GAME::COMBO_FRAME;
    return ++m_nHit;
}

void CCombo::Frame() {
    // The hits are dropped once, on the step that brings the countdown to zero. A hit landing
    // before then refills the countdown through Add.
    if (m_nFrame > 0 && --m_nFrame == 0) m_nHit = 0;
}

int CCombo::GetRatio() const {
    constexpr int RATIO_PER_HIT = 10;
    // Ten points for each hit over the base ratio, held at the cap, so a long combo stops gaining.
    return std::min(GAME::COMBO_RATIO + RATIO_PER_HIT * m_nHit, GAME::RATIO_COMBO_MAX);
}

namespace BattleLib {
namespace {

constexpr int HIT_WORD_GLYPH = 10;
constexpr int HIT_WORD_GAP = 20;
constexpr int FIGURES_KEPT = 2;

// All the glyphs of one count carry the same side and serial, which lets DeleteOldCombo address
// them together. A glyph that gets no work is left out.
void CreateComboFigure(int glyph, int x, int side, int serial) {
    CChrWork* sprite = Sys().m_Char->CreateWork(Def::SEARCH_EFC, CChrPrm::PRM_HIT_NUMBER, x, GAME::HITPOS_YPOS);
    if (sprite == nullptr) return;
    sprite->SetChrL(glyph);
    sprite->SetAlpha(0);
    sprite->m_nWork1 = side;
    sprite->m_nWork2 = serial;
}

void CreateCombo(int hits, int side, int serial) {
    int x = side == GAME::COMBO_ENEMY ? GAME::HITPOS_ENEMY_XPOS : GAME::HITPOS_PLAYER_XPOS;
    for (const char digit : std::to_string(hits)) {
        CreateComboFigure(digit - '0', x, side, serial);
        x += GAME::HITPOS_FIG_SIZE;
    }
    CreateComboFigure(HIT_WORD_GLYPH, x + HIT_WORD_GAP, side, serial);
}

void DeleteOldCombo(int side, int lastSerial) {
    Sys().m_Char->ClearWork1(Def::SEARCH_EFC, CChrWork::ALGO_COMBO_POP, side, lastSerial);
}

}  // namespace

void InitCombo() {
    Sys().m_nMaxCombo = 0;
    for (const auto& combo : Sys().m_aCombo) combo->Init();
}

void Frame_Combo() {
    for (const auto& combo : Sys().m_aCombo) combo->Frame();
}

int GetComboRatio(const CBattleChr& struck) {
    return Sys().m_aCombo[struck.IsPlayer() ? GAME::COMBO_PLAYER : GAME::COMBO_ENEMY]->GetRatio();
}

void AddCombo(int side) {
    CCombo& combo = *Sys().m_aCombo[side];
    const int hits = combo.Add();
    if (hits <= 1) return;
    if (IsBattleStart()) CreateCombo(hits, side, combo.GetDispCount());
    // At display count 7 this passes serial 5.
    DeleteOldCombo(side, combo.GetDispCount() - FIGURES_KEPT);
    if (side == GAME::COMBO_ENEMY) Sys().m_nMaxCombo = std::max(Sys().m_nMaxCombo, hits);
}

void StartAttackAll() {
    Sys().m_nAttackAll = GAME::AALL_START;
}

// The first strike of an all-target attack claims it for one side, and this stays false until
// EndAttackAll adds that side's single hit. Outside such an attack it is true.
bool IfAttackAllCombo(int side) {
    int& state = Sys().m_nAttackAll;
    if (state == GAME::AALL_START) state = side;
    return state == GAME::AALL_NONE;
}

void EndAttackAll() {
    const int side = Sys().m_nAttackAll;
    // An attack that struck nobody still holds AALL_START here and adds no hit.
    if (side == GAME::COMBO_PLAYER || side == GAME::COMBO_ENEMY) AddCombo(side);
    Sys().m_nAttackAll = GAME::AALL_NONE;
}

void ReleaseCombo() {
    Sys().m_Char->Clear2(Def::SEARCH_EFC);
}

}  // namespace BattleLib
