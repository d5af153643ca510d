// Effects that carry something across the screen: drained HP, a monster's skill, a character who flees.
#pragma once

class CBChrWork;

namespace Routine {

void Absorb(CBChrWork& work);
void AbsorbBall(CBChrWork& work);
void Mimic(CBChrWork& work);
void MimicCopy(CBChrWork& work);
void FleeingCopy(CBChrWork& work);

}  // namespace Routine
