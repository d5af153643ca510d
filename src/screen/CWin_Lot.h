// The lottery counter: the tickets held, the drum and the six prizes. OK makes the draw at once; the caller then takes
// the ticket, starts the animation and, when that is over, hands out the prize and calls ControlOK.
#pragma once

#include "window/CWin_Base.h"

class CWin_Lot : public CWin_Base {
public:
    enum Result { RES_NONE = -1, RES_OK, RES_CLOSE };
    enum Button { BTN_OK, BTN_CLOSE, BTN_LOT, BTN_BALL_LIST, BTN_BALL, BTN_CURSOR, MAX_BTN };

    void Open();
    void Close() override;
    void Frame() override;

    // Once.
    int GetDecide();
    // The prize of the last draw.
    int GetItem() const;
    // Shows the tickets now held, and offers OK only if there is one.
    void UpdateList();

    // The buttons are hidden from here until ControlOK.
    void SetAnime();
    bool IsAnime() const { return m_bAnime; }
    void ControlOK();

private:
    void UpdatePrize();
    void AnimFrame();

    Result m_nDecide = RES_NONE;
    bool m_bAnime = false;
    int m_nAnimCount = 0;
    int m_nLotNo = 0;  // the rank of the last draw
};
