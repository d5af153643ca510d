// The coin king, who takes every small coin that the heroine carries and gives a reward for each third one. The count
// handed in is the only record: every reward due is given in the visit that reaches it.
#pragma once

#include "data/Script.h"

namespace CKoinKing {

inline constexpr int COIN_INT = 3;
inline constexpr int MAX_ITEM = 8;

// Takes the coins at once, and returns his talk. The calling script has the message window open.
Script Run();

}  // namespace CKoinKing
