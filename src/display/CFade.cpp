/*
 * Moves a screen cover between nothing and full, one step for each Exe call, by changing the alpha
 * of a single filter sprite.
 */
#include "display/CFade.h"

#include "screen/WinLib.h"

void CFade::FadeIn(int frames) {
    Start(FADE_IN, frames, frames);
}

void CFade::FadeOut(int frames) {
    // With frames at 4 the alphas run 100, 75, 50, 25 and then the filter is deleted; the extra
    // step shows the full cover first.
    Start(FADE_OUT, frames + 1, frames);
}

void CFade::None() {
    m_nMode = FADE_NONE;
    m_Filter.Delete();
}

void CFade::Start(Mode mode, int steps, int frames) {
    m_nMode = mode;
    m_nCount = steps;
    m_nMax = frames;
    if (!m_Filter.IsUse()) {
        m_Filter.Create(*m_pParent, m_nPrmNo);
        m_Filter.SetPos(0, 0);
    }
    Exe();
}

void CFade::Exe() {
    if (!IsFade()) return;
    DispTop();
    if (--m_nCount > 0) {
        m_Filter.SetAlpha((m_nMode == FADE_IN ? m_nMax - m_nCount : m_nCount) * 100.0 / m_nMax);
    } else if (m_nMode == FADE_OUT) {
        None();
    } else {
        m_nMode = FADE_NONE;
        m_Filter.SetAlpha(100);
        WinLib::DeletePlace();  // the old place's name must not outlive the old scenery
    }
}
