// The routines of the traps on field maps, and those that event scripts switch a work to in a cut scene.
#pragma once

class CBChrWork;

namespace Routine {

// Whether the heroine is drawn less than `radius` pixels from a field work.
bool CheckHitFieldPlayer(const CBChrWork& work, int radius);

// Traps and scenery.
void BallLightningEmitter(CBChrWork& work);
void BallLightning(CBChrWork& work);
void SpikeTrap(CBChrWork& work);
void FastSpikeTrap(CBChrWork& work);
void WhirlwindVent(CBChrWork& work);
void Whirlwind(CBChrWork& work);
void FieldFire(CBChrWork& work);
void SteamVent(CBChrWork& work);
void RollingRock(CBChrWork& work);
void FastRollingRock(CBChrWork& work);

// Props that play their frames.
void PlayNineFrames(CBChrWork& work);
void PlayFourFrames(CBChrWork& work);
void PlayAndFade(CBChrWork& work);
void ShowSecondFrame(CBChrWork& work);
void PlayNineFramesSlowly(CBChrWork& work);
void PlayFiveFrames(CBChrWork& work);
void FadeAway(CBChrWork& work);
void PassingCircle(CBChrWork& work);

// Props that move.
void RiseAway(CBChrWork& work);
void SlideLeft(CBChrWork& work);
void SlideUp(CBChrWork& work);
void SlideAhead(CBChrWork& work);
void RunOver(CBChrWork& work);
void LiftUp(CBChrWork& work);
void FlyOff(CBChrWork& work);

}  // namespace Routine
