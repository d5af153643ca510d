// The title. Start leads to the save slots; the credits open as a window over it.
#pragma once

#include "app/CScena_Base.h"
#include "app/CTitle.h"
#include "screen/CWin_Credit.h"

class CScena_Title : public CScena_Base {
public:
    CScena_Title() : CScena_Base(Def::SCENA_TITLE) {}

    void Init() override;
    void Frame() override;
    void Release() override;

private:
    enum Mode { MODE_TITLE, MODE_CREDIT, MODE_FADE };

    void StartMode(Mode mode);
    void Frame_Title();
    void OpenCredit();

    Mode m_nMode = MODE_TITLE;
    CTitle m_Title;
    CWin_Credit m_winCredit;
};
