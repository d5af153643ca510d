// Scripts built at run time from a command's operands and the state of the game. A builder decides everything it
// tests at once; the script then plays over the following frames and returns to the one that asked for it. An empty
// Script means that there is nothing to do.
#pragma once

#include <span>

#include "data/EnemyData.h"
#include "data/Script.h"

class CBChrWork;

namespace EventFunc {

using Enemy = EnemyData::Enemy;

// Chests, pots and pickups. Their content is the item, or the gold if the item is GAME::ITEMNO_NONE.
Script CreateTreasure(int background, int flag, int item, int gold);
Script CreateFieldTreasure(int flag, int item, int gold);
Script CreateFieldMatTreasure(int flag);
Script CreateTreasureExpl(const CBChrWork* chest);
Script CreatePurpleTreasure(int background);
Script CreateFieldPot(int flag, int item, int gold);
Script CreateBreakPot(int flag);
Script CreatePotExpl(const CBChrWork* pot);
Script CreatePotMonster(int background, int flag, int saveId);
Script CreateEPotMonster(int background, int flag, std::span<const Enemy> escorts, int saveId);
Script Crystal(int background);  // -1 is the map's own backdrop
Script CreateMaga(int flag, int item);

// Doors, switches and ways through. Works are given by their slots.
Script CreateDoor(int key, int background, int flag);
Script CreateSacred(int background, int flag);
Script SwBlock(int background, int flag);
Script BlSwitch(int switchWork, int blockWork, int flag, int wait);
Script CreateFeena(int switchWork, int targetWork, int flag);
Script CreateGoldBlock(int flag);
Script CreateBreakWall(int wallWork);
Script CreateMirror(int mirrorWork);
Script CreateBgChg(int map, int x, int y, int facing);
Script LookFieldPlayer();
Script CreateTalkStart(int background, int kind);
Script Inn();

// Battles. Winning against a boss sets its flag.
Script CreateDefBattle(int background, int battle);
Script CreateBoss(int background, int flag, std::span<const Enemy> enemies, bool endsEvent, int saveId = -1);

// Puzzles and set pieces. Those that can refuse tell the calling script through GAME::FLAG_ERROR.
Script CreateTreTrap5(const CBChrWork* chest, int solvedFlag, int blockWork, int firstFlag, int pattern);
Script CreateCashBox1(int flag, int code);
Script CreateCashBox2(int item);
Script CreateLiberty(int background, int prerequisiteFlag, int saveId);
Script CreateEvil(int flag);
Script CreateMelon();
Script CreateDwarf();
Script CreateCombo();

// How many grains the dwarf has gathered in so many seconds of play. Draws a random number.
int GetMaterialCount(int seconds);

}  // namespace EventFunc
