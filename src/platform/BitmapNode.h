// A node that shows a bitmap of its own, unsmoothed.
#pragma once

#include "platform/Node.h"

namespace platform {

class BitmapNode : public Node {
public:
    BitmapNode() = default;
    BitmapNode(int width, int height) : m_Bitmap(width, height) {}

    Bitmap& GetBitmap() { return m_Bitmap; }
    const Bitmap& GetBitmap() const { return m_Bitmap; }

    // Draws a subtree over the bitmap with its origin at (x, y), and remembers the texts in it, so that text which
    // has become pixels is still listed by TextsInTree. The subtree may hold this node.
    void Capture(const Node& subtree, double x, double y);
    // Makes the bitmap transparent and forgets the captured texts.
    void ClearCapture();

private:
    RealRect ContentBounds() const override;
    void RenderContent(Bitmap& target, const Matrix& place, const Paint& paint) const override;
    void ListContentTexts(std::vector<std::u16string>& texts) const override;

    Bitmap m_Bitmap;
    std::vector<std::u16string> m_astrCaptured;
};

}  // namespace platform
