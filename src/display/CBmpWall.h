// The bottom layer of the screen: one half-resolution canvas, shown enlarged, for the field, battles and still
// backgrounds. It never clears itself.
#pragma once

#include "display/CDrawDisplay.h"

class CBmpWall : public platform::Node {
public:
    void CreateSize(int width, int height) {
        m_Display.Create(width, height);
        AddChild(m_Display);
    }

    // The canvas's top edge stays at the top padding whatever the scale.
    void SetScale(double scale) {
        SetScaling(scale, scale);
        m_Display.SetPos(0, 0, scale);
    }
    double GetScale() const { return ScalingX(); }

    platform::Bitmap& GetScreen() { return m_Display.GetBitmap(); }

    void Draw(int picture) {
        m_Display.DrawChr(picture, 0, 0, 0, 100, 100, CDrawDisplay::F_TOPLEFT);
        m_bShow = true;
    }

    void Frame() {
        if (m_bShow) SetPosition(0, 0);
    }

    CDrawDisplay m_Display;

private:
    bool m_bShow = false;
};
