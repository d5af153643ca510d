/*
 * Holds a window's lines of text in one of two forms. CreateFields gives each line a text field of
 * its own, which can be changed at will; BmpText_Create gives all lines one shared bitmap, onto
 * which text is stamped as pixels. Each releases what the other made, and a line without a field
 * is how the methods recognise the bitmap form. Positions and formats of bitmap lines therefore
 * count at the next write. A separate viewport can show a scrolled picture of the sprite itself.
 */
#include "window/CTextSprite.h"

#include <algorithm>

#include "app/DefLib.h"
#include "base/CDeco.h"
#include "display/CBmpTable.h"
#include "platform/BitmapNode.h"

namespace {

// From a window's corner to the corner of its text bitmap, which is that of its body.
constexpr int BMPTEXT_INSET = 8;

double OpacityOf(int percent) {
    // 150 gives 1.0 and -5 gives 0.0.
    return std::clamp(percent, 0, 100) / 100.0;
}

}  // namespace

CTextSprite::CTextSprite() = default;
CTextSprite::~CTextSprite() = default;

void CTextSprite::CreateFields(int count, int size, Align align, int width, int height) {
    // Drops the old lines, the bitmap and the scroll viewport, so set the viewport up after this
    // call.
    ReleaseText();
    m_aLine.resize(std::max(count, 0));
    for (Line& line : m_aLine) {
        line.format = {.size = size, .centered = align == ALIGN_CENTER};
        line.field = std::make_unique<platform::TextField>();
        line.field->SetBox(width, height);
        line.field->SetFormat(line.format);
        // New fields stay hidden until ShowText.
        line.field->SetVisible(false);
        AddChild(*line.field);
    }
}

void CTextSprite::ReleaseText() {
    ReleaseTextScroll();
    BmpText_Release();
    m_aLine.clear();
}

CTextSprite::Line* CTextSprite::FindLine(int line) {
    // Null for a line out of range, which makes the setters ignore it.
    return line >= 0 && line < GetLineCount() ? &m_aLine[line] : nullptr;
}

platform::TextField* CTextSprite::GetTextField(int line) const {
    // Also null for a bitmap line, so callers that go through here, such as AddTextLast and
    // SetTextAlpha, do nothing in that form.
    return line >= 0 && line < GetLineCount() ? m_aLine[line].field.get() : nullptr;
}

std::u16string_view CTextSprite::GetText(int line) const {
    const platform::TextField* field = GetTextField(line);
    if (field == nullptr) return {};
    return field->Text();
}

void CTextSprite::SetText(int line, std::u16string_view text) {
    const Line* found = FindLine(line);
    if (found == nullptr) return;
    if (found->field) {
        // Applied with every text, since SetFormatColor merely stores its colour and relies on
        // this to make it visible.
        found->field->SetFormat(found->format);
        found->field->SetText(text);
    } else {
        BmpText_Write(*found, text);
    }
}

void CTextSprite::SetTextDeco(int line, std::u16string_view text) {
    Line* found = FindLine(line);
    if (found == nullptr) return;
    const CDeco deco(text);
    // Colour and weight stay in the line's format, so later plain SetText calls use them too.
    found->color = found->format.color = deco.GetColor();
    found->format.bold = deco.IsBold();
    SetText(line, deco.GetText());
}

void CTextSprite::AddTextLast(int line, std::u16string_view text) {
    if (platform::TextField* field = GetTextField(line)) field->SetText(std::u16string(field->Text()).append(text));
}

void CTextSprite::ClearLine(int line) {
    // Text stamped on the bitmap stays; BmpText_Clear wipes all of it at once.
    if (platform::TextField* field = GetTextField(line)) field->SetText({});
}

void CTextSprite::ClearText() {
    for (int line = 0; line < GetLineCount(); ++line) ClearLine(line);
}

void CTextSprite::SetTextPos(int line, int x, int y) {
    Line* found = FindLine(line);
    if (found == nullptr) return;
    if (found->field) {
        found->field->SetPosition(x, DefLib::ConvDisplayYPos(y));
    } else {
        // Stored relative to the bitmap's origin: x 110 with an origin of 100 becomes 10. Text
        // already stamped does not move.
        found->x = x - m_nBmpTextXPos;
        found->y = y - m_nBmpTextYPos;
    }
}

void CTextSprite::SetFontSize(int line, int size) {
    Line* found = FindLine(line);
    if (found == nullptr) return;
    found->format.size = size;
    if (found->field) found->field->SetFormat(found->format);
}

void CTextSprite::SetFormatColor(int line, std::uint32_t color) {
    if (Line* found = FindLine(line)) found->format.color = color;
}

void CTextSprite::SetFontColor_(int line, std::uint32_t color) {
    Line* found = FindLine(line);
    if (found == nullptr || !found->field) return;
    found->format.color = color;
    // Recolours the text on show at once, unlike SetFormatColor.
    found->field->SetFormat(found->format);
}

void CTextSprite::ShowText(bool show) {
    for (const Line& line : m_aLine) {
        if (line.field) line.field->SetVisible(show);
    }
}

void CTextSprite::SetTextAlpha(int line, int percent) {
    if (platform::TextField* field = GetTextField(line)) field->SetOpacity(OpacityOf(percent));
}

void CTextSprite::SetAllTextAlpha(int percent) {
    for (int line = 0; line < GetLineCount(); ++line) SetTextAlpha(line, percent);
}

void CTextSprite::SetBodyAlpha(int percent) {
    // Fades the sprite itself, whereas SetAllTextAlpha sets the opacity of its fields.
    SetOpacity(OpacityOf(percent));
}

void CTextSprite::SetTextScroll(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    m_dspScroll = std::make_unique<platform::BitmapNode>(width, height);
    m_dspScroll->SetPosition(x, DefLib::ConvDisplayYPos(y));
    AddChild(*m_dspScroll);
}

void CTextSprite::SetTextScrollPos(int x, int y) {
    if (!m_dspScroll) return;
    // Everything that is not in the buffer lands far outside the viewport.
    m_dspScroll->ClearCapture();
    // The offset moves the buffer's corner to x and the converted y in the viewport: text 5 to the
    // right of that corner appears at x + 5.
    m_dspScroll->Capture(*this, x - SCROLLBUF_XPOS, DefLib::ConvControlYPos(y) - SCROLLBUF_YPOS);
}

void CTextSprite::ReleaseTextScroll() {
    m_dspScroll.reset();
}

void CTextSprite::BmpText_Create(int count, int size, int x, int y, int width, int height) {
    // Returns before anything is released, so an unusable size leaves the present text as it is.
    if (width <= 0 || height <= 0) return;
    ReleaseText();
    m_nBmpTextXPos = x;
    m_nBmpTextYPos = y;
    m_dspBmpText = std::make_unique<platform::BitmapNode>(width, height);
    // With x at 100 the bitmap stands at 108. SetTextPos subtracts x without the inset, so bitmap
    // lines are placed as if from the window's corner.
    m_dspBmpText->SetPosition(x + BMPTEXT_INSET, y + BMPTEXT_INSET);
    AddChild(*m_dspBmpText);

    m_aLine.resize(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        m_aLine[i].format.size = size;
        m_aLine[i].y = (size + TEXT_PADDING) * i;
    }
}

// Draws the text with a temporary field and captures it at the line's place. Nothing is erased
// first, so writing a line twice overlays the texts unless BmpText_Clear comes between.
void CTextSprite::BmpText_Write(const Line& line, std::u16string_view text) {
    platform::TextField stamp;
    stamp.SetBox(m_dspBmpText->GetBitmap().Width(), line.format.size + TEXT_PADDING);
    stamp.SetFormat(line.format);
    stamp.SetText(text);
    m_dspBmpText->Capture(stamp, line.x, line.y);
}

void CTextSprite::BmpText_Clear() {
    if (m_dspBmpText) m_dspBmpText->ClearCapture();
}

void CTextSprite::BmpText_WriteBmp(int image, int frame, int x, int y) {
    if (!m_dspBmpText) return;
    CBmpTable& table = DefLib::GetBmpTable();
    const int width = table.GetImgWidth(image);
    const int height = table.GetImgHeight(image);
    // An image's frames lie one below the other: with a height of 40, frame 2 is copied from y 80.
    m_dspBmpText->GetBitmap().Copy(table.GetBmpData(image), {0, height * frame, width, height}, x, y);
}

void CTextSprite::BmpText_Release() {
    // Without a bitmap the lines belong to text fields and must be kept.
    if (!m_dspBmpText) return;
    m_dspBmpText.reset();
    // Lines without a field must not outlive the bitmap, because BmpText_Write uses it without a
    // check.
    m_aLine.clear();
}
