// What each action code of an attack script does. A code that neither function knows only marks its step.
#pragma once

class CBChrWork;

namespace Action {

// Whom a step is aimed at, fixed before its code runs. Without a target the point is where its row was last hit.
struct Aim {
    CBChrWork* target = nullptr;
    double x = 0;
    double y = 0;
};

// The codes below GAME::ATKCODE_ATTACK_START show effects, lock a target or pick a cell for the strikes that follow.
void RunPrelude(CBChrWork& self, int code, const Aim& aim);
void RunStrike(CBChrWork& self, int code, const Aim& aim);

}  // namespace Action
