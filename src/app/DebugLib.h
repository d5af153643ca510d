// The actions of the debug menu, and the debug game speed.
#pragma once

#include <string_view>

namespace DebugLib {

// Both act on every member of the party.
void LevelUp(int levels);
void GetAP(int ap);

// How many times faster than the clock the slot's timers run.
int GetTimeRatio();
void SetBottom(std::u16string_view text);

}  // namespace DebugLib
