// Turns the pointer and the keys into the party's orders: which row to aim at, and who attacks now.
#pragma once

namespace BattleInput {

void BattleControl();  // once a step while the fight runs

}  // namespace BattleInput
