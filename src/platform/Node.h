// The retained display tree. A node draws its rectangles, then its own content, then its children in order.
//
// The tree owns nothing: whoever makes a node keeps it (as a member or a unique_ptr), and a node that is destroyed
// leaves its parent and lets its children go. Opacity, colour offset and visibility pass down to the children.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"

namespace platform {

// A filled rectangle with a line centred on its edge. The colours' alpha counts, so 0 leaves either out.
struct Shape {
    RealRect rect = {};
    Argb fill = 0;
    Argb line = 0;
    double lineWidth = 0;
};

struct DropShadow {
    double dx = 2;
    double dy = 2;
    double opacity = 0.5;
};

class Node {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // Puts the child on top, taking it from wherever it was: adding a child again raises it.
    void AddChild(Node& child);
    void RemoveFromParent();
    void RaiseToTop();
    Node* ParentNode() const { return m_pParentNode; }
    const std::vector<Node*>& Children() const { return m_apChild; }

    void SetPosition(double x, double y) {
        m_fNodeX = x;
        m_fNodeY = y;
    }
    double X() const { return m_fNodeX; }
    double Y() const { return m_fNodeY; }
    // 1 is the node's own size.
    void SetScaling(double x, double y) {
        m_fNodeScaleX = x;
        m_fNodeScaleY = y;
    }
    double ScalingX() const { return m_fNodeScaleX; }
    double ScalingY() const { return m_fNodeScaleY; }
    void SetRotation(double degrees) { m_fNodeRotation = degrees; }
    // 0 to 1.
    void SetOpacity(double opacity) { m_fNodeOpacity = opacity; }
    double Opacity() const { return m_fNodeOpacity; }
    void SetVisible(bool visible) { m_bNodeVisible = visible; }
    bool IsVisible() const { return m_bNodeVisible; }
    void SetColorOffset(const ColorOffset& offset) { m_NodeOffset = offset; }
    void SetDropShadow(const std::optional<DropShadow>& shadow) { m_NodeShadow = shadow; }

    void AddShape(const Shape& shape) { m_aShape.push_back(shape); }
    void ClearShapes() { m_aShape.clear(); }

    // What the node and its children declare, transparent pixels included, after scale, in the parent's coordinates.
    RealRect DisplayedBounds() const;
    double DisplayedWidth() const { return DisplayedBounds().w; }
    double DisplayedHeight() const { return DisplayedBounds().h; }

    // Draws the subtree over `target`. `place` stands in for this node's own position, scale and rotation.
    void RenderTree(Bitmap& target, const Matrix& place = {}) const;
    // The texts that RenderTree would show inside `view`, in drawing order.
    std::vector<std::u16string> TextsInTree(const RealRect& view, const Matrix& place = {}) const;
    // One tick for the symbols in the subtree that play by themselves.
    void AdvanceTree();

private:
    virtual RealRect ContentBounds() const { return {}; }
    virtual void RenderContent(Bitmap& /*target*/, const Matrix& /*place*/, const Paint& /*paint*/) const {}
    virtual void ListContentTexts(std::vector<std::u16string>& /*texts*/) const {}
    virtual void AdvanceContent() {}

    Matrix LocalMatrix() const;
    void RenderShadowed(Bitmap& target, const Matrix& place, Paint paint) const;
    void RenderBody(Bitmap& target, const Matrix& place, const Paint& paint) const;

    Node* m_pParentNode = nullptr;
    std::vector<Node*> m_apChild;
    std::vector<Shape> m_aShape;
    double m_fNodeX = 0;
    double m_fNodeY = 0;
    double m_fNodeScaleX = 1;
    double m_fNodeScaleY = 1;
    double m_fNodeRotation = 0;
    double m_fNodeOpacity = 1;
    bool m_bNodeVisible = true;
    ColorOffset m_NodeOffset;
    std::optional<DropShadow> m_NodeShadow;
};

}  // namespace platform
