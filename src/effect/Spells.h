// Spells and slashes that are one animated picture. The damage is done by the attack script, at its own timing.
#pragma once

class CBChrWork;

namespace Routine {

// A crystal that grows, stands and sinks again.
inline constexpr int ICE_FRAMES[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0};

// Ice and water.
void IceCrystal(CBChrWork& work);
void AbsoluteZero(CBChrWork& work);
void WaterJet(CBChrWork& work);
void WaterBurst(CBChrWork& work);

// Wind and thunder.
void WindGust(CBChrWork& work);
void Lightning(CBChrWork& work);
void ThunderShieldCast(CBChrWork& work);

// Blows.
void SwordSlash(CBChrWork& work);
void CurseSlash(CBChrWork& work);
void LightSlash(CBChrWork& work);
void WoodSpike(CBChrWork& work);
void Punch(CBChrWork& work);

// Greater magic.
void MagicBoardLayer(CBChrWork& work);
void UltimaLayer(CBChrWork& work);
void CurseCarrier(CBChrWork& work);
void ScreenDimmer(CBChrWork& work);

}  // namespace Routine
