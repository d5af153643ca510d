// The party as an endless strip of icons beside the status window; the member under the cursor is the selected one.
// A drag anywhere on the screen turns it, as do the Up and Down keys. Positions are rows of the strip, which is shown
// at double size.
#pragma once

#include <vector>

#include "window/CWin_Base.h"

class CPObj_Mons;

class CWin_ChrList : public CWin_Base {
public:
    void Open();
    void Frame() override;

    // The member nearest to the cursor.
    CPObj_Mons* GetSelectChr() const;

private:
    void CreateList();
    int GetScrollMax() const;
    bool FrameScroll_Keyboard();
    void FrameScroll_Mouse();
    void DrawImage();

    std::vector<CPObj_Mons*> m_aList;
    double m_nScrollPos = 0;  // where the drag has left the strip
    int m_nAbsorbPos = 0;     // where it is shown: on an icon, if one is near
    bool m_bAbsorb = false;
    int m_nDrawScrollPos = 0;  // the row last drawn at the top
};
