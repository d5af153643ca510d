// A row of a window's layout table (CWin_Base::SetArrange). Positions count from the corner of the window's body.
#pragma once

#include <string_view>

struct Layout {
    enum Kind { LT_TEXT, LT_BUTTON, LT_TEXTD };
    static constexpr int NO_PART = -1;

    // A line at a column and row of text cells; fractions are allowed.
    static constexpr Layout Text(int line, std::u16string_view text, double column, double row) {
        return {LT_TEXT, line, text, NO_PART, column, row};
    }
    // A line at a position in pixels.
    static constexpr Layout TextD(int line, std::u16string_view text, double x, double y) {
        return {LT_TEXTD, line, text, NO_PART, x, y};
    }
    // A button or picture from a row of CChrPrm, in pixels. NO_PART hides the button that has the id.
    static constexpr Layout Button(int id, int part, double x, double y) { return {LT_BUTTON, id, {}, part, x, y}; }

    Kind kind = LT_TEXT;
    int id = 0;
    std::u16string_view text;
    int part = NO_PART;
    double x = 0;
    double y = 0;
};

// Margins that widen a button's hit area (CWin_Base::SetHitPagging).
struct HitPadding {
    int id = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
