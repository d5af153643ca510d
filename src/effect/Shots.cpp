/*
 * Launches battle projectiles and gives each its heading. CreateBattleShot reduces a character to
 * a point, CreateBattleShotP works out the muzzle and the aim, and both end in CreateShotAngle,
 * which spawns the shot for its owner. Fire breath pieces take that same last step. A failed spawn
 * comes back as null, so code that goes on to change a shot tests it first.
 */
#include "effect/Shots.h"

#include <algorithm>

#include "actor/CBChrWork.h"
#include "app/DefLib.h"
#include "base/Def.h"
#include "battle/action/Targets.h"
#include "data/Kind.h"
#include "display/CBmpTable.h"
#include "effect/Effect.h"

namespace Action {

CBChrWork* CreateShotAngle(CBChrWork& owner, int kind, double x, double y, int heading) {
    CBChrWork* shot = Effect::Spawn(kind, x, y, &owner);
    if (shot) shot->m_nVect = heading;
    return shot;
}

CBChrWork* CreateBattleShotP(const CBChrWork& launcher, CBChrWork& owner, double targetX, double targetY, int kind,
                             int forward, int dx, int dy) {
    // The owner decides which way is forward, even when something else launches the shot.
    const double x = launcher.m_nXPos + forward * Effect::TowardFoes(owner) + dx;
    const double y = launcher.m_nYPos - DefLib::GetBmpTable().GetImgHeight(launcher.m_nChrH) + dy;
    return CreateShotAngle(owner, kind, x, y, Effect::Heading(x, y, targetX, targetY - AIM_HEIGHT));
}

CBChrWork* CreateBattleShot(const CBChrWork& launcher, CBChrWork& owner, const CBChrWork* target, int kind, int forward,
                            int dx, int dy) {
    if (!target) return nullptr;
    return CreateBattleShotP(launcher, owner, target->m_nXPos, target->m_nYPos, kind, forward, dx, dy);
}

int GetShotVect(const CBChrWork& self, double x, double y, int spread) {
    const CBChrWork* foe = SearchRandomTarget(self);
    const int heading = foe ? Effect::Heading(x, y, foe->m_nXPos, foe->m_nYPos) : Effect::HeadingToFoes(self);
    // Adding 360 before the remainder keeps the result from going negative: heading 5, spread 20
    // and a roll of 0 give 5 - 10 + 360 = 355.
    return (heading + DefLib::Rand(spread) - spread / 2 + 360) % 360;
}

void CreateFireBreath(const CBChrWork& emitter, int heading) {
    CBChrWork* piece =
        CreateShotAngle(*emitter.m_pParent, Kind::BreathPiece, emitter.m_nXPos, emitter.m_nYPos, heading);
    if (!piece) return;
    piece->MoveVect();
    // The picture has a frame for every ten degrees from 55 to 125, and is mirrored for the way left.
    if (heading >= 180) {
        piece->SetFlag(Def::BCHR_FLIPH);
        heading = 360 - heading;
    }
    // Heading 270 has become 90 here and takes frame 3; 125 gives 7 and is held to 6. m_nVect
    // keeps the unmirrored heading.
    piece->m_nChrV = std::clamp((heading - 55) / 10, 0, 6);
}

}  // namespace Action
