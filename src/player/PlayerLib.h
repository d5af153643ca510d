#pragma once

// The player's state in the current save slot, as the field, the scripts, the battle and the menus see it.

#include <string>

#include "player/CUserData.h"

class CBChrWork;

namespace PlayerLib {

// The slot

void SetSaveFileNo(int slot);
// -1: the current slot.
CUserData& GetSaveData(int slot = -1);
bool GetFlag(int flag);
void SetFlag(int flag);
void ResetFlag(int flag);
int GetPrm(int index);
void SetPrm(int index, int value);

// The party

// The record of a place, empty or not.
CPObj_Mons& GetMons(int place);
// A walk over the members, which ends with null. There is one cursor, so walks do not nest.
void StartParty();
CPObj_Mons* NextParty();
// Only those who fight in the running battle and are still standing.
CPObj_Mons* NextPartyAlive();
// Forgets the members' battle works.
void InitEvent();
void ReviveAllMons();
// The member on a battle position, or null.
CPObj_Mons* SearchPosMons(int position);
// The battle position of the member with a stat row, or -1.
int BtlChrToBtlPos(int statRow);
// The stat row of the member on the grid who acts in a scene, or -1.
int GetBattleEventChr();
// The party's power of an ability kind; each holder counts `decay` times as much as the one before.
int GetPartyAbiPower(int kind, double decay = 1);

// Map and position

int GetMap();
int GetPos();
void SetPos(int point);
bool IsWorldMap();
// Moves the heroine: to point `a` of the world map, or to square (a, b) of any other. Fades and music are the caller's.
// `load` resumes a saved game, whose map flags must stay.
void SetMap(int map, int a, int b = 0, int facing = 0, bool load = false);
// A negative coordinate leaves the stored one.
void SetDungeonPos(int x, int y, int facing);
void ResetMapFlag();
void InitMapMaterialCount();
// Numbers the materials of a map: 0, 1, 2...
int GetMapMaterialCount();
// Marks whatever stands under the heroine as visited.
void SetVisitNowPosition();

// Where a fallen party wakes up. `kind` is a GAME::RETPOS_ value; `a` and `b` are as for SetMap.
void SetReturnPosNow(int kind);
void SetReturnPos(int kind, int map, int a, int b = 0);
int GetRetMapNo();
void WarpReturnPos();

// The music to come back to. Battle music is not recorded; -1 records silence.
void SetPrmBGM(int piece);
void RestoreBGM();
void RestoreMapBGM();

// The heroine's field work; null until a town or dungeon has been placed.
CBChrWork* GetFieldPlayer();
int GetXSqu();
int GetYSqu();
int GetVect();

// The field's effects on the whole party

void WalkHeal();
void LavaDamage();
void ThunderDamage();
void WindDamage();
void TogeDamage();

// The stealth (shinobi) and lure (tekiyose) charms; one replaces the other.

void StartShinobi();
void StartTekiyose();
// One step in a dungeon, and one move on the world map.
void CountShinobi();
void CountShinobiW();
bool IsShinobi();
bool IsTekiyose();
// How much nearer each check brings the next encounter.
int GetEncountCount();

// Money and keys

int GetGold();
void AddGold(int amount);
// Takes all or nothing.
bool SubGold(int amount);
int GetCoin();
// Returns the new count.
int AddCoin(int amount);
// `kind` is a GAME::KEY_ value.
bool IsKey(int kind);
bool IsHorn();

// Records

void IncBattleCount();
int GetBattleCount();
void IncLoseCount();
int GetLoseCount();
void IncRockCount();
int GetRockCount();
// Returns the new count.
int IncLotCount();
int GetLotCount();
void IncTweetCount();
void SetTweetItem();
// True once after SetTweetItem.
bool IsTweetItem();
// Enters a beaten monster in the encyclopedia, with its drops if the killer (which may be null) examines.
void AddZukan(const CBChrWork* killer, int statRow);

// In seconds.
int GetPlayTime();
void StartDwarf();
// Seconds since StartDwarf; -1 once the play time has stopped at its maximum.
int GetDwarf();

// Where a continued game resumes

void SetQuickID(int label, int id, int offset);
void ResetQuickID();
bool IsExistQuickID();
int GetQuickLabel();
int GetQuickID();
int GetQuickOffs();
void SetSaveBattle(int number, int background);
int GetSaveBattleNo();
int GetSaveBattleBG();
bool IsEncountBattle();

// The mimic's enemy skills, by the monster's stat row

// Marks the skill as learned.
void SetEnemySkill(int statRow);
// Chooses the skill to use; with 0 the mimic tries to learn.
void UseEnemySkill(int statRow);
int GetEnemySkill();
std::u16string GetEnemySkillName();

}  // namespace PlayerLib
