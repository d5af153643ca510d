// A canvas in the display tree, into which numbered pictures, rectangles and bars are drawn. What is drawn stays until
// it is painted over. Mind the units: pictures and gauges are placed in screen units, which the canvas halves;
// everything else takes canvas pixels.
#pragma once

#include <cstdint>

#include "base/Def.h"
#include "platform/BitmapNode.h"

class CDrawDisplay : public platform::BitmapNode {
public:
    static constexpr int NO_BG = 0;

    // Drawing flags. A tint switches adding and subtracting off; of several, KEY wins, then IRON, FREEZE and POISON.
    static constexpr int F_TOPLEFT = 2;  // the point is the frame's corner, not its centre
    static constexpr int F_ADD = 32;
    static constexpr int F_SUB = 64;  // wins over F_ADD
    static constexpr int F_POISON = 128;
    static constexpr int F_FREEZE = 256;
    static constexpr int F_DOUBLE = 512;  // cycles with m_nDispCount
    static constexpr int F_FLIPH = 1024;
    static constexpr int F_FLIPV = 2048;
    static constexpr int F_KEY = 4096;
    static constexpr int F_IRON = 8192;

    // A transparent canvas at control position (0, 0).
    void Create(int width, int height);
    // Drops the canvas and leaves the tree.
    void Release();
    // In control coordinates, inside a parent shown at `scale`.
    void SetPos(int x, int y, double scale = 1);

    // The background picture of the battle screen
    void SetBG(int picture) { m_nBGNo = picture; }
    void ClearBG() { m_nBGNo = NO_BG; }
    int GetBG() const { return m_nBGNo; }

    // Canvas pixels. Fills replace what is there, alpha included.
    void Clear(std::uint32_t color = 0);
    void FillRect(int x, int y, int w, int h, std::uint32_t color);
    void DrawRect(int x, int y, int w, int h, std::uint32_t color);
    // Of the flags only F_FLIPH counts.
    void DrawClip(int picture, int x, int y, int sourceX, int sourceY, int w, int h, int flags = 0);

    // Screen units; brightness, scale and alpha in percent.
    void Draw(int picture, double x, double y, int brightness = 100);  // the whole sheet, by its corner
    void DrawChr(int picture, int frame, double x, double y, double scale = 100, double alpha = 100, int flags = 0);
    void DrawBar(double x, double y, int w, int h, int value, int max, std::uint32_t color,
                 std::uint32_t back = Def::COLOR_BLACK);

    // A vertical scroll bar, in canvas pixels. The hit tests take control coordinates and answer for the last knob.
    void DrawScrollBar(int x, int y, int height, int position, int max);
    bool IsScrollDragKnobIn(double x, double y) const;
    bool IsScrollDragBarIn(double x, double y) const;
    int GetScrollDragYPos() const { return static_cast<int>(m_Knob.y); }  // on the stage
    int GetScrollBarDragSize() const { return static_cast<int>(m_Knob.h); }

    int m_nDispCount = 0;  // battle screens composed

private:
    static constexpr platform::RealRect NOWHERE = {-1, -1, -1, -1};

    int m_nBGNo = NO_BG;
    platform::RealRect m_Knob = NOWHERE;  // both in the parent's coordinates
    platform::RealRect m_Track = NOWHERE;
};
