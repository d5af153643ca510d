// Flags, play time, pauses, fades, works, the heroine and the debug texts.
#include "app/GameLib.h"

#include <algorithm>
#include <array>
#include <utility>

#include "actor/CBChrManage.h"
#include "app/CScenaManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/CFPS.h"
#include "base/GAME.h"
#include "base/StrLib.h"
#include "battle/BattleLib.h"
#include "data/EventFlag.h"
#include "data/Pictures.h"
#include "display/CChrManage.h"
#include "display/CFade.h"
#include "field/CScena_MainMenu.h"
#include "field/MapTable.h"
#include "input/CKeyInput.h"
#include "input/MouseLib.h"
#include "platform/Clock.h"
#include "platform/Machine.h"
#include "player/CUserData.h"
#include "player/PlayerLib.h"

namespace GameLib {
namespace {

bool IsWeb() {
    return Def::EXECMODE == Def::EXECMODE_WEB;
}

}  // namespace

void Init() {
    if (Def::DEBUG_MODE) Sys().m_astrDebug.resize(Def::DEBUG_TEXT_COUNT);
}

CUserData& GetUserData() {
    return Sys().GetSaveData();
}

std::u16string GetVersion() {
    constexpr std::array<std::u16string_view, 3> PREFIX = {u"Web:", u"Android:", u"iOS:"};
    if (Def::DEBUG_MODE) return u"Err! Debug";
    return StrLib::Concat(PREFIX.at(Def::EXECMODE), Def::SYSTEM_VERSION);
}

bool IsTitle() {
    return DefLib::GetScenaID() == Def::SCENA_TITLE;
}
void StartScena(int id) {
    Sys().m_Scena->Start(id);
}
CEventInt* GetEvent() {
    return Sys().m_Scena_MainMenu ? &Sys().m_Scena_MainMenu->m_Event : nullptr;
}

bool GetSysFlag(int bit) {
    return Sys().GetFlag(bit);
}
void SetSysFlag(int bit) {
    Sys().SetFlag(bit);
}
void ResetSysFlag(int bit) {
    Sys().ResetFlag(bit);
}
bool GetGameFlag(int bit) {
    return Sys().m_GameFlag.GetFlag(bit);
}
void SetGameFlag(int bit) {
    Sys().m_GameFlag.SetFlag(bit);
}
void ResetGameFlag(int bit) {
    Sys().m_GameFlag.ResetFlag(bit);
}
bool IsPlayGame() {
    return GetSysFlag(Def::SYS_PLAY);
}

void CountPlayTime() {
    Sys().m_nTimeCount = std::min(Sys().m_nTimeCount + 1, GAME::MAX_PLAY_TIME * Def::SYSTEM_FRAME);
}
int GetPlayTime(bool reset) {
    return reset ? std::exchange(Sys().m_nTimeCount, 0) : Sys().m_nTimeCount;
}
void ResetPlayTime() {
    Sys().m_nTimeCount = 0;
}
void StartPlayTime() {
    GetUserData().StartPlayTime();
}
void EndPlayTime() {
    GetUserData().EndPlayTime();
}

bool AppDeactivate() {
    Sys().m_bPause = true;
    GetUserData().PausePlayTime();
    DeactivateSave();
    if (BattleLib::IsBattlePauseOK()) {
        BattleLib::SetPause();
    } else {
        PauseStaffRoll();
    }
    if (!IsWeb()) DefLib::PauseSound();
    return false;
}

// A paused battle stays paused: it waits for the player.
void AppActivate() {
    Sys().m_bPause = false;
    GetUserData().RestartPlayTime();
    DefLib::RestartSound();
    RestartStaffRoll();
}

void WebDeactivate() {
    if (!IsWeb() || !BattleLib::IsBattlePauseOK()) return;
    Sys().m_bPause = true;
    BattleLib::SetPause();
}

void WebActivate() {
    if (IsWeb()) Sys().m_bPause = false;
}

bool IsPause() {
    return Sys().m_bPause;
}
bool IsPauseSound() {
    return !IsWeb() && IsPause();
}
bool IsStaffRoll() {
    return GetEvent() && GetEvent()->IsStaffRoll();
}

void PauseStaffRoll() {
    if (IsStaffRoll()) GetEvent()->PauseStaffRoll();
}

void RestartStaffRoll() {
    if (IsStaffRoll()) GetEvent()->RestartStaffRoll();
}

void FadeIn(int frames) {
    Sys().m_Fade->FadeIn(frames);
}
void FadeOut(int frames) {
    Sys().m_Fade->FadeOut(frames);
}
void WhiteFadeIn(int frames) {
    Sys().m_WFade->FadeIn(frames);
}
void WhiteFadeOut(int frames) {
    Sys().m_WFade->FadeOut(frames);
}
bool IsFade() {
    return Sys().m_Fade->IsFade();
}

CBChrWork* GetBChrWork(int slot) {
    return slot < 0 || slot >= Def::MAX_BCHAR ? nullptr : &Sys().m_BChr->Get(slot);
}

CBChrWork* CreateBChrWork(int range, int kind, double x, double y, int facing) {
    return Sys().m_BChr->CreateWork(range, kind, x, y, facing);
}

CBChrWork& NewBChrWork(int slot, int kind, double x, double y, int facing) {
    return Sys().m_BChr->NewChr(slot, kind, x, y, facing);
}

void ClearBChrWork(int first, int last) {
    Sys().m_BChr->Clear2(first, last);
}

void ClearBChrWork_NoMaterial(int first, int last) {
    for (CBChrWork& work : Sys().m_BChr->Slots(first, last)) {
        if (work.m_nChrH != Img::Grains) work.Delete();
    }
}

CChrWork* CreateEfcCChrWork(int part, double x, double y) {
    return Sys().m_Char->CreateWork(Def::SEARCH_EFC, part, x, y);
}
CChrWork& CreateCChrWork(int slot, int part, double x, double y) {
    return Sys().m_Char->NewChr(slot, part, x, y);
}
void DeleteCChrWork(int slot) {
    Sys().m_Char->ClearWork(slot);
}
void ClearEfcCChrWork() {
    Sys().m_Char->Clear2(Def::SEARCH_EFC);
}
void ClearCChrWork(int first, int last) {
    Sys().m_Char->ClearScope(first, last);
}

void SetPlayerPos(int x, int y, int facing) {
    Main& sys = Sys();
    sys.m_nSavePlayerXSqu = x;
    sys.m_nSavePlayerYSqu = y;
    CBChrWork* heroine = sys.m_pBFieldPlayer;
    if (!heroine) return;
    heroine->m_nFieldXSqu = x;
    heroine->m_nFieldYSqu = y;
    heroine->m_nFieldXDot = heroine->m_nFieldYDot = 0;
    heroine->m_nVect = facing;
}

int GetPlayerXSqu() {
    return Sys().m_pBFieldPlayer ? Sys().m_pBFieldPlayer->GetFieldXSqu() : 0;
}
int GetPlayerYSqu() {
    return Sys().m_pBFieldPlayer ? Sys().m_pBFieldPlayer->GetFieldYSqu() : 0;
}
CBChrWork& GetPlayerWork() {
    return Sys().m_BChr->Get(Def::BCHRNO_PLAYER);
}
bool IsPlayerDead() {
    return GetPlayerWork().IsDead();
}

void SetFieldDead(bool crushed) {
    if (std::exchange(Sys().m_bDeadField, true) || !crushed) return;
    PlayerLib::IncRockCount();
    DefLib::PlaySound(Def::SE_FIELD_DEAD);
}

bool CheckIceFloor() {
    return !IsPointField() && MapTable::IsIce(MapTable::Get(GetPlayerXSqu(), GetPlayerYSqu()));
}
void ResetAutoMove() {
    Sys().m_Scena_MainMenu->EndRouteMove();
}
int GetSwapCursor() {
    return Sys().m_nSwapCursor;
}

bool KeyWait() {
    return MouseLib::IsClick() || (IsWeb() && DefLib::IsKeyDownAll() != CKeyInput::KEYCODE_NONE);
}
int GetDblClickStartMouseX() {
    return Sys().GetDblClickStartMouseX();
}
int GetDblClickStartMouseY() {
    return Sys().GetDblClickStartMouseY();
}

platform::DateTime GetTimeDate() {
    return Sys().m_Machine.clock.LocalTime();
}
std::int64_t GetTime() {
    return Sys().m_Machine.clock.Now() / 1000;
}
int GetGameCount() {
    return Sys().m_nGameCount;
}

void SetBGPalette(int percent) {
    Sys().m_nBGPalette = std::min(Sys().m_nBGPalette, percent);
}
int GetBGPalette() {
    return std::exchange(Sys().m_nBGPalette, 100);
}
void SetBG(int background) {
    Sys().m_nBGNo = background;
}
int GetBG() {
    return Sys().m_nBGNo;
}

void SetDebugText(int line, std::u16string_view text) {
    if (line >= 0 && line < std::ssize(Sys().m_astrDebug)) Sys().m_astrDebug[line] = text;
}

std::u16string GetDebugText(int line) {
    return line >= 0 && line < std::ssize(Sys().m_astrDebug) ? Sys().m_astrDebug[line] : u"";
}

bool IsDebugSpeed() {
    return PlayerLib::GetFlag(EventFlag::DEB_SPEED);
}
std::u16string GetFPS() {
    return Sys().m_FPS->Get();
}
void SetDebTime(int n, int value) {
    Sys().m_anDebTime.at(n) = value;
}
int GetDebTime(int n) {
    return Sys().m_anDebTime.at(n);
}

}  // namespace GameLib
