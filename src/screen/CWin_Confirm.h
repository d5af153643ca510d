// The base of the two windows that ask before a member learns something. The change is made and saved in the frame
// that takes OK; the decision is then held for the caller, who closes the window.
#pragma once

#include "window/CWin_Base.h"

class CPObj_Mons;

class CWin_Confirm : public CWin_Base {
public:
    enum Result { RES_NONE = -1, RES_OK, RES_NG };
    enum Button { BTN_OK, BTN_CLOSE, MAX_BTN };

    int GetDecide() const { return m_nDecide; }
    void Frame() override;

protected:
    // Opens the window with its lines and its close button. Without an OK button it can only be declined.
    void OpenConfirm(CPObj_Mons& member, int x, int y, int cells, int lineCount);
    virtual void Learn() = 0;

    CPObj_Mons* m_pMons = nullptr;
    Result m_nDecide = RES_NONE;
};
