/*
 * Keeps the links of the display tree and walks it to draw, measure, list texts and advance.
 * Drawing carries a matrix and a paint down from parent to child: each node adds its own opacity
 * and offset, draws its shadow if it has one, then its body, which recurses into the children.
 * Links are plain pointers, so both ends are updated together.
 */
#include "platform/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Pixel.h"

namespace platform {

namespace {

RealRect Grown(const RealRect& rect, double by) {
    return {rect.x - by, rect.y - by, rect.w + 2 * by, rect.h + 2 * by};
}

void RenderRect(Bitmap& target, const RealRect& rect, Argb color, const Matrix& place, const Paint& paint) {
    if (rect.IsEmpty() || pixel::Alpha(color) == 0) return;
    // Plain colour on an upright matrix needs no resampling. Testing red is enough for the paints
    // made here, as a shadow sets all three multipliers to 0.
    if (place.IsUpright() && paint.red == 1 && paint.offset == ColorOffset{}) {
        const auto alpha = static_cast<Argb>(std::lround(pixel::Alpha(color) * paint.alpha));
        target.Cover(place.Bounds(rect).Pixels(), alpha << 24 | (color & 0xFFFFFF));
        return;
    }
    // Otherwise a single pixel is stretched: the matrix takes the unit square to the rectangle
    // before placing it.
    const Bitmap dot(1, 1, color);
    target.Draw(dot, dot.Area(), Matrix{rect.w, 0, 0, rect.h, rect.x, rect.y}.Then(place), paint);
}

void RenderShape(Bitmap& target, const Shape& shape, const Matrix& place, const Paint& paint) {
    RenderRect(target, shape.rect, shape.fill, place, paint);
    const double line = shape.lineWidth;
    const RealRect outer = Grown(shape.rect, line / 2);
    for (const RealRect& side :
         {RealRect{outer.x, outer.y, outer.w, line}, RealRect{outer.x, outer.y + outer.h - line, outer.w, line},
          RealRect{outer.x, outer.y + line, line, outer.h - 2 * line},
          RealRect{outer.x + outer.w - line, outer.y + line, line, outer.h - 2 * line}}) {
        RenderRect(target, side, shape.line, place, paint);
    }
}

}  // namespace

Node::~Node() {
    RemoveFromParent();
    for (Node* child : m_apChild) child->m_pParentNode = nullptr;
}

void Node::AddChild(Node& child) {
    // Unlinking first keeps a node from being listed twice. The child must not be an ancestor of
    // this node, since the walks recurse without checking for cycles.
    child.RemoveFromParent();
    child.m_pParentNode = this;
    m_apChild.push_back(&child);
}

void Node::RemoveFromParent() {
    if (m_pParentNode == nullptr) return;
    std::erase(m_pParentNode->m_apChild, this);
    m_pParentNode = nullptr;
}

void Node::RaiseToTop() {
    if (m_pParentNode != nullptr) m_pParentNode->AddChild(*this);
}

Matrix Node::LocalMatrix() const {
    Matrix local = Matrix::Scaling(m_fNodeScaleX, m_fNodeScaleY);
    // Scale and rotation come before the move, so both act about the node's origin. A turn of 360
    // degrees is not skipped, and its sine is not exactly 0, so the matrix does not count as
    // upright.
    if (m_fNodeRotation != 0) local = local.Then(Matrix::Rotation(m_fNodeRotation * std::numbers::pi / 180));
    return local.Then(Matrix::Translation(m_fNodeX, m_fNodeY));
}

RealRect Node::DisplayedBounds() const {
    // Hidden nodes count here too, while shadows do not.
    RealRect bounds = ContentBounds();
    for (const Shape& shape : m_aShape) bounds = bounds.Union(Grown(shape.rect, shape.lineWidth / 2));
    for (const Node* child : m_apChild) bounds = bounds.Union(child->DisplayedBounds());
    return LocalMatrix().Bounds(bounds);
}

void Node::RenderTree(Bitmap& target, const Matrix& place) const {
    RenderShadowed(target, place, {});
}

void Node::RenderShadowed(Bitmap& target, const Matrix& place, Paint paint) const {
    paint.alpha *= std::clamp(m_fNodeOpacity, 0.0, 1.0);
    // Written as a negation so that a NaN alpha is also skipped.
    if (!m_bNodeVisible || !(paint.alpha > 0)) return;
    paint.offset = {paint.offset.red + m_NodeOffset.red, paint.offset.green + m_NodeOffset.green,
                    paint.offset.blue + m_NodeOffset.blue};
    if (m_NodeShadow) {
        const Paint shadow = {.red = 0, .green = 0, .blue = 0, .alpha = paint.alpha * m_NodeShadow->opacity};
        // Moved after placing, so the shadow's distance is in target pixels, whatever the node's
        // scale or rotation.
        RenderBody(target, place.Then(Matrix::Translation(m_NodeShadow->dx, m_NodeShadow->dy)), shadow);
    }
    RenderBody(target, place, paint);
}

void Node::RenderBody(Bitmap& target, const Matrix& place, const Paint& paint) const {
    for (const Shape& shape : m_aShape) RenderShape(target, shape, place, paint);
    RenderContent(target, place, paint);
    for (const Node* child : m_apChild) child->RenderShadowed(target, child->LocalMatrix().Then(place), paint);
}

std::vector<std::u16string> Node::TextsInTree(const RealRect& view, const Matrix& place) const {
    std::vector<std::u16string> texts;
    if (!m_bNodeVisible || m_fNodeOpacity <= 0) return texts;
    if (!place.Bounds(ContentBounds()).Pixels().Intersect(view.Pixels()).IsEmpty()) ListContentTexts(texts);
    // Children are tested even when this node's content is out of view, as they may lie outside
    // it.
    for (const Node* child : m_apChild) {
        for (std::u16string& text : child->TextsInTree(view, child->LocalMatrix().Then(place))) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

void Node::AdvanceTree() {
    AdvanceContent();
    // A child's AdvanceContent must not add or remove its siblings, which would invalidate this
    // loop.
    for (Node* child : m_apChild) child->AdvanceTree();
}

}  // namespace platform
