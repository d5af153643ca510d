/*
 * Registers the one system object that Sys() returns and passes key, activation, save and settings
 * calls on to the parts it owns. InitSystem has to run before key events or GetRandTable, and
 * NewCookie before a save slot is used. The settings calls likewise need m_Config to be set.
 */
#include "app/CBaseSystem.h"

#include <numeric>

#include "app/CBinTable.h"
#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "display/CBmpTable.h"
#include "display/CChrManage.h"
#include "input/CKeyInput.h"
#include "platform/Machine.h"
#include "player/CConfigData.h"
#include "player/CUserData.h"
#include "sound/CSoundList.h"

namespace {

// Kept by the base, which is built first and destroyed last, so that every member of Main can rely on Sys().
CBaseSystem* g_pSystem = nullptr;

// A Mac's underscore key reports a character but no key code.
int TranslateKey(int keyCode, int charCode) {
    return keyCode == 0 && charCode == '_' && GameLib::IsMacKeyboard() ? KeyCodes::KEYCODE_YEN_MAC : keyCode;
}

}  // namespace

Main& Sys() {
    // The cast holds only if the registered base is part of a Main. Outside the base's lifetime
    // the pointer is null, so Sys() must not be called then.
    return static_cast<Main&>(*g_pSystem);
}

CBaseSystem::CBaseSystem() {
    g_pSystem = this;
}

CBaseSystem::~CBaseSystem() {
    // The test keeps a later object's registration when an earlier one is destroyed.
    if (g_pSystem == this) g_pSystem = nullptr;
}

void CBaseSystem::InitSystem() {
    InitRand100();
    m_Sound = std::make_unique<CSoundList>();
    m_Sound->Create(Sys().m_Machine.mixer, Def::MAX_SE_LIST);
    m_Key = std::make_unique<CKeyInput>();
    for (const int code : {KEYCODE_SPACE, KEYCODE_ENTER, KEYCODE_ESC, KEYCODE_DELETE, KEYCODE_UP, KEYCODE_LEFT,
                           KEYCODE_RIGHT, KEYCODE_DOWN, KEYCODE_CTRL}) {
        m_Key->Add(code);
    }
}

void CBaseSystem::InitRand100() {
    m_aRandT.resize(RND_TABLE_SIZE);
    // Each value from 0 to 999 goes in once, so 1000 draws in a row give every value exactly once,
    // and the same order then repeats.
    std::iota(m_aRandT.begin(), m_aRandT.end(), 0);
    DefLib::ShuffleArray(m_aRandT);
    m_nRandTPtr = 0;
}

int CBaseSystem::GetRandTable() {
    // Advances before reading, so the first draw after a shuffle is entry 1 and entry 0 ends the
    // lap.
    m_nRandTPtr = (m_nRandTPtr + 1) % RND_TABLE_SIZE;
    return m_aRandT[m_nRandTPtr];
}

void CBaseSystem::KeyDown(int keyCode, int charCode) {
    m_Key->KeyDown(TranslateKey(keyCode, charCode));
}

void CBaseSystem::KeyUp(int keyCode, int charCode) {
    m_Key->KeyUp(TranslateKey(keyCode, charCode));
}

void CBaseSystem::ClearKeyBuffer() {
    // Deactivate can call this before InitSystem has made the key input.
    if (m_Key) m_Key->Clear();
}

void CBaseSystem::Activate() {
    GameLib::WebActivate();
}

void CBaseSystem::Deactivate() {
    SetFlag(Def::SYS_DEACTIVATE);
    ClearKeyBuffer();  // their releases will go to another window
    GameLib::WebDeactivate();
}

void CBaseSystem::AppActivate() {
    ResetFlag(Def::SYS_APPDEACTIVATE);
    GameLib::AppActivate();
}

bool CBaseSystem::AppDeactivate() {
    SetFlag(Def::SYS_APPDEACTIVATE);
    return GameLib::AppDeactivate();
}

CUserData& CBaseSystem::GetSaveData(int slot) {
    // A slot out of range throws from at(), but one that NewCookie has not filled is a null
    // pointer and must not be asked for.
    return *m_aUser.at(slot == -1 ? m_nSaveFileNo : slot);
}

void CBaseSystem::NewCookie() {
    // The header writes the array's size as a plain number; this stops the build if the two ever
    // differ.
    static_assert(std::tuple_size_v<decltype(m_aUser)> == GAME::SAVEDATA_COUNT);
    for (int slot = 0; slot < GAME::SAVEDATA_COUNT; ++slot) {
        m_aUser[slot] = std::make_unique<CUserData>();
        m_aUser[slot]->SetFileNo(slot);
    }
}

bool CBaseSystem::SaveCookie(bool backup) {
    return GetSaveData().SaveCookie(backup);
}

bool CBaseSystem::LoadCookie(int slot) {
    if (slot != -1) m_nSaveFileNo = slot;
    // The backup is read only if the main copy fails. The slot stays current even when both fail.
    return GetSaveData().LoadCookie() || GetSaveData().LoadCookie(true);
}

bool CBaseSystem::IsExistCookie() {
    return GetSaveData().IsExistSaveData();
}

void CBaseSystem::SaveConfig() {
    m_Config->SaveCookie();
}

bool CBaseSystem::LoadConfig() {
    return m_Config->LoadCookie();
}

int CBaseSystem::GetVolume() const {
    return m_Config->GetVolume();
}

void CBaseSystem::SetVolume(int step) {
    m_Config->SetVolume(step);
}
