// The way in to the enemy AI.
#pragma once

namespace EnemyLib {

void Frame();
int GetAttackLine();

}  // namespace EnemyLib
