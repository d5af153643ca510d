// The display node under every window: a flag word and numbered lines of text.
//
// Lines show in one of three ways: each as a field on the screen; laid out far off the screen, in the scroll buffer,
// and seen through a viewport; or, in bitmap text mode, stamped into one bitmap. Positions are game coordinates.
// A call on a line that does not exist does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/CFlag.h"
#include "platform/Node.h"
#include "platform/TextField.h"

namespace platform {
class BitmapNode;
}

class CTextSprite : public platform::Node, public CFlag {
public:
    static constexpr int TEXT_PADDING = 4;  // a line is this much higher than its font size
    static constexpr int FONT_SIZE = 32;
    static constexpr int TITLE_FONT_SIZE = 40;
    static constexpr int SMALL_FONT_SIZE = 20;
    static constexpr int SMALL_FONT_SIZE_WEB = 16;
    static constexpr int SELECT_FONT_SIZE = 64;
    static constexpr int SELECT_FONT_SIZE_WEB = 32;
    static constexpr int SCROLLBUF_XPOS = 10000;
    static constexpr int SCROLLBUF_YPOS = 10000;
    static constexpr int ALL_LINE = -1;

    enum Align { ALIGN_LEFT, ALIGN_CENTER };

    CTextSprite();
    ~CTextSprite() override;

    int GetLineCount() const { return static_cast<int>(m_aLine.size()); }
    // Null in bitmap text mode too.
    platform::TextField* GetTextField(int line) const;
    std::u16string_view GetText(int line) const;

    // In bitmap text mode the text is stamped over what the bitmap already holds.
    void SetText(int line, std::u16string_view text);
    // Takes the line's colour and weight from the codes in the text (CDeco).
    void SetTextDeco(int line, std::u16string_view text);
    void AddTextLast(int line, std::u16string_view text);
    void ClearLine(int line);
    void ClearText();
    void SetTextPos(int line, int x, int y);
    // Shows at once in a field, and from the next SetText in bitmap text mode.
    void SetFontSize(int line, int size);
    // Shows from the line's next SetText.
    void SetFormatColor(int line, std::uint32_t color);

    // Opacities in percent, held to 0 to 100.
    void SetTextAlpha(int line, int percent);
    void SetAllTextAlpha(int percent);
    void SetBodyAlpha(int percent);

    // Makes the viewport onto the scroll buffer, unless it has no area.
    void SetTextScroll(int x, int y, int width, int height);
    // Redraws the viewport with the buffer's corner at (x, y) of it.
    void SetTextScrollPos(int x, int y);
    void ReleaseTextScroll();

    // Enters bitmap text mode for a window whose corner is at (x, y), unless the bitmap has no area.
    void BmpText_Create(int count, int size, int x, int y, int width, int height);
    void BmpText_Clear();
    // Stamps a frame of a numbered image at (x, y) of the text bitmap.
    void BmpText_WriteBmp(int image, int frame, int x, int y);
    void BmpText_Release();

    // Drops the lines, the viewport and the text bitmap.
    void ReleaseText();

protected:
    struct Line {
        platform::TextFormat format;
        std::unique_ptr<platform::TextField> field;  // none in bitmap text mode
        std::uint32_t color = 0xFFFFFFFF;            // before a window dims it
        int x = 0;                                   // in the text bitmap
        int y = 0;
    };

    // Replaces the lines by hidden, empty fields of the given box.
    void CreateFields(int count, int size, Align align, int width, int height);
    Line* FindLine(int line);
    void ShowText(bool show);
    // Recolours a field at once; does nothing in bitmap text mode.
    void SetFontColor_(int line, std::uint32_t color);

private:
    void BmpText_Write(const Line& line, std::u16string_view text);

    std::vector<Line> m_aLine;
    std::unique_ptr<platform::BitmapNode> m_dspScroll;
    std::unique_ptr<platform::BitmapNode> m_dspBmpText;
    int m_nBmpTextXPos = 0;  // what positions are measured from in bitmap text mode
    int m_nBmpTextYPos = 0;
};
