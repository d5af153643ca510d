/*
 * Passes questions about presses, clicks, drags and gestures on to the shared CMouseManage. The
 * pointer's position, the button state and the stop count are kept in Main instead, so ResetPos
 * has to clear both sides.
 */
#include "input/MouseLib.h"

#include "app/Main.h"
#include "base/Def.h"

namespace MouseLib {
namespace {

constexpr int STOP_FRAMES = 12;

CMouseManage& Mouse() {
    return *Sys().m_Mouse;
}

}  // namespace

double GetXPos() {
    return Sys().m_nMouseX;
}

double GetYPos() {
    return Sys().m_nMouseY;
}

bool IsDown() {
    Main& sys = Sys();
    // The button is reset at each question while the pointer is stopped, so a press made in that
    // time isn't left over for later.
    if (sys.m_nMouseStopCount > 0) {
        sys.ResetMouseButton();
        return false;
    }
    return sys.IsMouseDown() || sys.IsMouseDowned();
}

bool IsMouseUp() {
    return Mouse().IsMouseUp();
}

bool IsPush() {
    return Mouse().IsPush();
}

void EndPush() {
    Mouse().EndPush();
}

int GetPushXPos() {
    return Mouse().GetPushXPos();
}

int GetPushYPos() {
    return Mouse().GetPushYPos();
}

bool IsClick() {
    return Mouse().IsClick();
}

void EndClick() {
    Mouse().EndClick();
}

int GetClickXPos() {
    return Mouse().GetClickXPos();
}

int GetClickYPos() {
    return Mouse().GetClickYPos();
}

CVector2 GetMoveVect() {
    return Mouse().GetMoveVect();
}

void ClearMoveVect() {
    Mouse().ClearMoveVect();
}

void ResetPos() {
    Main& sys = Sys();
    sys.ResetMouseButton();
    EndClick();
    sys.m_nMouseStopCount = STOP_FRAMES;
    // This point lies outside the game area, so IsGameArea rejects it.
    sys.m_nMouseX = -1;
    sys.m_nMouseY = -1;
}

bool IsAdvertise() {
    // EndClick keeps the click's coordinates, so a click already taken still counts here.
    return Sys().m_bMouseAdvertise || IsAdvertiseArea(GetClickXPos(), GetClickYPos());
}

bool IsAdvertiseArea(double /*x*/, double y) {
    // The row at GAME_HEIGHT already belongs to the band, and IsGameArea excludes it, so the two
    // areas don't overlap.
    return y >= Def::GAME_HEIGHT;
}

bool IsGameArea(double x, double y) {
    return x >= 0 && x < Def::GAME_WIDTH && y >= 0 && y < Def::GAME_HEIGHT;
}

bool IsGestureEvent() {
    return Mouse().IsGestureEvent();
}

void EndGestureEvent() {
    Mouse().EndGestureEvent();
}

double GetGestureEvent_Scale() {
    return Mouse().GetGestureEvent_Scale();
}

double GetGestureEvent_OffsX() {
    return Mouse().GetGestureEvent_OffsX();
}

double GetGestureEvent_OffsY() {
    return Mouse().GetGestureEvent_OffsY();
}

}  // namespace MouseLib
