// The band below the game area: a built-in banner, or in the iPhone mode a web view with pages of the build.
#pragma once

#include "app/AdList.h"

namespace AdLib {

void Create();
void Frame();
// Shows the next page of a role, AdList::OPEN or AdList::GAME.
void Update(int role);
void On();
void Off();

// The built-in banner
void ShowDefaultAdvertise();
void HideDefaultAdvertise();
void TopDefaultAdvertise();

// Whether a point is on the banner, and whether two points are near enough to be one press.
bool IsArea(int x, int y);
bool IsPush(int x1, int y1, int x2, int y2);

}  // namespace AdLib
