// What the notices of a gain share: a name and a comment in the middle of the screen, until the caller closes them.
#pragma once

#include <string_view>

#include "window/CWin_Base.h"

class CWin_Notice : public CWin_Base {
public:
    enum Line { TEXT_NAME, TEXT_COMMENT, TEXT_COUNT };

protected:
    void OpenNotice(int cells, std::u16string_view name, std::u16string_view comment);
};
