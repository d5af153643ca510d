// Names a chosen point of the world map and asks whether to go there.
#pragma once

#include <string_view>

#include "window/CWin_Base.h"

class CWin_FieldConfirm : public CWin_Base {
public:
    static constexpr int RES_NONE = -1;
    static constexpr int RES_OK = 0;
    static constexpr int RES_NG = 1;
    enum Button { BTN_OK, BTN_CLOSE, BTN_IMAGE, BTN_COUNT };

    // `mode` is a GAME::POSMODE_ value.
    void Open(std::u16string_view place, int icon, int mode);
    int GetDecide() const { return m_nDecide; }  // held until Close

    void Frame() override;
    void Close() override;

private:
    int m_nDecide = RES_NONE;
};
