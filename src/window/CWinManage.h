// The layer that holds and runs every shown window, the last entered on top. It owns none of them but its mask.
//
// While any window is modal the mask is up, and the windows that are not modal stand still once fully open.
#pragma once

#include <vector>

#include "platform/Node.h"
#include "window/CWin_Mask.h"

class CWinManage : public platform::Node {
public:
    int GetCount() const { return static_cast<int>(m_aArray.size()); }
    // Counted from the bottom.
    CWin_Base& Get(int index) const { return *m_aArray.at(index); }
    bool IsEntry(const CWin_Base& window) const;

    // Puts the window on top. One that was already entered stops being modal.
    void Entry(CWin_Base& window);
    void Release(CWin_Base& window);
    // Releases the window at the end of the running pass. Outside a pass it does nothing: the window stays, closed.
    void ReservedRelease(CWin_Base& window) { m_aReserved.push_back(&window); }

    // The window stays modal until it leaves the manager.
    void SetModal(CWin_Base& window);
    bool IsModalWindow(const CWin_Base& window) const;
    bool IsMask() const { return m_bMask; }
    bool IsCanMove(const CWin_Base& window) const;

    // Takes the focus from all the others.
    void SetFocus(const CWin_Base& window);
    // Has every window redrawn in the next pass.
    void UpdateAll();

    // The topmost fully open window under the pointer, or null.
    CWin_Base* GetMouseWindow() const;
    bool IsMouseActiveWindow() const;

    void Frame();

private:
    void ResetModal(CWin_Base& window);
    void FrameFocus();
    // True if a window asked for a redraw.
    bool MoveWindows();

    std::vector<CWin_Base*> m_aArray;
    std::vector<CWin_Base*> m_aReserved;
    std::vector<CWin_Base*> m_aModalList;
    CWin_Mask m_Mask;
    bool m_bMask = false;
};
