#pragma once

// When and how the current slot and the settings are written.
//
// A write that fails leaves the stored copy whole, tells the player, and keeps SYS_SAVE_MODIFIED set so that the next
// occasion tries again. Callers need not look: play goes on.

namespace GameLib {

// Saves so that the game resumes on the field. With `backup`, only the backup copy is written.
void Save(bool backup = false);
// Saves if the heroine has moved since the last write.
void SaveModified();
// Saves so that the game resumes in the script at `label`, `offset` words after the quick-save `id`.
void QuickSave(int label, int id, int offset);
// Saves so that the game resumes with this encounter.
void BattleSave(int battleNo, int background);
// The write that follows a battle, in the form that its script asked for.
void BattleQuickSave(bool won, bool noPlainSave = false);
// Saves without losing the quick-save point, if there is one.
void StatusSave();
// Saves unless the game is in a state that it could not resume from.
void DeactivateSave();

// Starts a new game in memory; the store keeps the old one until the first save.
void InitSaveData(int slot);
bool IsExistSaveData(int slot);
// Reads the current slot, from its backup if need be.
bool Load();
// Reads all slots, leaving the last one current.
void LoadAll();

int GetSavePrm(int index);
void SetSavePrm(int index, int value);
int GetEventMode();
void SetEventMode(int mode);

// The settings. Every change is written at once.
void SaveConfig();
bool GetConfigFlag(int mask);
void SetConfigFlag(int mask);
void ResetConfigFlag(int mask);
bool IsWindowAlpha();
bool IsDefaultFont();
bool IsShortcut();
bool IsMacKeyboard();
int GetControl();
void SetControl(int layout);
int GetSysVolume();
void SetSysVolume(int step);

}  // namespace GameLib
