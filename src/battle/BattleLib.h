// The battle controller. An event starts a battle, the game scene steps it, and fighters and effects ask it about
// the grid and hand it their hits. Its state lives in Main.
//
// A position is a party cell 0-8, an enemy cell 10-18 (side + row * 3 + column), a reserve place 20-22 or a centre
// place 30-32. A line is a row: 0-2 for the party, 10-12 for the enemies.
#pragma once

#include <array>
#include <span>

class CBattleChr;
class CBChrWork;
class CPObj_Mons;

namespace BattleLib {

// States (BattleLib.cpp).
bool Frame();  // one step; true when a defeat has just ended the running event
void StartMode(int state);
void Release();
void SetPause();
void ResetEndCount();
int GetAlgo();
int GetBattleMode();
int GetCurCount();
int GetAttackCursor();
int GetTutorialPos();
bool IsBattle();       // banner, fight or pause
bool IsBattleStart();  // the fight itself
bool IsBattleFrame();  // the grids are drawn
bool IsBattleRevive();
bool IsBattlePauseOK();
bool IsResult();
bool IsRunaway();
bool IsPause();
bool IsPunchMode();

// Opening and closing (Setup.cpp).
void Start(int mode);
void StartSE();
void PushBGM();
void SetBGM();
void PopBGM();
// With `all` the reserve comes too. A mask, indexed by cell, leaves out the members on its zeros.
void SetDefaultParty(bool all = false, std::span<const int> mask = {});
void SetPlayerParty();
bool IsPlayerPosMons(const CPObj_Mons& member);
void StartSummon();
void StartSummon_Dole(CBChrWork& owner);  // its doll, if it has the ability
void EndBattle();
void UpdateResultParam();
void ClearEffectWork();
int CountSummonWork();  // free enemy slots
void SetLastAttack(int attack);
int GetLastAttack();
void SetLastAttackPos(const CBattleChr& struck);
int GetDefaultXPos(const CBattleChr& attacker);  // where an attack without a target aims
void EntryRevivePos(int pos);
bool IsRevivePos(int pos);

// The grid (Grid.cpp).
struct CursorCell {
    int x;
    int y;
    int pos;
};
std::span<const CursorCell> GetCursorCells();  // the party's cells, and the reserve while arranging
bool IsPlayerPos(int pos);
bool IsLeftPos(int pos);
bool IsReservedPos(int pos);
int GetBattleXPos(int pos);
int GetBattleYPos(int pos);
int GetPlayerCenterX(const CBattleChr& chr);  // of its own side
int GetPlayerCenterY(const CBattleChr& chr);
int GetEnemyCenterX(const CBattleChr& chr);  // of the opposing side
int GetEnemyCenterY(const CBattleChr& chr);
int GetLineYPos(int line);                 // -1 for no line
int GetAttackLine(const CBattleChr& chr);  // 0, 3 or 6
int GetAttackY(const CBattleChr& chr);
int GetBattlePosNo(double x, double y);       // a party position, an enemy line or -1
std::span<const int> GetLineArray(int line);  // front first; empty for no line
CBChrWork* GetFrontLine(int line);
int Pos2Line(int pos);
int Pos2StartLine(int pos);
bool CheckEnemyCounterLine(int line);
CBChrWork* SearchPosChr(int pos);  // the living fighter there, if any
bool IsFullPos(int pos, bool withTarget = false);
bool IsLimitPos(int pos);
int GetWindPos(int pos);
CBChrWork* SearchLimit(const CBChrWork& chr);
CBChrWork* SearchPoison(const CBChrWork& chr);
CBChrWork* SearchPara(const CBChrWork& chr);
bool IsAllCountDown(const CBChrWork& chr);
void StartPlayerCurAnim(int cell);
int GetPlayerCurAnim(int cell);
void FramePlayerCurAnim();

// Formulas (Formulas.cpp).
int CalcDamage(const CBattleChr& attacker, int defence, int power, int ratio);
int CalcConditionFrame(int seconds);
// The party's summed power of an ability; each further holder counts `decay` times the one before.
int GetBattleAbiPower(int kind, double decay = 1, bool withDead = false);

// Combos (Combo.cpp). Hits between StartAttackAll and EndAttackAll count as one.
void InitCombo();
void Frame_Combo();
int GetComboRatio(const CBattleChr& struck);
void AddCombo(int side);
void StartAttackAll();
bool IfAttackAllCombo(int side);
void EndAttackAll();
void ReleaseCombo();

// Running away (Runaway.cpp).
void ControlRunaway();
void Frame_Runaway();
bool CanRunaway();
void SetPersonRunaway();
bool IsRunawaySong();
bool IsSummmonRunaway();

// Rewards (CBattleAcq.cpp).
void AddAcq(CBattleChr& enemy);
int GetAcqExp();
int GetAcqAP();
int GetAcqGold();
std::array<int, 2> GetAcqItem();
int GetGoldRatio();

// Effects (Spawners.cpp). With the pool full they make nothing.
void CreateWhiteExpl(double x, double y, bool big = false);
void CreateInvoke(CBChrWork& caster);
void CreateSongInvoke(CBChrWork& singer);
CBChrWork* CreateMahojin(CBChrWork& caster, int kind);
CBChrWork* CreateKinokoLimit(CBChrWork& caster);
// A variant outside 0-5 leaves picture and blending to the caller.
CBChrWork* CreateFireSmoke(int variant, double x, double y, CBChrWork* parent = nullptr);
void CreateParaSmoke(double x, double y);
void CreatePoisonSmoke(double x, double y);
void CreatePoisonSmokeAll(CBChrWork* parent, double x, double y, int direction, int scale = 200);
void CreatePoisonSpark(double x, double y);
void CreatePoisonExpl(const CBattleChr& chr);
void CreateVeryBad(int kind, double x, double y);
void CreateMoon(CBChrWork& attacker, CBChrWork* target, int power);
void CreateScythe(CBChrWork& attacker);
void CreateEmber(CBChrWork& attacker, CBChrWork* target);
void CreateMararagan(CBChrWork& attacker, CBChrWork* target);
void CreatePoisonLimit(CBChrWork& attacker, CBChrWork* target);
void CreateRootCounter(CBChrWork& attacker, CBChrWork* target);
void CreateDeath(int variant, double x, double y, CBChrWork* parent = nullptr);
void CreateCutter(CBChrWork& attacker, int line, int variant);
void CreateYarn(int variant, double x, double y);

// Figures (Figures.cpp). `owner` is the slot of the fighter they float over; a negative value is a heal.
void CreateDamageNumber(int owner, int value, double x, double y, int ratio, int sort, int mode, bool withRatio);
void CreateFont(int owner, int word, double x, double y, int sort);

}  // namespace BattleLib
