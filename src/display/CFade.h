// A full-screen cover. FadeIn covers the screen and leaves it covered; FadeOut uncovers it. Both start from their
// far end whatever was shown before, and both take their first step at once.
#pragma once

#include "display/CChrWork.h"

class CFade {
public:
    CFade(platform::Node& container, int symbol) : m_pParent(&container), m_nPrmNo(symbol) {}

    void FadeIn(int frames);
    void FadeOut(int frames);
    // Uncovers at once.
    void None();
    bool IsFade() const { return m_nMode != FADE_NONE; }
    // How much of the screen is hidden, in percent.
    double GetCover() const { return m_Filter.IsUse() ? m_Filter.GetAlpha() : 0; }

    void Exe();
    void DispTop() { m_Filter.DispTop(); }

private:
    enum Mode { FADE_NONE, FADE_IN, FADE_OUT };

    void Start(Mode mode, int steps, int frames);

    platform::Node* m_pParent;
    int m_nPrmNo;
    CChrWork m_Filter;
    Mode m_nMode = FADE_NONE;
    int m_nCount = 0;  // steps left
    int m_nMax = 0;
};
