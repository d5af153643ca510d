/*
 * Holds the shared course of a confirmation: the subclass's Learn runs on OK, and its change is
 * saved right after.
 */
#include "screen/CWin_Confirm.h"

#include "app/GameLib.h"

void CWin_Confirm::OpenConfirm(CPObj_Mons& member, int x, int y, int cells, int lineCount) {
    constexpr int WINDOW_HCOUNT = 5;
    m_pMons = &member;
    m_nDecide = RES_NONE;
    DefaultOpen(x, y, cells, WINDOW_HCOUNT, MODE_CENTER, F_OK_BTN | F_CLOSE_BTN | F_INPUT | F_NOCHG_COLOR);
    CreateText(lineCount, ALIGN_LEFT);
    InitButton(MAX_BTN);
    CreateCloseButton(BTN_CLOSE, F_OK_BTN);
}

void CWin_Confirm::Frame() {
    // A decision already taken stops the input here, so Learn cannot run twice for one opening.
    if (!IsDrawBody() || m_nDecide != RES_NONE) return;
    if (IsOK(BTN_OK)) {
        m_nDecide = RES_OK;
        Learn();
        GameLib::StatusSave();
    } else if (IsCancel(BTN_CLOSE)) {
        m_nDecide = RES_NG;
    }
}
