// A window's geometry: sizes, positions, its frame, its buttons and layout tables.
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "display/CButtonManage.h"
#include "display/CChrPrm.h"
#include "display/CChrWork.h"
#include "window/CWin_Base.h"

namespace {

// The colours hold no opacity. DrawFrame ORs it into the top byte: 0xFF000000 | 0x004080 is
// 0xFF004080.
constexpr std::uint32_t NORMAL_FRAME_COLOR = 0xD0D0E8;
constexpr std::uint32_t NOUSE_FRAME_COLOR = 0x686874;
constexpr std::uint32_t NORMAL_BACK_COLOR = 0x004080;
constexpr std::uint32_t NOUSE_BACK_COLOR = 0x002040;
constexpr std::uint32_t OPAQUE_ALPHA = 0xFF000000;
constexpr std::uint32_t TRANSLUCENT_ALPHA = 0xD9000000;  // 85 %

// System buttons, in body coordinates: their distance from the near edge, and that of their corner from the far one.
constexpr int SYSBTN_NEAR = 6;
// CreateButton adds the padding of 8, so the gap to the window's edge is 6 + 8 = 14 on the near
// side and 23 - 8 = 15 on the far side.
constexpr int SYSBTN_FAR = Def::BUTTON_IMAGE_SIZE + 23;

// The scroll marks sit on the frame, and on phones further in.
constexpr int UP_MARK_YPOS = -14;
constexpr int PHONE_MARK_INSET = 16;

platform::RealRect OnDisplay(const CWin_Base::Box& box) {
    // Only y is converted, as game coordinates leave out the padding at the top.
    return {static_cast<double>(box.x), DefLib::ConvDisplayYPos(box.y), static_cast<double>(box.width),
            static_cast<double>(box.height)};
}

}  // namespace

int CWin_Base::GetWidthText(int cells) const {
    // SIZE_DOT + 300 gives 300 pixels, edges included. Otherwise 10 cells at font size 32 give 16
    // + 34 * 10 = 356.
    if ((cells & SIZE_DOT) != 0) return cells - SIZE_DOT;
    return 2 * PADDING_W + (m_nTextSize + 2) * cells;
}

int CWin_Base::GetHeightText(int lines, bool withButtons) const {
    // A height in pixels is taken as it is, with no row added for the buttons. Three lines at font
    // size 32 give 16 + 36 * 3 = 124, plus one such row if there are buttons.
    if ((lines & SIZE_DOT) != 0) return lines - SIZE_DOT;
    return 2 * PADDING_H + (withButtons || GetFlag(F_CLOSE_BTN) ? SYS_BUTTON_HEIGHT : 0) + GetTextHeight() * lines;
}

int CWin_Base::GetTextXPos(double column, bool inBuffer) const {
    // Columns are as wide as lines are high, and may be fractions: at font size 32, column 1.5 is
    // 54 pixels in. In the buffer this counts from 0, and CreateText adds the buffer's place on
    // the screen.
    return static_cast<int>((inBuffer ? 0 : GetBodyXPos()) + column * GetTextHeight());
}

int CWin_Base::GetTextYPos(double line, bool inBuffer) const {
    return static_cast<int>((inBuffer ? 0 : GetBodyYPos()) + line * GetTextHeight());
}

int CWin_Base::GetMouseX() {
    return static_cast<int>(Sys().m_nMouseX);
}

int CWin_Base::GetMouseY() {
    return static_cast<int>(Sys().m_nMouseY);
}

int CWin_Base::Within(int position, int size) const {
    // The far edge is outside: a size of 300 accepts 0 to 299.
    return IsOpened() && position >= 0 && position < size ? position : ERR_OUTSIDE;
}

int CWin_Base::GetClientMouseX() const {
    return Within(GetMouseX() - GetBodyXPos(), GetBodyWidth());
}

int CWin_Base::GetClientMouseY() const {
    return Within(GetMouseY() - GetBodyYPos(), GetBodyHeight());
}

int CWin_Base::GetWindowMouseX() const {
    return Within(GetMouseX() - m_nDstX, m_nWinWidth);
}

int CWin_Base::GetWindowMouseY() const {
    return Within(GetMouseY() - m_nDstY, m_nWinHeight);
}

bool CWin_Base::DrawFrame() {
    if (m_nMode == MODE_NONE || GetFlag(F_NO_FRAME)) return false;
    // A step of the animation changes m_Shown and so draws by itself; a change of colour alone
    // needs Update or UpdateDrawArea first.
    if (m_bFrameDrawn && m_Drawn == m_Shown) return false;
    m_bFrameDrawn = true;
    m_Drawn = m_Shown;

    // The colours follow control at the time of drawing, which is why SetFocus and ResetFocus call
    // Update.
    const bool active = IsControl();
    const std::uint32_t fillAlpha = GameLib::IsWindowAlpha() ? TRANSLUCENT_ALPHA : OPAQUE_ALPHA;
    // The line is centred on the rectangle, so its outer edge is the window's.
    const Box inset = {m_Shown.x + FRAME_SIZE / 2, m_Shown.y + FRAME_SIZE / 2, m_Shown.width - FRAME_SIZE,
                       m_Shown.height - FRAME_SIZE};
    // Shapes add up, so the last frame must go before the new one is added.
    ClearShapes();
    // For a window from x = 350 to 450 the rectangle runs from 352 to 448, and the line of 4
    // reaches 2 pixels to each side of it.
    AddShape({.rect = OnDisplay(inset),
              .fill = GetFlag(F_NO_BG) ? 0 : fillAlpha | (active ? NORMAL_BACK_COLOR : NOUSE_BACK_COLOR),
              .line = OPAQUE_ALPHA | (active ? NORMAL_FRAME_COLOR : NOUSE_FRAME_COLOR),
              .lineWidth = FRAME_SIZE});
    return true;
}

void CWin_Base::FillBox(const Box& box, std::uint32_t rgb) {
    // Adds a shape at each call. Painting only after DrawFrame has returned true keeps them from
    // piling up.
    AddShape({.rect = OnDisplay(box), .fill = OPAQUE_ALPHA | rgb});
}

void CWin_Base::InitButton(int slots) {
    // The slots asked for in a later call are then ignored.
    if (m_Button) return;
    m_Button = std::make_unique<CButtonManage>();
    m_Button->Create(*this, slots);
}

void CWin_Base::ReleaseButton() {
    m_Button.reset();
    // Without buttons Move no longer overwrites the push, so an old one would be reported again
    // and again.
    ResetPushButton();
}

CChrWork* CWin_Base::CreateButton(int id, int part, int x, int y) {
    if (!m_Button) return nullptr;
    // Turned into screen positions now, so the window's place must be set before: with its left
    // edge at 250, x = 6 becomes 250 + 8 + 6 = 264.
    return &m_Button->Add(id, part, x + GetBodyXPos(), y + GetBodyYPos());
}

CChrWork* CWin_Base::GetButton(int id) const {
    return m_Button ? m_Button->GetWork(id) : nullptr;
}

void CWin_Base::DeleteButton(int id) {
    if (m_Button) m_Button->Delete(id);
}

void CWin_Base::ShowButton(int id, bool show) {
    if (m_Button) m_Button->SetShow(id, show);
}

void CWin_Base::SetButtonChrL(int id, int frame) {
    if (m_Button) m_Button->SetChrL(id, frame);
}

void CWin_Base::ClearIcon(int id) {
    if (CChrWork* button = GetButton(id)) button->ClearBitmap();
}

int CWin_Base::GetMouseButton() const {
    return m_Button ? m_Button->GetMousePos() : PUSHBUTTON_NONE;
}

bool CWin_Base::IsCtrlButton(int id) const {
    return CButtonManage::IsUseButton(GetButton(id));
}

int CWin_Base::GetSelectRadio() const {
    return m_Button ? m_Button->GetSelectRadio() : PUSHBUTTON_NONE;
}

void CWin_Base::SetHitPagging(std::span<const HitPadding> rows) {
    for (const HitPadding& row : rows) {
        // Rows for buttons that do not exist are passed over.
        if (CChrWork* button = GetButton(row.id)) button->SetHitPadding(row.left, row.top, row.right, row.bottom);
    }
}

int CWin_Base::GetSysBtnXPos(ButtonAlign align) const {
    // The results are body positions for CreateButton and need the window's size from Create. An
    // alignment that belongs to the other axis gives 0.
    switch (align) {
        case BTN_ALIGN_LEFT: return SYSBTN_NEAR;
        case BTN_ALIGN_CENTER: return m_nWinWidth / 2 - Def::BUTTON_IMAGE_SIZE / 2;
        case BTN_ALIGN_RIGHT: return m_nWinWidth - SYSBTN_FAR;
        default: return 0;
    }
}

int CWin_Base::GetSysBtnYPos(ButtonAlign align) const {
    switch (align) {
        case BTN_ALIGN_TOP: return SYSBTN_NEAR;
        case BTN_ALIGN_BOTTOM: return m_nWinHeight - SYSBTN_FAR;
        default: return 0;
    }
}

void CWin_Base::CreateSystemButton(int flags) {
    SetFlag(flags);
    // A window that wants a different number of slots calls InitButton itself before this.
    InitButton(SYSBTN_COUNT);
    // F_OK_BTN only moves the close button aside here; the OK button itself comes from
    // CreateOKButton.
    if ((flags & F_CLOSE_BTN) != 0) CreateCloseButton(SYSBTN_CLOSE, flags);
}

void CWin_Base::CreateOKButton(int id) {
    CreateButton(id, CChrPrm::PRM_BTN_OK, GetSysBtnXPos(BTN_ALIGN_LEFT), GetSysBtnYPos());
}

void CWin_Base::CreateCloseButton(int id, int flags) {
    // Looks at the argument and not at the window's own flags, so a call without flags puts the
    // button in the middle.
    const ButtonAlign align = (flags & F_OK_BTN) != 0 ? BTN_ALIGN_RIGHT : BTN_ALIGN_CENTER;
    CreateButton(id, CChrPrm::PRM_BTN_CLOSE, GetSysBtnXPos(align), GetSysBtnYPos());
}

void CWin_Base::CreateScrollBar() {
    const int inward = Def::IsWeb() ? 0 : PHONE_MARK_INSET;
    // The up mark is at -14 on the web and at -14 + 16 = 2 on phones, where the down mark moves up
    // by 16 as well. Both need InitButton first.
    CreateButton(SYSBTN_UP, CChrPrm::PRM_SCROLL_UP, m_nWinWidth / 2, UP_MARK_YPOS + inward);
    CreateButton(SYSBTN_DOWN, CChrPrm::PRM_SCROLL_DOWN, m_nWinWidth / 2, m_nWinHeight - inward);
}

void CWin_Base::SetArrange(std::span<const Layout> rows) {
    // The position comes first because bitmap text is stamped where the line stands when it is written.
    const auto place = [this](const Layout& row, double x, double y) {
        // The fraction is cut before the offset is added.
        SetTextPos(row.id, static_cast<int>(x) + m_nSA_OffsX, static_cast<int>(y) + m_nSA_OffsY);
        SetText(row.id, row.text);
    };
    // False in the step in which Opened runs, so buttons laid out from there stay hidden until
    // ShowButton is called.
    const bool visible = IsOpen();
    for (const Layout& row : rows) {
        switch (row.kind) {
            // LT_TEXT counts in columns and lines, LT_TEXTD in pixels: at font size 32, the pair
            // (2, 1) is 72 and 36 pixels into the body for the first, 2 and 1 for the second.
            case Layout::LT_TEXT: place(row, GetTextXPos(row.x), GetTextYPos(row.y)); break;
            case Layout::LT_TEXTD: place(row, GetBodyXPos() + row.x, GetBodyYPos() + row.y); break;
            case Layout::LT_BUTTON:
                if (row.part != Layout::NO_PART) {
                    CreateButton(row.id, row.part, static_cast<int>(row.x), static_cast<int>(row.y));
                }
                // A row with NO_PART makes no button, and hides one that already has its id.
                ShowButton(row.id, visible && row.part != Layout::NO_PART);
                break;
        }
    }
}

void CWin_Base::SetArrange_TextOffset(int x, int y) {
    // Kept until the next call, even when the window closes and opens again. Button rows do not
    // use it.
    m_nSA_OffsX = x;
    m_nSA_OffsY = y;
}
