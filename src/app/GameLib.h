// The game's shared state for every subsystem: flags, play time, pauses, fades, works, scrolling, icons and saving.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameLibSave.h"
#include "app/GameLibTweet.h"
#include "base/Def.h"

namespace platform {
class Bitmap;
struct DateTime;
}  // namespace platform
namespace ItemTable {
struct Recipe;
}
class CBChrWork;
class CChrWork;
class CCtrlEvent;
class CDrawDisplay;
class CEventInt;
class CMapArrowManage;
class CUserData;

namespace GameLib {

void Init();
CUserData& GetUserData();
std::u16string GetVersion();
bool IsTitle();
void StartScena(int id);
// Null until the game scene exists.
CEventInt* GetEvent();

// The SYS_ bits of Def, and the GFLAG_ bits of GAME
bool GetSysFlag(int bit);
void SetSysFlag(int bit);
void ResetSysFlag(int bit);
bool GetGameFlag(int bit);
void SetGameFlag(int bit);
void ResetGameFlag(int bit);
bool IsPlayGame();

// The frames that the slot has not yet added to its play time
void CountPlayTime();
int GetPlayTime(bool reset = false);
void ResetPlayTime();
// Whether the slot adds them
void StartPlayTime();
void EndPlayTime();

// Pauses
bool AppDeactivate();
void AppActivate();
void WebDeactivate();
void WebActivate();
bool IsPause();
bool IsPauseSound();
bool IsStaffRoll();
void PauseStaffRoll();
void RestartStaffRoll();

// FadeIn covers the screen and FadeOut uncovers it. IsFade asks about the black one.
void FadeIn(int frames);
void FadeOut(int frames);
void WhiteFadeIn(int frames);
void WhiteFadeOut(int frames);
bool IsFade();

// Battle and field works. Slot bounds are inclusive.
CBChrWork* GetBChrWork(int slot);  // null for a number that is no slot
CBChrWork* CreateBChrWork(int range, int kind, double x, double y, int facing = Def::NO_VECT);
CBChrWork& NewBChrWork(int slot, int kind, double x = 0, double y = 0, int facing = 0);
void ClearBChrWork(int first, int last);
void ClearBChrWork_NoMaterial(int first, int last);

// Interface sprites
CChrWork* CreateEfcCChrWork(int part, double x, double y);
CChrWork& CreateCChrWork(int slot, int part, double x, double y);
void DeleteCChrWork(int slot);
void ClearEfcCChrWork();
void ClearCChrWork(int first, int last);

// The heroine
void SetPlayerPos(int x, int y, int facing);
int GetPlayerXSqu();
int GetPlayerYSqu();
CBChrWork& GetPlayerWork();  // in battle
bool IsPlayerDead();
void SetFieldDead(bool crushed);
bool CheckIceFloor();
void ResetAutoMove();
int GetSwapCursor();

// A click is waiting or, in the web mode, a key was pressed. The key is taken; the click is not.
bool KeyWait();
int GetDblClickStartMouseX();
int GetDblClickStartMouseY();

platform::DateTime GetTimeDate();
std::int64_t GetTime();  // seconds since 1970
int GetGameCount();

// The background's brightness in percent. The darkest request holds until it is read.
void SetBGPalette(int percent);
int GetBGPalette();
void SetBG(int background);
int GetBG();

// The map
bool IsLoopField();
bool IsPointField();
bool IsField();
void DrawField();
CMapArrowManage& GetArrow();
void ChangeNextBGM(int map);

// Scrolling
void SetScrollPos(double x, double y);
// False when the edge of the map left the position where it was.
bool AddWallScroll(double dx, double dy);
void SetScrollPosWorldMap(double x, double y);
int GetMapMaxScrollX();
int GetMapMaxScrollY();
void InitCtrlEvent();
void FrameCtrlEvent();
CCtrlEvent* NewCtrlEvent();

// The wall canvas
void SetWallPaper(int picture);
CDrawDisplay& GetScreen();
platform::Bitmap& GetWallScreen();
void SetWallScale(double scale);
double GetWallScale();

// The canvas inside an interface sprite. Flags are the F_ bits of CDrawDisplay; a size of -1 is the default.
void SetImageIcon(CChrWork& sprite, int picture, int frame, int x, int y, int width = -1, int height = -1,
                  int flags = 0);
void ClearIcon(CChrWork& sprite, std::uint32_t color = 0);
void FillRectIcon(CChrWork& sprite, int x, int y, int width, int height, std::uint32_t color);
void WriteImage(CChrWork& sprite, int picture, int frame, double x, double y, int flags = 0);    // screen units
void WriteImageNS(CChrWork& sprite, int picture, int frame, double x, double y, int flags = 0);  // canvas pixels
// Draws who can wear the item and how it compares with what they wear. False when nobody can.
bool DrawEquipFlag(CChrWork& sprite, int item);
void UpdateAllWindow();

// Events, lists and rewards
int GetPosEventNo(int point);
int GetEventNumber();  // what was entered on the keypad
int GetEnemyArrange();
const std::vector<ItemTable::Recipe>& GetCompList();
void SetCompList(std::vector<ItemTable::Recipe> list);
int CalcGetAP(int ap);
void InitMaterialSeed();
// 0 to 99 for the n-th grain of the map, the same throughout one visit.
int GetMaterialRand(int n);

// Debug builds
void SetDebugText(int line, std::u16string_view text);
std::u16string GetDebugText(int line);
bool IsDebugSpeed();
std::u16string GetFPS();
void SetDebTime(int n, int value);
int GetDebTime(int n);

}  // namespace GameLib
