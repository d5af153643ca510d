// The three save slots: continue one, start afresh on one (after a question, if it holds a game), or go back.
#pragma once

#include <array>

#include "app/CScena_Base.h"
#include "base/Def.h"
#include "base/GAME.h"
#include "screen/CWin_SaveData.h"
#include "screen/CWin_SaveMenu.h"

class CScena_SaveData : public CScena_Base {
public:
    CScena_SaveData() : CScena_Base(Def::SCENA_SAVEDATA) {}

    void Init() override;
    void Frame() override;
    void Release() override;

private:
    enum Mode { MODE_MAIN, MODE_NEW_CHECK };

    void Frame_Main();
    void Frame_NewCheck();
    void Continue(int slot);
    void NewGame(int slot);
    void StartAfresh(int slot);

    Mode m_nMode = MODE_MAIN;
    int m_nFileNo = -1;  // the slot being asked about
    std::array<CWin_SaveData, GAME::SAVEDATA_COUNT> m_awinSave;
    CWin_SaveMenu m_winMenu;
};
