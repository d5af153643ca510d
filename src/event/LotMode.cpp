// The lottery: a ticket for each draw, the drum's animation, and the notice that hands the prize over.
#include "app/GameLib.h"
#include "base/GAME.h"
#include "data/QSaveTable.h"
#include "event/CEventInt.h"
#include "input/MouseLib.h"
#include "player/ItemLib.h"
#include "screen/CWin_GetItem.h"
#include "screen/CWin_Lot.h"
#include "screen/WinLib.h"

// Stores the mode and carries out its entry action. A draw goes from MAIN through ANIME and GET
// back to MAIN, with the lottery window open throughout.
void CEventInt::StartLotMode(LotMode mode) {
    m_nLotMode = mode;
    switch (mode) {
        case LOTMODE_NONE: return WinLib::CloseLot();
        case LOTMODE_MAIN: return WinLib::OpenLot();
        case LOTMODE_ANIME: WinLib::LotUpdate(); return WinLib::SetLotAnime();
        case LOTMODE_GET:
            MouseLib::EndClick();
            WinLib::OpenGetItem(CWin_GetItem::MODE_ITEM, m_nSelectItemNo);
            // By now ExecLot has taken the ticket and the notice has handed over the prize, so the
            // save holds both.
            return QuickSave(QSaveTable::LOT_);
    }
}

void CEventInt::LotFrame() {
    switch (m_nLotMode) {
        case LOTMODE_NONE: return;
        case LOTMODE_MAIN: return LotFrame_Main();
        case LOTMODE_ANIME: return LotFrame_Anime();
        case LOTMODE_GET: return LotFrame_Get();
    }
}

void CEventInt::LotFrame_Main() {
    const int decision = WinLib::GetLotResult();
    // Without a ticket ExecLot returns false and the mode stays LOTMODE_MAIN, so no animation
    // starts.
    if (decision == CWin_Lot::RES_OK && ExecLot()) StartLotMode(LOTMODE_ANIME);
    if (decision == CWin_Lot::RES_CLOSE) StartLotMode(LOTMODE_NONE);
}

// Sub both tests for the ticket and takes it. The prize is fixed here, before the animation, and
// kept in m_nSelectItemNo for the notice.
bool CEventInt::ExecLot() {
    if (!ItemLib::Sub(GAME::ITEMNO_TICKET, 1)) return false;
    m_nSelectItemNo = WinLib::GetLotItem();
    return true;
}

void CEventInt::LotFrame_Anime() {
    if (!WinLib::IsLotAnime()) StartLotMode(LOTMODE_GET);
}

void CEventInt::LotFrame_Get() {
    if (!GameLib::KeyWait()) return;
    WinLib::CloseGetItem();
    WinLib::LotControlOK();
    MouseLib::EndClick();
    m_nLotMode = LOTMODE_MAIN;  // the window is still open
}
