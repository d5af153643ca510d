#pragma once

class CBChrWork;

namespace Action {

// Runs the next step of the attacker's script: its pose, its lunge and its action code. True when the script had no
// step left and the attack was ended. The step may knock back, kill or free the attacker itself.
bool SetAttackPattern(CBChrWork& self);

}  // namespace Action
