// Effects that strike some time after the step that made them. Most keep their target's slot in their first work value.
#pragma once

class CBChrWork;

namespace Routine {

// Sword techniques. No further technique follows their strikes.
void DeathSword(CBChrWork& work);
void StormSword(CBChrWork& work);
void MeteorSword(CBChrWork& work);

// What follows a spell.
void Moonlight(CBChrWork& work);
void Ember(CBChrWork& work);
void ChainLightning(CBChrWork& work);

// Monsters' limits.
void IcePillar(CBChrWork& work);
void PoisonLimit(CBChrWork& work);
void RootCounter(CBChrWork& work);
void CannonBlast(CBChrWork& work);

// What a character's abilities leave behind.
void PoisonExplosion(CBChrWork& work);
void Scythe(CBChrWork& work);

}  // namespace Routine
