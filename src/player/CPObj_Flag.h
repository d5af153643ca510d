#pragma once

// The flags of one slot. Those from GAME::MAX_SAVE_FLAG on are neither saved nor touched by a load.
// A number outside the flag space is ignored and reads false.

#include "base/CFlag2.h"
#include "base/GAME.h"
#include "player/CPObj_Base.h"

class CPObj_Flag : public CPObj_Base {
public:
    void Init();
    bool GetFlag(int n) const;
    // Both return whether the number lies below the unsaved flags.
    bool SetFlag(int n);
    bool ResetFlag(int n);

    void Save(CBaseSave& slot) const override;
    bool Load(CBaseSave& slot) override;

private:
    CFlag2 m_Flag{GAME::MAX_SAVE_FLAG};
    CFlag2 m_NoSaveFlag{GAME::MAX_USE_FLAG - GAME::MAX_SAVE_FLAG};
};
