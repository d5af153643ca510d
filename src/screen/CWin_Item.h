// Shows an item and asks whether to use it, or how many to buy or sell. It changes nothing itself: the decision and
// the quantity are held for the caller until Close.
#pragma once

#include "screen/CWin_ItemDetail.h"

class CWin_Item : public CWin_ItemDetail {
public:
    enum ActMode { MODE_USE, MODE_BUY, MODE_SELL };
    enum Result { RES_NONE = -1, RES_OK, RES_NG };

    void Open(int item, int mode);
    // The quantity starts at the lowest.
    void SetCountArea(int lowest, int highest);
    void Close() override;
    void Frame() override;

    int GetDecide() const { return m_nDecide; }
    int GetItemCount() const { return m_nItemCount; }

private:
    enum Text { TEXT_MODE = TEXT_OWN_START, TEXT_TOTAL, TEXT_GOLD, TEXT_NG, TEXT_USE, TEXT_COUNT };

    void OfferUse();
    void OfferTrade();
    void DrawCountBar();
    void UpdateOkButton(int total);

    int m_nActMode = MODE_USE;
    Result m_nDecide = RES_NONE;
    int m_nMinCount = 0;
    int m_nMaxCount = 0;
};
