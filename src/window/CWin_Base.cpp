// A window's life: opening and closing, focus, colours and input.
#include "window/CWin_Base.h"

#include <utility>

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "display/CButtonManage.h"
#include "input/CKeyInput.h"
#include "input/MouseLib.h"
#include "window/CWinManage.h"

namespace {

// The opacity that the body would reach, in percent, if the last step of the opening did not make it opaque.
constexpr int OPENING_ALPHA = 50;
// Lets a line be given a larger font than the window's without being cut off.
constexpr int FIELD_SPARE_HEIGHT = 16;

}  // namespace

// Defined here because the header only declares CButtonManage, and destroying the unique_ptr needs
// the full type.
CWin_Base::CWin_Base() = default;
CWin_Base::~CWin_Base() = default;

void CWin_Base::DefaultOpenPixel(int x, int y, int width, int height, Placement placement, int flags) {
    SetFlag(flags);
    // A reused window may still be switched off from its last use. This also clears an F_NO_USE
    // passed in the flags.
    SetUse(true);
    Create(width, height);
    Open_(x, y, placement);
}

void CWin_Base::DefaultOpen(int x, int y, int cells, int lines, Placement placement, int flags) {
    // Worked out from the argument, since the window's own flags are set only later, in
    // DefaultOpenPixel.
    const bool withButtons = (flags & (F_OK_BTN | F_CLOSE_BTN)) != 0;
    DefaultOpenPixel(x, y, GetWidthText(cells), GetHeightText(lines, withButtons), placement, flags);
}

void CWin_Base::Create(int width, int height) {
    m_nMode = MODE_NONE;
    m_nWinWidth = width;
    m_nWinHeight = height;
    UpdateDrawArea();
}

void CWin_Base::Open_(int x, int y, Placement placement) {
    ClearKey();  // what opened the window must not act on it
    // A window 300 wide centred on x = 400 gets its left edge at 400 - 150 = 250. The size must be
    // set by Create before this.
    m_nDstX = placement == MODE_CENTER ? x - m_nWinWidth / 2 : x;
    m_nDstY = placement == MODE_CENTER ? y - m_nWinHeight / 2 : y;
    m_nMode = MODE_OPEN;
    m_nCount = 0;
    ShowStep();
}

void CWin_Base::Close_() {
    // Without this test a second call during the closing would start the animation again from full
    // size.
    if (IsClose()) return;
    m_nMode = MODE_CLOSE;
    // Closing counts down from the full size, even if the opening had not got that far.
    m_nCount = FRAME_OPEN_TIME;
    ReleaseText();
    ReleaseButton();
}

void CWin_Base::Delete() {
    m_nMode = MODE_NONE;
    ClearShapes();
    // The pointer is cleared as it is used, so a second Delete reserves nothing. Entry sets it
    // again when the window is reused.
    if (m_Win != nullptr) std::exchange(m_Win, nullptr)->ReservedRelease(*this);
    ReleaseText();
    ReleaseButton();
}

bool CWin_Base::Move() {
    // Read before the step. Steps 1 to 3 animate and step 4 reaches MODE_MESS but still returns
    // false; step 5 is the first to return true.
    const bool wasOpened = IsOpened();
    switch (m_nMode) {
        case MODE_OPEN: StepOpening(); break;
        case MODE_OPEN_NEXT: m_nMode = MODE_MESS; break;
        case MODE_CLOSE: StepClosing(); break;
        case MODE_MESS:
        case MODE_NONE: break;
    }
    // Before Frame, so that Frame sees this step's push. The next step overwrites it, so a push
    // that nobody reads is lost.
    if (m_Button) m_nPushButton = m_Button->Frame();
    Frame();
    return wasOpened;
}

void CWin_Base::StepOpening() {
    ++m_nCount;
    ShowStep();
    if (m_nCount < FRAME_OPEN_TIME) {
        // Gives 1 * 50 / 3 = 16 and then 33 percent; the third step goes straight to 100.
        SetBodyAlpha(m_nCount * OPENING_ALPHA / FRAME_OPEN_TIME);
    } else {
        // Set before Opened is called, so that an Opened which closes or deletes the window is not
        // overruled.
        m_nMode = MODE_OPEN_NEXT;
        if (m_Button) m_Button->SetMode(CButtonManage::MODE_NORMAL);
        Opened();
        SetAllTextAlpha(100);
        SetBodyAlpha(100);
        ShowText(true);
        if (GetFlag(F_ENDCLICK)) MouseLib::EndClick();
    }
    Update();
}

void CWin_Base::StepClosing() {
    // From 3, the steps show sizes 2 and 1, and the third deletes the window.
    if (--m_nCount > 0) {
        ShowStep();
    } else {
        Delete();
    }
    // Needed after Delete as well: the manager reads the flag after the move and so still makes a
    // draw pass.
    Update();
}

// The rectangle grows from its centre. Each value is cut only once, at the end.
void CWin_Base::ShowStep() {
    const auto between = [this](int from, int to) {
        // For a window 300 wide at x = 250, step 1 gives x = (1200 - 150) / 3 = 350 and a width of
        // 100, centred on 400. Step 3 gives the final values exactly.
        return (FRAME_OPEN_TIME * from + (to - from) * m_nCount) / FRAME_OPEN_TIME;
    };
    m_Shown = {between(m_nDstX + m_nWinWidth / 2, m_nDstX), between(m_nDstY + m_nWinHeight / 2, m_nDstY),
               between(0, m_nWinWidth), between(0, m_nWinHeight)};
}

void CWin_Base::Update() {
    // The flag brings about a draw pass, and UpdateDrawArea makes DrawFrame draw in it although
    // the rectangle is the same.
    SetFlag(F_UPDATE);
    UpdateDrawArea();
}

void CWin_Base::CreateText(int count, Align align, bool inBuffer) {
    // Takes the font size and the body width as they are now, so SetLineHeight and the opening
    // come first. At size 32 the fields are 52 high but only 36 apart, so they overlap.
    CreateFields(count, m_nTextSize, align, GetBodyWidth(), GetTextHeight() + FIELD_SPARE_HEIGHT);
    const int left = GetTextXPos(0, inBuffer) + (inBuffer ? SCROLLBUF_XPOS : 0);
    for (int line = 0; line < count; ++line) {
        SetTextPos(line, left, GetTextYPos(line, inBuffer) + (inBuffer ? SCROLLBUF_YPOS : 0));
    }
    // New lines start out white, and must be dimmed if the window has no focus.
    UpdateAllColor();
}

void CWin_Base::SetUse(bool use) {
    if (use) {
        ResetFlag(F_NO_USE);
    } else {
        SetFlag(F_NO_USE);
    }
    if (m_Button) m_Button->SetMode(use ? CButtonManage::MODE_NORMAL : CButtonManage::MODE_NOUSE);
}

bool CWin_Base::IsControl() const {
    return GetFlag(F_ALWAYS_CTRL) || (GetFlag(F_FOCUS) && !IsNoUse());
}

void CWin_Base::SetFocus() {
    // The manager calls this in every pass; without the test each pass would recolour the lines
    // and force a redraw.
    if (GetFlag(F_FOCUS)) return;
    SetFlag(F_FOCUS);
    UpdateAllColor();
    Update();
}

void CWin_Base::ResetFocus() {
    if (GetFlag(F_ALWAYS_CTRL) || !GetFlag(F_FOCUS)) return;
    ResetFlag(F_FOCUS);
    UpdateAllColor();
    Update();
}

void CWin_Base::SetPause(bool pause) {
    if (pause) {
        SetFlag(F_STOP);
    } else {
        ResetFlag(F_STOP);
    }
}

void CWin_Base::SetShow(bool show) {
    SetVisible(show);
}

void CWin_Base::SetFontColor(int line, std::uint32_t color) {
    if (line == ALL_LINE) {
        for (int each = 0; each < GetLineCount(); ++each) SetFontColor(each, color);
    } else if (Line* found = FindLine(line)) {
        // The undimmed colour is stored, so that UpdateColor can bring it back when the focus
        // returns.
        found->color = color;
        UpdateColor(line);
    }
}

void CWin_Base::UpdateColor(int line) {
    if (const Line* found = FindLine(line)) {
        SetFontColor_(line, IsFocusColor() ? found->color : DefLib::GetDarkColor(found->color));
    }
}

void CWin_Base::UpdateAllColor() {
    for (int line = 0; line < GetLineCount(); ++line) UpdateColor(line);
}

int CWin_Base::TakePushButton() {
    return std::exchange(m_nPushButton, PUSHBUTTON_NONE);
}

bool CWin_Base::IsOK(int id) {
    if (!IsControl()) return false;
    if (id != PUSHBUTTON_NONE) {
        // A push of this button counts at once. Otherwise Enter or Space stands in for it, but
        // only while the button is usable.
        if (id == m_nPushButton) {
            ResetPushButton();
            return true;
        }
        if (!IsCtrlButton(id)) return false;
    }
    return IsKeyDecide();
}

bool CWin_Base::IsCancel(int id) {
    if (!IsControl()) return false;
    // Unlike in IsOK, the state of the button does not matter to the key: Esc cancels even if the
    // button is missing or unusable.
    if (id != PUSHBUTTON_NONE && id == m_nPushButton) {
        ResetPushButton();
        return true;
    }
    // Esc is cleared, not marked used, so holding it closes one window after another.
    CKeyInput& keys = *Sys().m_Key;
    if (!keys.IsDown(KeyCodes::KEYCODE_ESC)) return false;
    keys.ClearKey(KeyCodes::KEYCODE_ESC);
    return true;
}

bool CWin_Base::IsClick(bool withKeys) {
    if (!IsControl()) return false;
    if (MouseLib::IsClick()) {
        // The click is only marked as taken, so another window with control can still see it in
        // the same pass.
        GameLib::SetSysFlag(Def::SYS_WIN_CLEARMOUSE);
        return true;
    }
    return withKeys && IsKeyDecide();
}

bool CWin_Base::IsClickAll() {
    // IsKeyAll does not look at control, so it is tested here.
    return IsControl() && (IsClick() || IsKeyAll());
}

bool CWin_Base::IsKeyDecide() {
    return IsEnter() || IsSpace();
}

bool CWin_Base::IsEnter() {
    return DefLib::IsEnter();
}

bool CWin_Base::IsSpace() {
    return DefLib::IsSpace();
}

bool CWin_Base::IsKeyAll() {
    return DefLib::IsKeyDownAll() != CKeyInput::KEYCODE_NONE;
}

// Does not test for control; a caller that needs it asks IsControl first.
bool CWin_Base::TakeKey(int code) {
    if (!DefLib::IsKeyDown(code)) return false;
    DefLib::SetKeyUsed(code);
    return true;
}

void CWin_Base::ClearKey() {
    MouseLib::EndClick();
    DefLib::KeyAllUsed();
}
