// A notice that closes itself on its close button, Enter, Space or Esc.
#pragma once

#include "window/CWin_Dialog.h"

class CWin_Box : public CWin_Dialog {
public:
    void Open(std::span<const std::u16string_view> lines, int x, int y);
    void Frame() override;
};
