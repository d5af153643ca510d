// The debug texts, shown over the game without a frame.
#pragma once

#include <string_view>

#include "window/CWin_Base.h"

class CWin_Debug : public CWin_Base {
public:
    void Open();
    void UpdateText();
    void StopMessage(std::u16string_view text) { SetText(0, text); }

    void Frame() override;
};
