// Projectiles on the battle grid. Headings are whole degrees, 0 up and clockwise. A launch gives null when the pool is
// full.
#pragma once

class CBChrWork;

namespace Action {

inline constexpr int AIM_HEIGHT = 30;  // how far above the feet a shot is aimed

CBChrWork* CreateShotAngle(CBChrWork& owner, int kind, double x, double y, int heading);

// From the top of the launcher's picture, `forward` pixels toward the owner's foes and moved by (dx, dy), aimed a
// little above a point or a character. The launcher is the owner itself or something that shoots for it.
CBChrWork* CreateBattleShotP(const CBChrWork& launcher, CBChrWork& owner, double targetX, double targetY, int kind,
                             int forward, int dx = 0, int dy = 0);
CBChrWork* CreateBattleShot(const CBChrWork& launcher, CBChrWork& owner, const CBChrWork* target, int kind, int forward,
                            int dx = 0, int dy = 0);

// The heading from (x, y) to one of self's foes at random, scattered over `spread` degrees.
int GetShotVect(const CBChrWork& self, double x, double y, int spread);

// One piece of a fire breath, from the emitter and for the emitter's owner.
void CreateFireBreath(const CBChrWork& emitter, int heading);

}  // namespace Action
