// Summoned creatures that fight for their owner.
#pragma once

class CBChrWork;

namespace Routine {

// Starts the doll's giant form. Nothing when the work is no longer that owner's doll.
void GrowCompanion(CBChrWork& companion, const CBChrWork& owner);
void SendAnimaAway(CBChrWork& anima);

void Doll(CBChrWork& work);
void Anima(CBChrWork& work);
void Dragon(CBChrWork& work);
void DragonBreath(CBChrWork& work);
void WindSummon(CBChrWork& work);
void AzarLimit(CBChrWork& work);

}  // namespace Routine
