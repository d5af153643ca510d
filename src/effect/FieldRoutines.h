// The routines of the traps on field maps, and those that event scripts switch a work to in a cut scene.
#pragma once

class CBChrWork;

namespace Routine {

// Whether the heroine is drawn less than `radius` pixels from a field work.
bool CheckHitFieldPlayer(const CBChrWork& work, int radius);

// Traps and scenery.
void BallEmitter(CBChrWork& work);
void BallLightning(CBChrWork& work);
void Spikes(CBChrWork& work);
void FastSpikes(CBChrWork& work);
void WhirlwindVent(CBChrWork& work);
void Whirlwind(CBChrWork& work);
void FieldFire(CBChrWork& work);
void SteamVent(CBChrWork& work);
void RollingRock(CBChrWork& work);
void FastRollingRock(CBChrWork& work);

// Props that play their frames.
void PropSink(CBChrWork& work);
void PropOpen(CBChrWork& work);
void PropOpenAndFade(CBChrWork& work);
void PropPressed(CBChrWork& work);
void PropSinkSlowly(CBChrWork& work);
void PropOpenQuickly(CBChrWork& work);
void PropFadeOut(CBChrWork& work);
void PropMagicCircle(CBChrWork& work);

// Props that move.
void PropRise(CBChrWork& work);
void PropSlideLeft(CBChrWork& work);
void PropSlideUp(CBChrWork& work);
void PropStepForward(CBChrWork& work);
void PropRollOver(CBChrWork& work);
void PropLift(CBChrWork& work);
void PropFlyAway(CBChrWork& work);

}  // namespace Routine
