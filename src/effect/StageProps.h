// Props that event scripts place in staged scenes. They have no owner.
#pragma once

class CBChrWork;

namespace Routine {

void ChestOpening(CBChrWork& work);
void ChestOpen(CBChrWork& work);
void ThrownGlasses(CBChrWork& work);
void ShardArch(CBChrWork& work);
void Jumper(CBChrWork& work);
void EventFireSpell(CBChrWork& work);
void BurningProp(CBChrWork& work);

}  // namespace Routine
