// What the item and synthesis windows share. From the top: the item's name, two lines of help, the strip of members
// who can wear it, a row with a counter at its left, and the OK and close buttons.
#pragma once

#include <string_view>

#include "window/CWin_Base.h"

class CWin_ItemDetail : public CWin_Base {
public:
    enum Button { BTN_OK, BTN_CLOSE, BTN_UP, BTN_DOWN, BTN_EQUIP, BTN_COUNTER, MAX_BTN };

protected:
    // A window numbers its own lines from TEXT_OWN_START.
    enum DetailText { TEXT_NAME, TEXT_HELP1, TEXT_HELP2, TEXT_EQUIP, TEXT_OWN_START };

    // Places in the body: the counter's row and the room beside the counter, and the labels of the two buttons.
    static constexpr int COUNTER_YPOS = 168;
    static constexpr int BESIDE_COUNTER_XPOS = 320;
    static constexpr int LABEL_YPOS = 281;
    static constexpr int OK_LABEL_XPOS = 100;
    static constexpr int CLOSE_LABEL_XPOS = 448;

    // Everything but the OK button and the counter. With `counts` the name is followed by how many are owned.
    void OpenDetail(int item, int lineCount, bool counts);
    void CreateCounter();
    // Follows the counter's buttons and the arrow keys.
    void Count(int lowest, int highest);
    void DrawCounter();

    int m_nItemNo = 0;
    int m_nItemCount = 0;

private:
    void DrawEquip();
};
