#pragma once

// The player's settings, which belong to the machine and not to a slot.

#include "base/CFlag.h"
#include "player/CBaseSave.h"

class CConfigData : public CBaseSave {
public:
    static constexpr int CFG_SAVE_VER = 1;
    static constexpr int START_VOLUME = 0;
    static constexpr int END_VOLUME = 4;
    static constexpr int DEF_VOLUME = 3;
    static constexpr int CONTROL_COUNT = 3;

    CConfigData();

    void Init();

    int GetVolume() const { return m_nVolume; }
    // Clamps the step, and saves if it changed. Returns whether it did.
    bool SetVolume(int step);
    int GetControl() const { return m_nControl; }
    // Saves.
    void SetControl(int layout);
    // GAME::CFG_ bits. These do not save.
    bool GetFlag(int mask) const { return m_Flag.GetFlag(mask); }
    void SetFlag(int mask) { m_Flag.SetFlag(mask); }
    void ResetFlag(int mask) { m_Flag.ResetFlag(mask); }

    bool SaveCookie();
    // False, changing nothing, without a valid record. A setting out of range takes its default.
    bool LoadCookie();

private:
    int m_nVolume = DEF_VOLUME;
    int m_nControl = 0;
    CFlag m_Flag;
};
