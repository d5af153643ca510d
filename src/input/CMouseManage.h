// Turns presses, releases and the pointer's position into a press, a drag with a vector that glides on after the
// release, and a click that stays latched until someone ends it.
#pragma once

#include "base/CVector2.h"

class CMouseManage {
public:
    static constexpr int DRAG_START_DIST = 24;

    void Frame(int x, int y);
    void SetMouseDown();
    void SetMouseUp();

    bool IsPush() const { return m_bPush; }
    bool IsMouseUp() const { return !m_bPush; }
    // Ends the press without a click.
    void EndPush() { m_bPush = false; }
    int GetPushXPos() const { return m_nPushXPos; }
    int GetPushYPos() const { return m_nPushYPos; }

    // The last frame's position minus this one's. Every call makes the stored vector decay.
    CVector2 GetMoveVect();
    void ClearMoveVect() { m_vPower.Clear(); }

    // Asking marks the pointer as the last input used, whatever the answer.
    bool IsClick() const;
    void EndClick() { m_bClick = false; }
    int GetClickXPos() const { return m_nClickX; }
    int GetClickYPos() const { return m_nClickY; }

    void SetGestureZoom(double scaleX, double scaleY, double offsetX, double offsetY);
    void EndGestureEvent() { m_bZoom = false; }
    bool IsGestureEvent() const { return m_bZoom; }
    double GetGestureEvent_Scale() const { return m_fZoomScale; }
    double GetGestureEvent_OffsX() const { return m_fZoomOffsX; }
    double GetGestureEvent_OffsY() const { return m_fZoomOffsY; }

private:
    void MovePushPoint();

    int m_nMouseX = 0;
    int m_nMouseY = 0;

    bool m_bPush = false;
    bool m_bDrag = false;
    int m_nPushXPos = 0;  // while dragging, the position of the last frame
    int m_nPushYPos = 0;
    int m_nPushCount = 0;
    CVector2 m_vPower;

    bool m_bClick = false;
    int m_nClickX = 0;
    int m_nClickY = 0;

    bool m_bZoom = false;
    double m_fZoomScale = 0;
    double m_fZoomOffsX = 0;
    double m_fZoomOffsY = 0;
};
