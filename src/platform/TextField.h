// One line of text in the embedded font, clipped to its box.
//
// The pitch is fixed: a full-width character is `size` pixels wide, a half-width one half of that. The text stands
// GUTTER pixels inside the box, so a box of size + 4 holds a line. There is one font, and no field takes the focus.
#pragma once

#include <string>
#include <string_view>

#include "platform/Node.h"

namespace platform {

struct TextFormat {
    int size = 12;
    std::uint32_t color = 0xFFFFFF;  // only the RGB part counts
    bool bold = false;
    bool centered = false;

    bool operator==(const TextFormat&) const = default;
};

class TextField : public Node {
public:
    static constexpr int GUTTER = 2;

    void SetBox(int width, int height);
    int BoxWidth() const { return m_nBoxWidth; }
    int BoxHeight() const { return m_nBoxHeight; }
    void SetFormat(const TextFormat& format);
    const TextFormat& Format() const { return m_Format; }
    void SetText(std::u16string_view text);
    const std::u16string& Text() const { return m_strText; }

private:
    RealRect ContentBounds() const override;
    void RenderContent(Bitmap& target, const Matrix& place, const Paint& paint) const override;
    void ListContentTexts(std::vector<std::u16string>& texts) const override;
    void Typeset() const;

    int m_nBoxWidth = 100;
    int m_nBoxHeight = 100;
    TextFormat m_Format;
    std::u16string m_strText;
    // The typeset line, kept until something about it changes.
    mutable Bitmap m_Line;
    mutable int m_nLineX = 0;
    mutable bool m_bStale = true;
};

}  // namespace platform
