// Figures, status words and the one-shot flashes that mark what has happened to a character.
#pragma once

class CBChrWork;

namespace Routine {

void Figure(CBChrWork& work);
void StatusWord(CBChrWork& work);
void WhiteExplosion(CBChrWork& work);
void InvokeRing(CBChrWork& work);
void Flash(CBChrWork& work);
void HitFlash(CBChrWork& work);
void Blast(CBChrWork& work);
void FearBurst(CBChrWork& work);
void ReviveLight(CBChrWork& work);
void Vanish(CBChrWork& work);

}  // namespace Routine
