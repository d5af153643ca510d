/*
 * Keeps one state per registered key, which a press, a reader and the release move on in turn.
 */
#include "input/CKeyInput.h"

#include <algorithm>

#include "app/DefLib.h"

void CKeyInput::Add(int code) {
    if (!Find(code)) m_aKey.push_back({code});
}

void CKeyInput::KeyDown(int code) {
    // Only a released key can become newly pressed, so the repeated KeyDown of a held key doesn't
    // act again.
    if (Key* key = Find(code); key && key->state == CON_NONE) key->state = CON_DOWN;
}

bool CKeyInput::IsDown(int code) {
    const Key* key = Find(code);
    if (!key || key->state != CON_DOWN) return false;
    DefLib::SetLastCtrl_Key();
    return true;
}

bool CKeyInput::IsDowned(int code) {
    const Key* key = Find(code);
    // CON_USED fails both tests, so after AllUsed a key reads as up although it is still held.
    if (!key || (key->state != CON_DOWN && key->state != CON_DOWNED)) return false;
    DefLib::SetLastCtrl_Key();
    return true;
}

int CKeyInput::IsKeyDownAll() {
    for (Key& key : m_aKey) {
        if (!IsDown(key.code)) continue;
        key.state = CON_DOWNED;
        return key.code;
    }
    return KEYCODE_NONE;
}

void CKeyInput::Used(int code) {
    if (Key* key = Find(code)) key->state = CON_DOWNED;
}

void CKeyInput::AllUsed() {
    for (Key& key : m_aKey) {
        if (key.state != CON_NONE) key.state = CON_USED;
    }
}

void CKeyInput::ClearKey(int code) {
    if (Key* key = Find(code)) key->state = CON_NONE;
}

void CKeyInput::Clear() {
    for (Key& key : m_aKey) key.state = CON_NONE;
}

// The pointer leads into the vector, so it must not be kept across an Add, which may move the
// keys.
CKeyInput::Key* CKeyInput::Find(int code) {
    const auto found = std::ranges::find(m_aKey, code, &Key::code);
    return found == m_aKey.end() ? nullptr : &*found;
}
