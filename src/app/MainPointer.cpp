// How the pointer reaches the game: framed once a frame, and its events between frames.
#include "app/AdLib.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "input/CKeyInput.h"
#include "input/MouseLib.h"
#include "platform/Browser.h"
#include "platform/Geometry.h"
#include "platform/Machine.h"

void Main::MouseFrame(double x, double y) {
    y = DefLib::ConvControlYPos(y);

    if (m_nMouseStopCount > 1) {
        --m_nMouseStopCount;
        m_nMouseStopXPos = x;
        m_nMouseStopYPos = y;
        return;
    }
    if (m_nMouseStopCount == 1) {
        if (x == m_nMouseStopXPos && y == m_nMouseStopYPos) return;
        m_nMouseStopCount = 0;
    }

    if (Def::IsWeb()) {
        m_bMouseAdvertise = MouseLib::IsAdvertiseArea(x, y);
        if (m_bMouseAdvertise && DefaultAdvertise(static_cast<int>(x), static_cast<int>(y))) return;
    }

    m_nMouseX = x;
    m_nMouseY = y;
    ClippingMousePos();
    m_Mouse->Frame(static_cast<int>(m_nMouseX), static_cast<int>(m_nMouseY));
}

// A finger may stray a little beyond the edge before it counts as outside.
void Main::ClippingMousePos() {
    constexpr int FINGER_SLACK = 20;
    const int slack = Def::IsWeb() ? 0 : FINGER_SLACK;
    m_bMouseOutSide = false;
    const auto clip = [&](double& position, int size) {
        if (position >= -slack && position <= size + slack) return;
        position = position < 0 ? 0 : size;
        m_bMouseOutSide = true;
    };
    clip(m_nMouseX, Def::SCR_WIDTH);
    clip(m_nMouseY, Def::SCR_HEIGHT);
}

// Takes any click while the pointer is on the banner. True if that opened its link.
bool Main::DefaultAdvertise(int x, int y) {
    if (!AdLib::IsArea(x, y) || !MouseLib::IsClick()) return false;
    MouseLib::EndClick();

    const int clickX = MouseLib::GetClickXPos();
    const int clickY = MouseLib::GetClickYPos();
    if (!AdLib::IsArea(clickX, clickY) || !AdLib::IsPush(x, y, clickX, clickY)) return false;
    DefLib::JumpURL(m_Machine.addresses.privacyPage);
    return true;
}

void Main::SetMouseDown() {
    m_Mouse->SetMouseDown();
    DbCl_Push(true);
    if (!GetFlag(Def::SYS_MOUSE_DOWNED | Def::SYS_STOP_CONTROL)) SetFlag(Def::SYS_MOUSE_DOWN);
}

void Main::SetMouseUp() {
    m_bDragScroll = true;
    m_Mouse->SetMouseUp();
    m_nDropXPos = m_nMouseX;
    m_nDropYPos = m_nMouseY;
    DbCl_Push(false);
    if (!GetFlag(Def::SYS_STOP_CONTROL)) ResetMouseButton(false);
}

// The tweet button acts inside the click itself, which is the only time that a web page may open a new window.
void Main::MouseClick() {
    constexpr platform::RealRect BUTTON = {Def::TWITTER_XPOS, Def::TWITTER_YPOS, Def::TWITTER_WIDTH,
                                           Def::TWITTER_HEIGHT};
    if (m_bTwitterButton && BUTTON.Contains(m_nMouseX, m_nMouseY)) GameLib::TweetMessage();
}

bool Main::IsPushOKKey() {
    return m_Key->IsDown(KEYCODE_SPACE) || m_Key->IsDown(KEYCODE_ENTER);
}
