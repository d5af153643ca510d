// The system's services for every subsystem: random numbers, sound, keys, press flags, the screen design, asset
// names, the browser and the fatal stop. The pure value functions of this namespace are in base/Values.h.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/Values.h"

namespace platform {
class Node;
}
class CBmpTable;

namespace DefLib {

// 0 to n - 1: from the shuffled table for n below 1000, else from the machine. n of 0 or less gives 0 without a draw.
int Rand(int n);
int Rand100();
int Rand1000();
// A weighted choice from value, weight, value, weight, ... The first value when all weights are 0.
int GetRandTable(std::span<const int> pairs);
// A chance of p in 100. It costs 800 draws.
bool Percent(int p);

template <class Array>
void ShuffleArray(Array& array) {
    const int length = static_cast<int>(std::size(array));
    for (int pass = 0; pass < 2 * length; ++pass) {
        const int i = Rand(length);
        const int j = Rand(length);
        if (i != j) std::swap(array[i], array[j]);
    }
}

// Returns a play id, or -1 when the sound was refused.
int PlaySound(int sound);
void StopSoundID(int id);
// These three also record the piece in the slot.
void PlayBGM(int piece);
void StopBGM();
void FadeBGM(int next = -1);
// Fades to silence, while the slot keeps the field's piece.
void FadeBattleBGM();
int GetBGM();
void PauseSound();
void RestartSound();

// Keys; see CKeyInput.
bool IsKeyDown(int code);
bool IsKeyDowned(int code);
int IsKeyDownAll();
void SetKeyUsed(int code);
void KeyClear();
void KeyAllUsed();
// These two take the press.
bool IsEnter();
bool IsSpace();
bool CheckKeyboardUp();
bool CheckKeyboardRight();
bool CheckKeyboardLeft();
bool CheckKeyboardDown();

// Press flags; see CBaseSystem.
bool IsMouseDown();
bool IsMouseDowned();
bool IsMouseUp();
void UseMouseButton();
void ResetMouseButton();
bool IsMouseDblClick();
bool IsMouseOutSide();

// The SYS_ bits of Def
bool GetFlag(int bit);
void SetFlag(int bit);
void ResetFlag(int bit);
void SetLastCtrl_Key();
void SetLastCtrl_Mouse();
bool IsLastCtrl_Key();
bool IsDeactivate();
void ResetDeactivate();

// The game works in control coordinates; on the stage everything stands lower by the design's top padding.
int GetTopPadding();
double ConvDisplayYPos(double y);
double ConvControlYPos(double y);
double GetLiquid_AdvertiseY();
int GetLiquid_MessageY();
int GetScrollBarWidth();
int GetAdScale();

// Asset names
std::string GetSymbolID(int n);
std::string GetGifFileName(int n);
std::string CreateMovieName(std::string_view prefix, int n);
std::u16string GetFont(bool debug = false);

// Only http and https addresses are opened.
void JumpURL(std::string_view address);
void JumpURL(std::u16string_view address);
void SendTwitter(std::u16string_view text);

platform::Node& GetStage();
CBmpTable& GetBmpTable();
int GetScenaID();
std::span<const std::uint8_t> GetBinData(int n);
std::u16string GetTextData(int n);

// Starts the error scene, which has no way out, and returns: the running scene has been released by then.
void StopError(std::u16string_view text);
// These only keep a text for the debug display, and only in a debug build.
void SetError(std::u16string_view text);
void DebugMessage(std::u16string_view text);
void DebugRotateMessage(std::u16string_view text);

}  // namespace DefLib
