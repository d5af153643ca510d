// Scenes, flags, fades, the clock, the background and the debug texts.
#include "app/GameLib.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/CScenaManage.h"
#include "app/DefLib.h"
#include "app/Main.h"
#include "base/CFPS.h"
#include "base/StrLib.h"
#include "data/EventFlag.h"
#include "display/CFade.h"
#include "field/CScena_MainMenu.h"
#include "input/CKeyInput.h"
#include "input/MouseLib.h"
#include "platform/Clock.h"
#include "platform/Machine.h"
#include "player/PlayerLib.h"

namespace GameLib {

// Outside debug builds the list is not sized here; while it is empty, the range checks in
// SetDebugText and GetDebugText turn every line away.
void Init() {
    if (Def::DEBUG_MODE) Sys().m_astrDebug.resize(Def::DEBUG_TEXT_COUNT);
}

CUserData& GetUserData() {
    return Sys().GetSaveData();
}

// The prefixes are indexed by execution mode, so their order has to match the EXECMODE numbers;
// at() throws for a mode beyond them.
std::u16string GetVersion() {
    constexpr std::array<std::u16string_view, 3> PREFIX = {u"Web:", u"Android:", u"iOS:"};
    if (Def::DEBUG_MODE) return u"Err! Debug";
    return StrLib::Concat(PREFIX.at(Def::EXECMODE), Def::SYSTEM_VERSION);
}

bool IsTitle() {
    return DefLib::GetScenaID() == Def::SCENA_TITLE;
}

// The running scene is released during this call, so code that belongs to it must not use its own
// members afterwards.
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

// These bits live in a flag set of their own: the same number means something else here than in
// GetSysFlag.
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

// The click is tested first, so when there is one the keys are not asked and no key is taken.
bool KeyWait() {
    return MouseLib::IsClick() || (Def::IsWeb() && DefLib::IsKeyDownAll() != CKeyInput::KEYCODE_NONE);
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

// The clock counts in milliseconds.
std::int64_t GetTime() {
    return Sys().m_Machine.clock.Now() / 1000;
}

int GetGameCount() {
    return Sys().m_nGameCount;
}

// After requests for 60, 40 and 80 the value is 40. Requests above 100 change nothing, because the
// value starts again from 100 after each read.
void SetBGPalette(int percent) {
    Sys().m_nBGPalette = std::min(Sys().m_nBGPalette, percent);
}

// Reading resets the value to 100, so there can be only one reader for each round of requests; a
// second would get full brightness.
int GetBGPalette() {
    return std::exchange(Sys().m_nBGPalette, 100);
}

void SetBG(int background) {
    Sys().m_nBGNo = background;
}

int GetBG() {
    return Sys().m_nBGNo;
}

// A line out of range is dropped silently. std::ssize gives a signed count, so the comparison with
// an int stays signed.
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

// Unlike the debug texts, an index out of range throws here, in GetDebTime as well.
void SetDebTime(int n, int value) {
    Sys().m_anDebTime.at(n) = value;
}

int GetDebTime(int n) {
    return Sys().m_anDebTime.at(n);
}

}  // namespace GameLib
