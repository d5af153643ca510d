/*
 * Keeps a sprite's position, alpha and frame as plain numbers and passes them on to a platform
 * node while there is one. Create resets the work, then builds the symbol and hangs it in the
 * container; after that EnableBitmap can put a canvas inside the symbol. Delete drops both and
 * clears the flags, which makes the work free again.
 */
#include "display/CBaseChr.h"

#include <algorithm>

#include "app/DefLib.h"

void CBaseChr::Create(platform::Node& container, int symbol) {
    // Init ends in Delete, which clears the flags and drops the old sprite, so it has to run
    // before the use flag is set and the new sprite is made.
    Init();
    SetFlag(Def::CHR_WORKUSE);
    m_Sprite = std::make_unique<platform::SymbolNode>(DefLib::GetSymbolID(symbol));
    container.AddChild(*m_Sprite);
}

void CBaseChr::Init() {
    constexpr int FINGER_PADDING = 5;
    const int pad = Def::IsWeb() ? 0 : FINGER_PADDING;
    SetHitPadding(pad, pad, pad, pad);
    m_nAlgo = m_nMode = m_nCount = m_nChrL = 0;
    m_nWork1 = m_nWork2 = m_nWork3 = 0;
    m_nAlpha = 100;
    Delete();
}

void CBaseChr::Delete() {
    ClearFlag();
    ReleaseBitmap();
    m_Sprite.reset();
}

void CBaseChr::Show(bool visible) {
    if (m_Sprite) m_Sprite->SetVisible(visible);
}

void CBaseChr::DispTop() {
    if (m_Sprite) m_Sprite->RaiseToTop();
}

void CBaseChr::SetPos(double x, double y) {
    m_nXPos = x;
    m_nYPos = y;
    if (m_Sprite) m_Sprite->SetPosition(x, DefLib::ConvDisplayYPos(y));
}

void CBaseChr::SetChrL(int frame) {
    m_nChrL = frame;
    if (m_Sprite) m_Sprite->StopAt(frame);
}

void CBaseChr::SetScale(double x, double y) {
    if (m_Sprite) m_Sprite->SetScaling(x / 100, y / 100);
}

void CBaseChr::SetScaleX(double x) {
    if (m_Sprite) m_Sprite->SetScaling(x / 100, m_Sprite->ScalingY());
}

void CBaseChr::SetAlpha(double alpha) {
    m_nAlpha = std::clamp(alpha, 0.0, 100.0);
    if (m_Sprite) m_Sprite->SetOpacity(m_nAlpha / 100);
}

// The right and bottom edges are exclusive: at position 100, shown 50 wide with pads of 5, x hits
// from 95 up to but not including 155.
bool CBaseChr::IsHitPos(double x, double y) const {
    return x >= m_nXPos - m_HitPadding.left && x < m_nXPos + GetWidth() + m_HitPadding.right &&
           y >= m_nYPos - m_HitPadding.top && y < m_nYPos + GetHeight() + m_HitPadding.bottom;
}

void CBaseChr::EnableBitmap(int width, int height, double x, double y) {
    // The canvas becomes a child of the sprite, so this has to follow Create. A second call
    // replaces the canvas by a new one.
    if (!m_Sprite) return;
    m_Display = std::make_unique<CDrawDisplay>();
    m_Display->Create(width, height);
    m_Display->SetPosition(x, y);  // the sprite already carries the top padding
    m_Sprite->AddChild(*m_Display);
}

void CBaseChr::ClearBitmap(std::uint32_t color) {
    if (m_Display) m_Display->Clear(color);
}

void CBaseChr::FillRectBitmap(int x, int y, int w, int h, std::uint32_t color) {
    if (m_Display) m_Display->FillRect(x, y, w, h, color);
}

void CBaseChr::WriteBitmap(int picture, int frame, double x, double y, int flags) {
    if (m_Display) m_Display->DrawChr(picture, frame, x, y, 100, 100, flags);
}

void CBaseChr::WriteBitmapClip(int picture, int x, int y, int sourceX, int sourceY, int w, int h, int flags) {
    if (m_Display) m_Display->DrawClip(picture, x, y, sourceX, sourceY, w, h, flags);
}

void CBaseChr::SetBitmapScale(double scale) {
    if (m_Display) m_Display->SetScaling(scale / 100, scale / 100);
}
