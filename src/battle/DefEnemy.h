// Random encounters: which formations each place holds, and the countdown of steps to the next battle.
// The countdown is Main::m_nEncount, -1 on a map without random battles.
#pragma once

namespace DefEnemy {

// Restarts the countdown; called on every map change and battle start.
void StartEncount(int map, int point);

// One encounter check: counts a step and returns a battle number, or -1 for no battle.
int Get(int map, int point);

// Counts a step taken onto a field character, which never starts a battle.
void OnChrEncountCount();

// The battle background of the place last looked up.
int GetBG();

}  // namespace DefEnemy
