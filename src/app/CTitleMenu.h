// A menu of pictures that light up under the pointer. It takes no keys, and its hit boxes have no finger padding.
#pragma once

#include "display/CChrManage.h"

class CTitleMenu {
public:
    static constexpr int NO_ITEM = -1;

    // `sound` is played on a decision.
    void Create(platform::Node& container, int count, int sound);
    void SetItem(int index, int part, int x, int y);
    void Release() { m_Char.Clear(); }

    // The item decided in this frame, or NO_ITEM. The deciding click stays latched until the next call.
    int Frame();

private:
    int GetSelectItem(double x, double y);
    void Select(int index);
    int Decide(int index) const;

    CChrManage m_Char;
    int m_nSE = -1;
    bool m_bClick = false;  // the last call saw a click
};
