// The base of every window: a frame that opens and closes in three steps, text lines, picture buttons, and input
// that counts only while the window has control.
//
// A window is made once and reused. Its Open calls DefaultOpen or DefaultOpenPixel, then makes its lines and buttons;
// the caller enters it into the manager (Main::EntryWindow), which runs it from then on. Its Frame returns at once
// unless IsDrawBody(). Closing frees the lines and buttons immediately, even from inside Frame; every call on a line
// or button that is not there does nothing. Positions are game coordinates, without the top padding.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "base/Def.h"
#include "window/CTextSprite.h"
#include "window/Layout.h"

class CButtonManage;
class CChrWork;
class CWinManage;

class CWin_Base : public CTextSprite {
public:
    // Flags. Opening adds flags and never clears one.
    static constexpr int F_NO_USE = 0x2;           // takes no input
    static constexpr int F_NO_BG = 0x10;           // the frame is not filled
    static constexpr int F_ALWAYS_CTRL = 0x20;     // has control whatever the focus
    static constexpr int F_NO_FRAME = 0x80;        // nothing is drawn behind the lines and buttons
    static constexpr int F_CLOSE_BTN = 0x200;      // has a close button, and the row of system buttons
    static constexpr int F_OK_BTN = 0x400;         // has an OK button, and the row of system buttons
    static constexpr int F_ENDCLICK = 0x4000;      // drops a click made while it was opening
    static constexpr int F_NOCHG_COLOR = 0x10000;  // its text is not dimmed without the focus
    static constexpr int F_STOP = 0x100000;        // paused: neither moved nor drawn
    static constexpr int F_INPUT = 0x200000;       // the topmost such window takes the focus
    static constexpr int F_FOCUS = 0x400000;
    static constexpr int F_UPDATE = 0x800000;  // asks for a redraw

    static constexpr int FRAME_OPEN_TIME = 3;
    static constexpr int PADDING_W = 8;  // from the window's edge to its body
    static constexpr int PADDING_H = 8;
    static constexpr int FRAME_SIZE = 4;
    static constexpr int SYS_BUTTON_HEIGHT = Def::BUTTON_IMAGE_SIZE + 12;
    static constexpr int SIZE_DOT = 0x80000;  // added to a size in cells or lines, makes it one in pixels
    static constexpr int ERR_OUTSIDE = -9999;
    static constexpr int PUSHBUTTON_NONE = -1;

    // What a window's position names: its top left corner or its centre.
    enum Placement { MODE_LT, MODE_CENTER };
    enum SystemButton { SYSBTN_CLOSE, SYSBTN_UP, SYSBTN_DOWN, SYSBTN_COUNT };
    enum ButtonAlign { BTN_ALIGN_LEFT, BTN_ALIGN_CENTER, BTN_ALIGN_RIGHT, BTN_ALIGN_TOP, BTN_ALIGN_BOTTOM };

    CWin_Base();
    ~CWin_Base() override;

    // Called once when the opening completes, before the lines show.
    virtual void Opened() {}
    // The window's own work, after its animation and its buttons have moved.
    virtual void Frame() {}
    // Called in frames in which some window asked for a redraw.
    virtual void Draw() { DrawFrame(); }
    // Starts the closing animation.
    virtual void Close() { Close_(); }

    // Ends the window without animation.
    void Delete();
    // For the manager. Move is true if the window was fully open before the step.
    bool Move();
    void SetManage(CWinManage* manager) { m_Win = manager; }

    // For one frame between the animation and being fully open, a window is neither IsOpen nor IsClose.
    bool IsOpen() const { return m_nMode == MODE_OPEN || m_nMode == MODE_MESS; }
    bool IsOpening() const { return m_nMode == MODE_OPEN || m_nMode == MODE_OPEN_NEXT; }
    bool IsOpened() const { return m_nMode == MODE_MESS; }
    bool IsDrawBody() const { return IsOpened(); }
    bool IsClose() const { return m_nMode == MODE_CLOSE || m_nMode == MODE_NONE; }
    bool IsClosing() const { return m_nMode == MODE_CLOSE; }

    // Control and focus.
    void SetUse(bool use);
    bool IsNoUse() const { return GetFlag(F_NO_USE); }
    bool IsControl() const;
    void SetFocus();
    void ResetFocus();
    void SetPause(bool pause);
    void SetShow(bool show);

    // Sets the colour of one line or of ALL_LINE; it shows dimmed unless IsFocusColor.
    void SetFontColor(int line, std::uint32_t color);
    void UpdateColor(int line);
    void UpdateAllColor();
    bool IsFocusColor() const { return GetFlag(F_FOCUS | F_ALWAYS_CTRL | F_NOCHG_COLOR); }

    // Asks for the frame to be drawn afresh.
    void Update();
    bool IsUpdate() const { return GetFlag(F_UPDATE); }
    void ClearUpdate() { ResetFlag(F_UPDATE); }

    // These four are false without control, and take the push or key that they report.
    // The button was pushed, or Enter or Space pressed while it is usable.
    bool IsOK(int id = PUSHBUTTON_NONE);
    // The button was pushed or Esc pressed.
    bool IsCancel(int id = PUSHBUTTON_NONE);
    // The click stays latched until the manager ends it after its pass.
    bool IsClick(bool withKeys = false);
    bool IsClickAll();

    static bool IsKeyDecide();
    static bool IsEnter();
    static bool IsSpace();
    static bool IsKeyAll();
    // The key is newly down; takes the press.
    static bool TakeKey(int code);
    // Drops the latched click and the keys that are down.
    static void ClearKey();
    // The button whose push is reported in this frame, three frames after the tap.
    int GetPushButton() const { return m_nPushButton; }
    void ResetPushButton() { m_nPushButton = PUSHBUTTON_NONE; }
    // GetPushButton, handed out once.
    int TakePushButton();

    // Sizes. A cell of the window's width is two pixels narrower than a column of its text.
    int GetTextHeight() const { return m_nTextSize + TEXT_PADDING; }
    void SetLineHeight(int fontSize) { m_nTextSize = fontSize; }
    int GetWidthText(int cells) const;
    int GetHeightText(int lines, bool withButtons = false) const;
    int GetFrameWidth() const { return m_nWinWidth; }
    int GetFrameHeight() const { return m_nWinHeight; }
    int GetBodyWidth() const { return m_nWinWidth - 2 * PADDING_W; }
    int GetBodyHeight() const { return m_nWinHeight - 2 * PADDING_H; }
    int GetClientWidth() const { return GetBodyWidth(); }
    int GetClientHeight() const { return GetBodyHeight() - (GetFlag(F_CLOSE_BTN) ? SYS_BUTTON_HEIGHT : 0); }

    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Box&) const = default;
    };
    // The rectangle that the frame shows at this step of its animation.
    const Box& GetShownBox() const { return m_Shown; }

    // Positions on the screen, or in the scroll buffer.
    int GetBodyXPos() const { return m_nDstX + PADDING_W; }
    int GetBodyYPos(int lines = 0) const { return m_nDstY + PADDING_H + GetTextHeight() * lines; }
    int GetDefButtonYPos() const { return GetBodyYPos(); }
    int GetTextXPos(double column = 0, bool inBuffer = false) const;
    int GetTextYPos(double line, bool inBuffer = false) const;

    // The pointer on the screen, in the body and in the window. The last two are ERR_OUTSIDE unless the window is
    // fully open and the pointer within it on that axis.
    static int GetMouseX();
    static int GetMouseY();
    int GetClientMouseX() const;
    int GetClientMouseY() const;
    int GetWindowMouseX() const;
    int GetWindowMouseY() const;

    // Buttons, at positions in the body. InitButton comes first; it keeps a set that is already there.
    void InitButton(int slots);
    void ReleaseButton();
    CChrWork* CreateButton(int id, int part, int x, int y);
    CChrWork* GetButton(int id) const;
    void DeleteButton(int id);
    void ShowButton(int id, bool show);
    void SetButtonChrL(int id, int frame);
    void ClearIcon(int id);
    int GetMouseButton() const;
    bool IsCtrlButton(int id) const;
    int GetSelectRadio() const;
    void SetHitPagging(std::span<const HitPadding> rows);

    // System buttons. The close button stands at the right if the flags hold F_OK_BTN, else in the middle.
    int GetSysBtnXPos(ButtonAlign align) const;
    int GetSysBtnYPos(ButtonAlign align = BTN_ALIGN_BOTTOM) const;
    void CreateSystemButton(int flags);
    void CreateOKButton(int id);
    void CreateCloseButton(int id, int flags = 0);
    void CreateScrollBar();

    void SetArrange(std::span<const Layout> rows);
    // Added to the text positions of later layout tables.
    void SetArrange_TextOffset(int x, int y);

    std::unique_ptr<CButtonManage> m_Button;

protected:
    void DefaultOpenPixel(int x, int y, int width, int height, Placement placement, int flags = 0);
    void DefaultOpen(int x, int y, int cells, int lines, Placement placement, int flags = 0);
    // The two steps of opening, for windows that must not become usable by it. Open_ grows from the centre.
    void Create(int width, int height);
    void Open_(int x, int y, Placement placement);
    void Close_();

    // Makes the lines in place of any old ones, hidden until the opening completes.
    void CreateText(int count, Align align, bool inBuffer = false);

    // Draws the frame if it changed or was asked for, and then says so. That wipes what FillBox painted.
    bool DrawFrame();
    // Paints a rectangle of the screen over the frame and under the lines.
    void FillBox(const Box& box, std::uint32_t rgb);
    // Has the next DrawFrame draw, without asking for a draw pass.
    void UpdateDrawArea() { m_bFrameDrawn = false; }

    int m_nTextSize = FONT_SIZE;
    int m_nDstX = 0;  // the top left corner when open
    int m_nDstY = 0;
    int m_nWinWidth = 0;
    int m_nWinHeight = 0;

private:
    enum Mode { MODE_NONE, MODE_OPEN, MODE_OPEN_NEXT, MODE_MESS, MODE_CLOSE };

    void StepOpening();
    void StepClosing();
    void ShowStep();
    int Within(int position, int size) const;

    Mode m_nMode = MODE_NONE;
    int m_nCount = 0;  // the animation's step, 0 to FRAME_OPEN_TIME
    Box m_Shown;
    Box m_Drawn;
    bool m_bFrameDrawn = false;
    CWinManage* m_Win = nullptr;
    int m_nPushButton = PUSHBUTTON_NONE;
    int m_nSA_OffsX = 0;
    int m_nSA_OffsY = 0;
};
