// Scenes that hold their ids but that nothing starts. The ending credits run inside the game scene.
#pragma once

#include "app/CScena_Base.h"
#include "app/Main.h"
#include "display/CFade.h"

class CScena_SubFrame : public CScena_Base {
public:
    CScena_SubFrame() : CScena_Base(Def::SCENA_SUBFRAME) {}
};

class CScena_Init : public CScena_Base {
public:
    CScena_Init() : CScena_Base(Def::SCENA_INIT) {}

    void Frame() override { Start(Def::SCENA_TITLE); }
};

class CScena_StaffRoll : public CScena_Base {
public:
    CScena_StaffRoll() : CScena_Base(Def::SCENA_STAFFROLL) {}

    void Init() override {
        Sys().ResetMouseButton();
        Sys().ClearKeyBuffer();
    }
    void Release() override {
        Sys().ClearChrWork();
        Sys().m_Fade->None();
    }
};
