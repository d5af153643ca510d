/*
 * Runs the shown windows in passes. m_aArray holds them in stacking order, so searches for focus
 * and pointer go from its end. Each Frame settles the focus first, then moves the windows, then
 * releases those that ended meanwhile, and draws only if one of the moved windows asked for it.
 * SetModal and ResetModal keep the mask in step with m_aModalList, and IsCanMove holds back the
 * other windows while it is up.
 */
#include "window/CWinManage.h"

#include <algorithm>

#include "app/GameLib.h"
#include "input/MouseLib.h"

namespace {

bool Holds(const std::vector<CWin_Base*>& list, const CWin_Base& window) {
    return std::ranges::find(list, &window) != list.end();
}

}  // namespace

bool CWinManage::IsEntry(const CWin_Base& window) const {
    return Holds(m_aArray, window);
}

void CWinManage::Entry(CWin_Base& window) {
    // Leaving first keeps a window from standing in the array twice: with A, B, C entered,
    // Entry(A) gives B, C, A.
    Release(window);
    std::erase(m_aReserved, &window);  // deleted and opened again within one pass
    m_aArray.push_back(&window);
    window.SetManage(this);
    AddChild(window);
}

void CWinManage::Release(CWin_Base& window) {
    if (!IsEntry(window)) return;
    ResetModal(window);
    std::erase(m_aArray, &window);
    window.RemoveFromParent();
}

void CWinManage::SetModal(CWin_Base& window) {
    if (!IsModalWindow(window)) m_aModalList.push_back(&window);
    if (m_bMask) return;
    m_bMask = true;
    m_Mask.Open();
    Entry(m_Mask);
}

void CWinManage::ResetModal(CWin_Base& window) {
    // A window that was not modal must stop here, or releasing it with an empty list would close
    // the mask. With two modal windows, the mask closes only when the second leaves.
    if (std::erase(m_aModalList, &window) == 0 || !m_aModalList.empty()) return;
    m_bMask = false;
    m_Mask.Close();
}

bool CWinManage::IsModalWindow(const CWin_Base& window) const {
    return Holds(m_aModalList, window);
}

bool CWinManage::IsCanMove(const CWin_Base& window) const {
    if (window.GetFlag(CWin_Base::F_STOP)) return false;
    // Windows that are opening or closing go on under the mask, so that their animations can
    // finish.
    return !m_bMask || IsModalWindow(window) || &window == &m_Mask || window.IsClose() || window.IsOpening();
}

void CWinManage::SetFocus(const CWin_Base& window) {
    for (CWin_Base* each : m_aArray) {
        if (each == &window || each->GetFlag(CWin_Base::F_ALWAYS_CTRL)) {
            each->SetFocus();
        } else {
            each->ResetFocus();
        }
    }
}

void CWinManage::UpdateAll() {
    for (CWin_Base* window : m_aArray) window->Update();
}

CWin_Base* CWinManage::GetMouseWindow() const {
    for (int i = GetCount() - 1; i >= 0; --i) {
        CWin_Base* window = m_aArray[i];
        if (window->GetWindowMouseX() != CWin_Base::ERR_OUTSIDE &&
            window->GetWindowMouseY() != CWin_Base::ERR_OUTSIDE) {
            return window;
        }
    }
    return nullptr;
}

bool CWinManage::IsMouseActiveWindow() const {
    const CWin_Base* window = GetMouseWindow();
    return window != nullptr && window->IsControl();
}

void CWinManage::Frame() {
    GameLib::ResetSysFlag(Def::SYS_WIN_CLEARMOUSE);
    FrameFocus();
    m_aReserved.clear();
    const bool redraw = MoveWindows();
    // Held back until the moves are over. Were A removed from A, B, C at index 0, B would slide
    // into its place and miss its step.
    for (CWin_Base* window : m_aReserved) Release(*window);

    if (m_bMask) {
        AddChild(m_Mask);
        for (CWin_Base* window : m_aModalList) AddChild(*window);
    }

    // A click that a window took is ended only in a pass that redraws; windows that cannot wait end it themselves.
    if (!redraw) return;
    for (CWin_Base* window : m_aArray) {
        if (IsCanMove(*window)) window->Draw();
    }
    if (GameLib::GetSysFlag(Def::SYS_WIN_CLEARMOUSE)) MouseLib::EndClick();
}

void CWinManage::FrameFocus() {
    bool inputTaken = false;
    for (int i = GetCount() - 1; i >= 0; --i) {
        CWin_Base* window = m_aArray[i];
        // Such a window does not count as taking the input, so the focus passes to the next
        // F_INPUT window below it.
        if (window->IsNoUse() || window->IsClosing()) {
            window->ResetFocus();
        } else if (window->GetFlag(CWin_Base::F_ALWAYS_CTRL)) {
            window->SetFocus();
        } else if (window->GetFlag(CWin_Base::F_INPUT)) {
            if (inputTaken) {
                window->ResetFocus();
            } else {
                window->SetFocus();
            }
            inputTaken = true;
        }
    }
}

bool CWinManage::MoveWindows() {
    bool redraw = false;
    // By index: a window's Frame may enter or release windows. Those entered now first move in the next pass.
    const int count = GetCount();
    for (int i = 0; i < std::min(count, GetCount()); ++i) {
        CWin_Base& window = Get(i);
        if (!IsCanMove(window)) continue;
        window.Move();
        redraw = redraw || window.IsUpdate();
        // Cleared only for windows that moved: a paused or held window keeps its request until it
        // can move again.
        window.ClearUpdate();
    }
    return redraw;
}
