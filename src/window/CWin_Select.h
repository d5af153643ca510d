// Shows a list, lights one row and hands out the row that the player chooses.
//
// On the web the light follows the pointer or the arrow keys. On phones the row first touched in a press is lit and
// stays so; Android chooses it on a release over any row, the iPhone on a release anywhere. A list that scrolls
// follows drags, and on the web its side bar as well. With a close button the window closes itself, also on Esc.
#pragma once

#include <memory>
#include <string_view>

#include "window/CWin_Base.h"

class CDrawDisplay;
class CSelObject;

class CWin_Select : public CWin_Base {
public:
    static constexpr int NO_SELECT = -1;

    CWin_Select();
    ~CWin_Select() override;

    // (x, y) is the top left corner. With 0 cells the window is as wide as the widest row. The rows are copied.
    void Open(const CSelObject& list, int x, int y, int visibleRows, bool scroll, bool close, int cells, int fontSize,
              int extraLines = 0);
    // Shows other rows in the open window, from the top. The extra lines are kept, empty.
    void UpdateList(const CSelObject& list);
    void SetScroll();
    // Writes one of the extra lines at a position on the screen.
    void SetAddText(std::u16string_view text, int extraLine, int x, int y, int fontSize);
    void Close() override;

    // The chosen row, once; else NO_SELECT.
    int GetDecide();
    int GetSelect() const { return m_nSelect; }
    double GetScrollPos() const { return m_nScrollPos; }
    // Where the row is on the screen at the present scroll position, and whether all of it is in view there.
    Box GetRowBox(int row) const;
    bool IsRowInView(int row) const;

    void Opened() override;
    void Frame() override;
    void Draw() override;

private:
    void CreateRows(const CSelObject& list);
    int RowWidth() const;
    int RowAt(int x, int y) const;
    void TrackPointer(int x, int y);
    void KeyControl();
    void MoveLight(int step);
    void Select(int x, int y);
    void LightByPointer(int row);
    bool ChooseByClick(bool overRow);

    void Scroll();
    void ScrollTo(double position);
    bool ControlSideBar();
    Box SideBarBox() const;

    int m_nListCount = 0;
    int m_nMenuCount = 0;  // rows visible at once
    int m_nExtraLines = 0;
    int m_nSelect = NO_SELECT;
    int m_nDecide = NO_SELECT;
    int m_nFirstSelect = NO_SELECT;  // phones: the row first touched in this press

    bool m_bKeyCtrl = false;    // the keyboard has the light
    bool m_bMouseMove = false;  // the pointer moved in this frame
    bool m_bSetMouse = false;   // the first fully open frame is over
    int m_nOldSelMouseX = -1;
    int m_nOldSelMouseY = -1;

    bool m_bScroll = false;
    double m_nScrollPos = 0;
    double m_nScrollMax = 0;
    std::unique_ptr<CDrawDisplay> m_dspSScrollBar;
    bool m_bKnobHeld = false;
    double m_nDragStartY = 0;
    double m_nDragStartScrY = 0;
};
