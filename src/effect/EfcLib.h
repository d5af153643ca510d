// Puts effects on the screen. An effect is an ordinary work of the pool, set up from a sprite kind and then left to the
// behaviour routine that the kind names. When the pool has no room a creator makes nothing and returns null.
#pragma once

class CBChrWork;

namespace EfcLib {

inline constexpr int COUNT = 69;  // of GAME::EFC_ numbers

// A battle effect by its GAME::EFC_ number. Most effects end with their owner's attack, and at once without an owner.
CBChrWork* Create(int effect, double x, double y, CBChrWork* owner = nullptr);
// The same on a square of the field map.
CBChrWork* CreateFieldEffect(int effect, int squareX, int squareY);

// Things dropped on a cell of the grid.
void CreateSMeteor(CBChrWork& owner, int kind, int cell, int frame);
void CreateMelon(CBChrWork& owner, int cell);
void CreateFish(CBChrWork& owner, int cell);
void CreateKey(CBChrWork& owner, int cell);
void CreateAzare(CBChrWork& owner, int cell);
void CreateMagicBoard(CBChrWork& owner, int cell);
void CreateFuguLimit(CBChrWork& owner);

// Spells and breaths.
void CreateUltima(CBChrWork& owner, double x, double y);
void CreateWood(CBChrWork& owner, double x, double y);
void CreateBreath(CBChrWork& owner);
CBChrWork* CreateDark(CBChrWork& owner, int row, int kind);
CBChrWork* CreateMimic(CBChrWork& owner, const CBChrWork* target);
CBChrWork* CreateAbsorb(CBChrWork& owner, const CBChrWork* target, int amount);
CBChrWork* CreateLightningRing(const CBChrWork& source, int quarter);

// Particles, which have no owner.
void CreateOnpu(const CBChrWork& singer, const CBChrWork& anchor, int kind, int count, int dy = 0);
CBChrWork* CreateLightDrop(const CBChrWork& anchor);
void CreateLigitningDrop(double x, double y, int count);
CBChrWork* CreateStraightPara(const CBChrWork& anchor, int direction);
void CreateStraightParaL(const CBChrWork& anchor, int direction);
void CreateParaRing(const CBChrWork& anchor);
void CreateParaRingS(const CBChrWork& anchor);
void CreateAttackLight(double x, double y);
void CreateSummonSuika(const CBChrWork& anchor);
void CreateLightWave(double x, double y, int group, int scale);
void CreateTimeClock(double x, double y, int speed, int scale);

// A ball lightning two squares from its emitter on the field; the direction is a GAME::FIELDMOVE_ value.
CBChrWork* CreateBallThunder(const CBChrWork& emitter, int direction);

// The screen transition into a random encounter.
void StartEncount();
void EndEncount();

}  // namespace EfcLib
