// The root of the display tree, and the picture of it that a host shows.
#pragma once

#include "platform/App.h"
#include "platform/Node.h"

namespace platform {

class Stage : public Node {
public:
    // Draws the view that begins at the stage's row `top`, on black.
    const Bitmap& Picture(int top) {
        m_View.Clear(0xFF000000);
        RenderTree(m_View, Matrix::Translation(0, -top));
        return m_View;
    }

    std::vector<std::u16string> Texts(int top) const {
        return TextsInTree(RealRect::Of({0, top, VIEW_WIDTH, VIEW_HEIGHT}));
    }

private:
    Bitmap m_View = Bitmap(VIEW_WIDTH, VIEW_HEIGHT);
};

}  // namespace platform
