// Keys, the pointer's press flags, and the system flags that go with them.
#include "app/DefLib.h"
#include "app/Main.h"
#include "input/CKeyInput.h"

namespace DefLib {
namespace {

// Marks the key as used only when it was down. Since asking uses up the press, a caller that needs
// the answer twice has to keep it.
bool TakeKey(int code) {
    if (!IsKeyDown(code)) return false;
    SetKeyUsed(code);
    return true;
}

}  // namespace

bool IsKeyDown(int code) {
    return Sys().m_Key->IsDown(code);
}

bool IsKeyDowned(int code) {
    return Sys().m_Key->IsDowned(code);
}

// Gives a key code, not a yes or no; GameLib::KeyWait compares it with KEYCODE_NONE to learn
// whether there was a key.
int IsKeyDownAll() {
    return Sys().m_Key->IsKeyDownAll();
}

void SetKeyUsed(int code) {
    Sys().m_Key->Used(code);
}

void KeyClear() {
    Sys().m_Key->Clear();
}

void KeyAllUsed() {
    Sys().m_Key->AllUsed();
}

bool IsEnter() {
    return TakeKey(KeyCodes::KEYCODE_ENTER);
}

bool IsSpace() {
    return TakeKey(KeyCodes::KEYCODE_SPACE);
}

// The arrow key and its letter count alike. Unlike IsEnter and IsSpace, the four direction checks
// do not mark the key as used, so several callers can ask, and two directions can hold at once for
// a diagonal.
bool CheckKeyboardUp() {
    return IsKeyDowned(KeyCodes::KEYCODE_UP) || IsKeyDowned(KeyCodes::KEYCODE_W);
}

bool CheckKeyboardRight() {
    return IsKeyDowned(KeyCodes::KEYCODE_RIGHT) || IsKeyDowned(KeyCodes::KEYCODE_D);
}

bool CheckKeyboardLeft() {
    return IsKeyDowned(KeyCodes::KEYCODE_LEFT) || IsKeyDowned(KeyCodes::KEYCODE_A);
}

bool CheckKeyboardDown() {
    return IsKeyDowned(KeyCodes::KEYCODE_DOWN) || IsKeyDowned(KeyCodes::KEYCODE_S);
}

bool IsMouseDown() {
    return Sys().IsMouseDown();
}

bool IsMouseDowned() {
    return Sys().IsMouseDowned();
}

bool IsMouseUp() {
    return Sys().IsMouseUp();
}

void UseMouseButton() {
    Sys().UseMouseButton();
}

void ResetMouseButton() {
    Sys().ResetMouseButton();
}

bool IsMouseDblClick() {
    return Sys().IsMouseDblClick();
}

bool IsMouseOutSide() {
    return Sys().m_bMouseOutSide;
}

// Reads the same bits of Main as GameLib::GetSysFlag, so a change made through either namespace
// shows in both.
bool GetFlag(int bit) {
    return Sys().GetFlag(bit);
}

void SetFlag(int bit) {
    Sys().SetFlag(bit);
}

void ResetFlag(int bit) {
    Sys().ResetFlag(bit);
}

// One bit stands for both devices: set means the keyboard, clear means the mouse. With the bit
// never set, the mouse counts as the last control.
void SetLastCtrl_Key() {
    SetFlag(Def::SYS_LAST_KEYBOARD);
}

void SetLastCtrl_Mouse() {
    ResetFlag(Def::SYS_LAST_KEYBOARD);
}

bool IsLastCtrl_Key() {
    return GetFlag(Def::SYS_LAST_KEYBOARD);
}

// Asking leaves the bit set; it has to be cleared with ResetDeactivate, or the same event is seen
// again.
bool IsDeactivate() {
    return GetFlag(Def::SYS_DEACTIVATE);
}

void ResetDeactivate() {
    ResetFlag(Def::SYS_DEACTIVATE);
}

}  // namespace DefLib
