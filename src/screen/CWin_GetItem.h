// Tells of a found item or sum of gold, and grants it as it opens.
#pragma once

#include "screen/CWin_Notice.h"

class CWin_GetItem : public CWin_Notice {
public:
    static constexpr int MODE_ITEM = 0;
    static constexpr int MODE_GOLD = 1;

    // The value is an item number or a sum. `synthesised` words the item's tweet as a synthesis.
    void Open(int mode, int value, bool synthesised = false);
};
