/*
 * Writes the current slot so that play can go on from the field, from a place in a script or from
 * a battle. Save, QuickSave and BattleSave each record the heroine's square, set or clear both the
 * battle and the quick-save point, and then call WriteSlot. Clearing matters as much as setting,
 * since the slot would otherwise keep an older resume point beside the new one. The other save
 * functions choose between Save and QuickSave. The settings live apart from the slot, in m_Config.
 */
#include "app/GameLibSave.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "base/StrLib.h"
#include "data/QSaveTable.h"
#include "field/CScena_MainMenu.h"
#include "player/CConfigData.h"
#include "player/PlayerLib.h"
#include "sound/CSoundList.h"

namespace GameLib {
namespace {

// Marks a battle-end request that was not made; it must match the -1 that Main.h gives those
// members at the start.
constexpr int UNSET = -1;

void RecordSquare(int x, int y) {
    // Without a field player there is no facing to read, so the square already in the slot is
    // kept.
    if (PlayerLib::GetFieldPlayer()) PlayerLib::SetDungeonPos(x, y, PlayerLib::GetVect());
}

void WriteSlot(bool backup = false) {
    if (Sys().SaveCookie(backup)) {
        ResetSysFlag(Def::SYS_SAVE_MODIFIED);
    } else {
        // The flag is set here and not just left alone, so that a failed write is tried again by
        // SaveModified even if nothing had been marked before.
        SetSysFlag(Def::SYS_SAVE_MODIFIED);
    }
}

}  // namespace

void Save(bool backup) {
    // The square of her last whole step: the one she is walking onto has not had its events yet.
    RecordSquare(Sys().m_nSavePlayerXSqu, Sys().m_nSavePlayerYSqu);
    PlayerLib::SetSaveBattle(0, 0);
    PlayerLib::ResetQuickID();
    WriteSlot(backup);
}

void SaveModified() {
    if (GetSysFlag(Def::SYS_SAVE_MODIFIED)) Save();
}

void QuickSave(int label, int id, int offset) {
    // An id below QS_ is reported and nothing is changed or written, so the slot keeps its former
    // resume point.
    if (id < QSaveTable::QS_) {
        DefLib::StopError(StrLib::Concat(u"Quick Save:", StrLib::Number(label), u',', StrLib::Number(id)));
        return;
    }
    RecordSquare(PlayerLib::GetXSqu(), PlayerLib::GetYSqu());
    PlayerLib::SetSaveBattle(0, 0);
    PlayerLib::SetQuickID(label, id, offset);
    if (Def::DEBUG_MODE) DefLib::SetError(u"QSave:" + StrLib::Number(id));
    WriteSlot();
}

void BattleSave(int battleNo, int background) {
    RecordSquare(PlayerLib::GetXSqu(), PlayerLib::GetYSqu());
    PlayerLib::SetSaveBattle(battleNo, background);
    PlayerLib::ResetQuickID();
    WriteSlot();
}

void BattleQuickSave(bool won, bool noPlainSave) {
    Main& sys = Sys();
    // The flag is set before any of the saves below, so that the written slot includes it, and the
    // request is then cleared so that it is used once.
    if (won && sys.m_nBtlEndFlag != UNSET) {
        PlayerLib::SetFlag(sys.m_nBtlEndFlag);
        sys.m_nBtlEndFlag = UNSET;
    }

    const CEventInt* event = GetEvent();
    // The first case that fits wins: the script's quick save, then an encounter event, then the
    // plain save.
    if (won && sys.m_nBtlEndQSaveID != UNSET) {
        QuickSave(sys.m_nBtlEndQSaveLabel, sys.m_nBtlEndQSaveID, sys.m_nBtlEndQSaveOffs);
        sys.m_nBtlEndQSaveLabel = sys.m_nBtlEndQSaveID = sys.m_nBtlEndQSaveOffs = UNSET;
    } else if (event && event->IsEncountEvent()) {
        Save();
    } else if (!noPlainSave && PlayerLib::GetFlag(GAME::FLAG_NO_EVENT)) {
        // Reset before saving, or the slot would be written with the flag still set.
        PlayerLib::ResetFlag(GAME::FLAG_NO_EVENT);
        Save();
    }
}

void StatusSave() {
    const int label = PlayerLib::GetQuickLabel();
    const int id = PlayerLib::GetQuickID();
    if (label <= 0 || id <= 0) {
        Save();
    } else {
        QuickSave(label, id, PlayerLib::GetQuickOffs());
    }
}

void DeactivateSave() {
    const CEventInt* event = GetEvent();
    // Save clears the quick-save point, so it is not used while a script is executing.
    if (!IsPlayGame() || !event || event->IsExecute()) return;
    // With everyone in the reserve, the next battle would have no party.
    if (Sys().m_Scena_MainMenu->IsModeArrange() && CScena_MainMenu::CountInBattle() == 0) return;
    Save();
}

void InitSaveData(int slot) {
    PlayerLib::GetSaveData(slot).Init();
}

bool IsExistSaveData(int slot) {
    return PlayerLib::GetSaveData(slot).IsExistSaveData();
}

bool Load() {
    return Sys().LoadCookie();
}

void LoadAll() {
    for (int slot = 0; slot < GAME::SAVEDATA_COUNT; ++slot) Sys().LoadCookie(slot);
}

int GetSavePrm(int index) {
    return PlayerLib::GetPrm(index);
}

void SetSavePrm(int index, int value) {
    PlayerLib::SetPrm(index, value);
}

int GetEventMode() {
    return GetSavePrm(GAME::SAVEPRM_EVMODE);
}

void SetEventMode(int mode) {
    SetSavePrm(GAME::SAVEPRM_EVMODE, mode);
}

void SaveConfig() {
    Sys().SaveConfig();
}

bool GetConfigFlag(int mask) {
    // Before Init has made m_Config, each setting reads as off.
    return Sys().m_Config && Sys().m_Config->GetFlag(mask);
}

void SetConfigFlag(int mask) {
    Sys().m_Config->SetFlag(mask);
    SaveConfig();
}

void ResetConfigFlag(int mask) {
    Sys().m_Config->ResetFlag(mask);
    SaveConfig();
}

bool IsWindowAlpha() {
    return GetConfigFlag(GAME::CFG_WINDOW_ALPHA);
}

bool IsDefaultFont() {
    return GetConfigFlag(GAME::CFG_DEFAULT_FONT);
}

bool IsShortcut() {
    return GetConfigFlag(GAME::CFG_SHORTCUT);
}

bool IsMacKeyboard() {
    return GetConfigFlag(GAME::CFG_MAC_KEY);
}

int GetControl() {
    return Sys().m_Config->GetControl();
}

void SetControl(int layout) {
    Sys().m_Config->SetControl(layout);
}

int GetSysVolume() {
    return Sys().GetVolume();
}

void SetSysVolume(int step) {
    Sys().SetVolume(step);
    Sys().m_Sound->UpdateVolume();
    SaveConfig();
}

}  // namespace GameLib
