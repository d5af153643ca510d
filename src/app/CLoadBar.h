// The progress bar of the start-up load.
#pragma once

#include "platform/Node.h"

class CLoadBar : public platform::Node {
public:
    // In control coordinates.
    void Create(int x, int y, int width, int height);
    // A reversed bar grows from the right.
    void SetReverse(bool reverse) { m_bRev = reverse; }

    void Draw(int percent);
    void Clear() { ClearShapes(); }
    void Show(bool visible) { SetVisible(visible); }

private:
    platform::RealRect m_Frame;
    bool m_bRev = false;
};
