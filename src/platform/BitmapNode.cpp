/*
 * Keeps a bitmap and the texts drawn into it in step: capturing a subtree adds to both and
 * clearing empties both.
 */
#include "platform/BitmapNode.h"

#include <algorithm>

namespace platform {

void BitmapNode::Capture(const Node& subtree, double x, double y) {
    const Matrix place = Matrix::Translation(x, y);
    subtree.RenderTree(m_Bitmap, place);
    // Set aside meanwhile, or a subtree that holds this node would list them again.
    std::vector<std::u16string> captured = std::move(m_astrCaptured);
    // A moved-from vector has no promised content, so it is emptied before the subtree is asked.
    m_astrCaptured.clear();
    std::ranges::move(subtree.TextsInTree(ContentBounds(), place), std::back_inserter(captured));
    m_astrCaptured = std::move(captured);
}

void BitmapNode::ClearCapture() {
    m_Bitmap.Clear();
    m_astrCaptured.clear();
}

RealRect BitmapNode::ContentBounds() const {
    return RealRect::Of(m_Bitmap.Area());
}

void BitmapNode::RenderContent(Bitmap& target, const Matrix& place, const Paint& paint) const {
    // A capture of a subtree that holds this node comes back here with its own bitmap as the
    // target.
    if (&target != &m_Bitmap) target.Draw(m_Bitmap, m_Bitmap.Area(), place, paint);
}

void BitmapNode::ListContentTexts(std::vector<std::u16string>& texts) const {
    texts.insert(texts.end(), m_astrCaptured.begin(), m_astrCaptured.end());
}

}  // namespace platform
