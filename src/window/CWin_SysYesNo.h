// Asks yes or no. It never closes itself: it holds the answer until its caller closes it.
#pragma once

#include "window/CWin_Dialog.h"

class CWin_SysYesNo : public CWin_Dialog {
public:
    static constexpr int RES_NONE = -1;
    static constexpr int RES_OK = 0;
    static constexpr int RES_NG = 1;
    enum Button { BTN_OK, BTN_CLOSE, BTN_IMAGE, MAX_BTN };

    void Open(std::span<const std::u16string_view> lines, int x, int y);
    // Adds a picture from a row of CChrPrm.
    void AddButton(int part, int x, int y) { CreateButton(BTN_IMAGE, part, x, y); }
    int GetDecide() const { return m_nDecide; }

    void Close() override;
    void Frame() override;

private:
    int m_nDecide = RES_NONE;
};
