// Magic circles, which fade in under the foes, pour out particles in step with their owner's attack, and fade out.
#pragma once

class CBChrWork;

namespace Routine {

void FireCircle(CBChrWork& work);
void DeathCircle(CBChrWork& work);
void CurseCircle(CBChrWork& work);
void ParalysisCircle(CBChrWork& work);
void MushroomCircle(CBChrWork& work);

}  // namespace Routine
