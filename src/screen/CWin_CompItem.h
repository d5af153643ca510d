// Tells that a synthesis succeeded, and grants the product as it opens.
#pragma once

#include "screen/CWin_Notice.h"

class CWin_CompItem : public CWin_Notice {
public:
    void Open(int item, int count);
};
