// Where windows, scenes and battles ask about the pointer. Positions are control coordinates; CMouseManage explains
// presses, clicks and the drag vector.
#pragma once

#include "base/CVector2.h"

namespace MouseLib {

double GetXPos();
double GetYPos();

// The button is down, whether or not the press has been taken. False while the pointer is stopped.
bool IsDown();
bool IsMouseUp();
bool IsPush();
void EndPush();
int GetPushXPos();
int GetPushYPos();

bool IsClick();
void EndClick();
int GetClickXPos();
int GetClickYPos();

CVector2 GetMoveVect();
void ClearMoveVect();

// For a screen that opens under a resting finger: drops the press and the click, and holds the pointer at (-1, -1)
// for eleven frames and then until it moves.
void ResetPos();

// The pointer (web mode) or the last click is in the ad band.
bool IsAdvertise();
bool IsAdvertiseArea(double x, double y);
bool IsGameArea(double x, double y);

bool IsGestureEvent();
void EndGestureEvent();
double GetGestureEvent_Scale();
double GetGestureEvent_OffsX();
double GetGestureEvent_OffsY();

}  // namespace MouseLib
