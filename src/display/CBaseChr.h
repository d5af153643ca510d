// An interface sprite: one instance of an animated symbol, with a hit box and an optional canvas inside it.
// Positions are control coordinates, alpha and scale are percent. On a free work every operation only changes the
// kept values, and canvas operations do nothing without a canvas.
#pragma once

#include <cstdint>
#include <memory>

#include "base/CFlag.h"
#include "base/Def.h"
#include "display/CDrawDisplay.h"
#include "platform/SymbolNode.h"

class CBaseChr : public CFlag {
public:
    // Replaces whatever the work held by a new sprite on top of the container's children.
    void Create(platform::Node& container, int symbol);
    void Delete();
    bool IsUse() const { return GetFlag(Def::CHR_WORKUSE); }

    bool IsShow() const { return IsUse() && m_Sprite && m_Sprite->IsVisible(); }
    void Show(bool visible);
    void DispTop();

    void SetPos(double x, double y);
    double GetXPos() const { return m_nXPos; }
    double GetYPos() const { return m_nYPos; }
    // The symbol loops by itself until a frame is chosen. Frames count from 0.
    void SetChrL(int frame);
    int GetChrL() const { return m_nChrL; }
    void SetScale(double x, double y);
    void SetScale(double both) { SetScale(both, both); }
    void SetScaleX(double x);
    void SetAlpha(double alpha);
    double GetAlpha() const { return m_nAlpha; }

    // The hit box reaches right and down from the position, as large as the sprite is shown, plus the pads.
    double GetWidth() const { return m_Sprite ? m_Sprite->DisplayedWidth() : 0; }
    double GetHeight() const { return m_Sprite ? m_Sprite->DisplayedHeight() : 0; }
    void SetHitPadding(int left, int top, int right, int bottom) { m_HitPadding = {left, top, right, bottom}; }
    bool IsHitPos(double x, double y) const;
    bool IsHitButton(bool useClick, double x, double y, double clickX, double clickY) const {
        return useClick ? IsHitPos(clickX, clickY) : IsHitPos(x, y);
    }

    // A transparent canvas at (x, y) inside the sprite; CDrawDisplay gives the units and flags of the rest.
    void EnableBitmap(int width, int height, double x = 0, double y = 0);
    void ReleaseBitmap() { m_Display.reset(); }
    void ClearBitmap(std::uint32_t color = 0);
    void FillRectBitmap(int x, int y, int w, int h, std::uint32_t color);
    void WriteBitmap(int picture, int frame, double x, double y, int flags = 0);
    void WriteBitmapClip(int picture, int x, int y, int sourceX, int sourceY, int w, int h, int flags = 0);
    void SetBitmapScale(double scale);

    int m_nWorkNo = 0;  // the slot in its pool
    int m_nAlgo = 0;    // the behaviour or kind of button
    int m_nMode = 0;
    int m_nCount = 0;
    // The behaviour's values. A button keeps its state, its push countdown and its radio group here.
    int m_nWork1 = 0;
    int m_nWork2 = 0;
    int m_nWork3 = 0;

    std::unique_ptr<platform::SymbolNode> m_Sprite;
    std::unique_ptr<CDrawDisplay> m_Display;

private:
    struct Padding {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    void Init();

    double m_nXPos = 0;
    double m_nYPos = 0;
    double m_nAlpha = 100;
    int m_nChrL = 0;
    Padding m_HitPadding;
};
