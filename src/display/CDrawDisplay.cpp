/*
 * Draws pictures, rectangles and gauges into a bitmap that is itself a node of the display tree.
 * Pictures come from the shared table at each call; their flags are turned into a tint or blend
 * and a mirroring matrix, while the plain cases take a direct copy. Create gives the canvas its
 * size and so comes before any drawing. DrawScrollBar also records where its track and knob lie,
 * and the hit tests answer from that record, not from the pixels.
 */
#include "display/CDrawDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/DefLib.h"
#include "app/ScaleLib.h"
#include "base/GAME.h"
#include "display/CBmpTable.h"

using platform::Blend;
using platform::IntRect;
using platform::Matrix;
using platform::Paint;

namespace {

// Red and green swing against each other over eight steps. Both arrays need the same length,
// because the size of the red one bounds the index into both.
constexpr std::array DOUBLE_PAL_R = {1.0, 1.0, 0.9, 0.8, 0.7, 0.7, 0.8, 0.9};
constexpr std::array DOUBLE_PAL_G = {0.7, 0.7, 0.8, 0.9, 1.0, 1.0, 0.9, 0.8};
constexpr int MIN_KNOB_HEIGHT = 64;

// Rounds down for negative values too: -0.5 gives -1, where a bare cast would give 0 and shift
// pictures that hang over the left or top edge.
int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

// The first matching flag returns, so the order of the tests is the order of precedence and
// effects do not mix. For F_DOUBLE, 10 composed screens give step 2: red 0.9, green 0.8.
Paint PaintFor(int flags, int screensComposed) {
    const std::size_t step = screensComposed % DOUBLE_PAL_R.size();
    if (flags & CDrawDisplay::F_KEY) return {.red = 0.2, .green = 0.2, .blue = 0.2};
    if (flags & CDrawDisplay::F_IRON) return {.red = 3, .green = 3, .blue = 3};
    if (flags & CDrawDisplay::F_FREEZE) return {.red = 0.2, .green = 0.8};
    if (flags & CDrawDisplay::F_POISON) return {.red = 0.75, .green = 0.2};
    if (flags & CDrawDisplay::F_DOUBLE) return {.red = DOUBLE_PAL_R[step], .green = DOUBLE_PAL_G[step], .blue = 0.6};
    if (flags & CDrawDisplay::F_SUB) return {.blend = Blend::Subtract};
    if (flags & CDrawDisplay::F_ADD) return {.blend = Blend::Add};
    return {};
}

// Scales `from` and mirrors it within the rectangle whose corner is (x, y).
Matrix Placement(const IntRect& from, double x, double y, double scale, int flags) {
    const bool flipH = (flags & CDrawDisplay::F_FLIPH) != 0;
    const bool flipV = (flags & CDrawDisplay::F_FLIPV) != 0;
    // A negative factor mirrors about the origin, so the shift by the scaled size brings the
    // picture back into its rectangle. With x = 10, width 32 and scale 2, the left edge lands at
    // 74 and the right edge at 10.
    return {.a = flipH ? -scale : scale,
            .d = flipV ? -scale : scale,
            .tx = flipH ? x + from.w * scale : x,
            .ty = flipV ? y + from.h * scale : y};
}

}  // namespace

void CDrawDisplay::Create(int width, int height) {
    GetBitmap() = platform::Bitmap(width, height);
    ClearBG();
    SetPos(0, 0);
    // Forgets the scroll bar of the former canvas, so that the hit tests do not answer for it.
    m_Knob = m_Track = NOWHERE;
}

void CDrawDisplay::Release() {
    GetBitmap() = {};
    RemoveFromParent();
}

void CDrawDisplay::SetPos(int x, int y, double scale) {
    const double top = DefLib::ConvDisplayYPos(y);
    // The parent's scale will multiply this position, so it is divided out first: a top of 100
    // under scale 0.5 is stored as 200. Scale 0 skips the division.
    SetPosition(x, scale == 0 ? top : top / scale);
}

void CDrawDisplay::Clear(std::uint32_t color) {
    GetBitmap().Clear(color);
}

void CDrawDisplay::FillRect(int x, int y, int w, int h, std::uint32_t color) {
    GetBitmap().Fill({x, y, w, h}, color);
}

void CDrawDisplay::DrawRect(int x, int y, int w, int h, std::uint32_t color) {
    FillRect(x, y, 1, h, color);
    FillRect(x, y, w, 1, color);
    // The far edges lie at x + w - 1 and y + h - 1, so the outline stays inside the w by h area.
    FillRect(x + w - 1, y, 1, h, color);
    FillRect(x, y + h - 1, w, 1, color);
}

void CDrawDisplay::DrawClip(int picture, int x, int y, int sourceX, int sourceY, int w, int h, int flags) {
    const platform::Bitmap& sheet = DefLib::GetBmpTable().GetBmpData(picture);
    const IntRect from = {sourceX, sourceY, w, h};
    if (flags & F_FLIPH) {
        GetBitmap().Draw(sheet, from, Placement(from, x, y, 1, F_FLIPH));
    } else {
        GetBitmap().Copy(sheet, from, x, y);
    }
}

void CDrawDisplay::Draw(int picture, double x, double y, int brightness) {
    const platform::Bitmap& sheet = DefLib::GetBmpTable().GetBmpData(picture);
    const int left = Floor(ScaleLib::GetXPos(x));
    const int top = Floor(ScaleLib::GetYPos(y));
    if (brightness == 100) {
        GetBitmap().Copy(sheet, sheet.Area(), left, top);
    } else {
        const double level = brightness / 100.0;
        GetBitmap().Draw(sheet, sheet.Area(), Matrix::Translation(left, top), {level, level, level});
    }
}

void CDrawDisplay::DrawChr(int picture, int frame, double x, double y, double scale, double alpha, int flags) {
    CBmpTable& table = DefLib::GetBmpTable();
    const int w = table.GetImgWidth(picture);
    const int h = table.GetImgHeight(picture);
    // Leaves early for a picture without size or one that would not be seen.
    if (w == 0 || h == 0 || scale <= 0 || alpha <= 0) return;

    const double factor = scale / 100;
    // The picture's own vertical offset is added before the conversion, in screen units, and does
    // not grow with the scale.
    y += CBmpTable::GetAddY(picture);
    if (!(flags & F_TOPLEFT)) {
        // Whole halves: a width of 33 moves the corner by 16 pixels, which GetScreenScale turns
        // into screen units to match x and y.
        const int halfW = w / 2;
        const int halfH = h / 2;
        x -= ScaleLib::GetScreenScale() * halfW * factor;
        y -= ScaleLib::GetScreenScale() * halfH * factor;
    }
    x = ScaleLib::GetXPos(x);
    y = ScaleLib::GetYPos(y);

    const platform::Bitmap& sheet = table.GetBmpData(picture);
    // Frames are stacked downwards in the sheet: frame 2 of a picture 48 high starts at row 96.
    const IntRect from = {0, h * frame, w, h};
    if (scale == 100) {
        // F_TOPLEFT is masked out because it has already done its work on the position and does
        // not alter the pixels.
        if (alpha == 100 && (flags & ~F_TOPLEFT) == 0) {
            GetBitmap().Copy(sheet, from, Floor(x), Floor(y));
            return;
        }
        // On the same pixels as the plain copy, so that a figure does not jump when it is tinted or turns round.
        x = std::floor(x);
        y = std::floor(y);
    }
    Paint paint = PaintFor(flags, m_nDispCount);
    paint.alpha = alpha / 100;
    GetBitmap().Draw(sheet, from, Placement(from, x, y, factor, flags), paint);
}

void CDrawDisplay::DrawBar(double x, double y, int w, int h, int value, int max, std::uint32_t color,
                           std::uint32_t back) {
    const auto pixels = [](double units) { return static_cast<int>(units * ScaleLib::GetImageSize()); };
    const IntRect bar = {pixels(x), pixels(y), pixels(w), pixels(h)};
    // Leaves out the one-pixel border on each side. A bar 102 pixels wide has 100 inside, so 30 of
    // 40 fills 75; a max of 0 shows an empty bar instead of dividing by zero.
    const int inner = bar.w - 2;
    const int fill = max == 0 ? 0 : Floor(static_cast<double>(value) * inner / max);

    FillRect(bar.x + 1, bar.y + 1, fill, bar.h - 2, color);
    if (fill < inner) FillRect(bar.x + 1 + fill, bar.y + 1, inner - fill, bar.h - 2, back);
    DrawRect(bar.x, bar.y, bar.w, bar.h, Def::COLOR_WHITE);
}

void CDrawDisplay::DrawScrollBar(int x, int y, int height, int position, int max) {
    const int width = DefLib::GetScrollBarWidth();
    FillRect(x, y, width, height, GAME::SCROLLBAR_BG_COLOR);
    if (max == 0) return;

    // The knob shrinks as the scroll range grows: height 200 with max 200 gives 100, while max
    // 1800 would give 20 and is raised to 64. A negative max makes the knob fill the track.
    const int knob = max > 0 ? std::max(height * height / (height + max), MIN_KNOB_HEIGHT) : height;
    const int travel = height - knob;
    // Not a clamp: the travel is negative when the track is shorter than the knob.
    const int offset = std::min(std::max(Floor(static_cast<double>(travel) * position / max), 0), travel);
    FillRect(x, y + offset, width, knob, GAME::SCROLLBAR_BAR_COLOR);

    // The canvas position is added at drawing time, so after a SetPos the bar must be drawn again
    // before the hit tests match it.
    m_Track = {X() + x, Y() + y, static_cast<double>(width), static_cast<double>(height)};
    m_Knob = {m_Track.x, m_Track.y + offset, m_Track.w, static_cast<double>(knob)};
}

bool CDrawDisplay::IsScrollDragKnobIn(double x, double y) const {
    // Takes y through the same conversion as SetPos, since the recorded rectangles are built on
    // the converted position.
    return m_Knob.Contains(x, DefLib::ConvDisplayYPos(y));
}

bool CDrawDisplay::IsScrollDragBarIn(double x, double y) const {
    return m_Track.Contains(x, DefLib::ConvDisplayYPos(y));
}
