// The screen of a fatal stop. It shows the text given to DefLib::StopError and has no way out.
#pragma once

#include "app/CScena_Base.h"
#include "base/Def.h"
#include "window/CWin_Slip.h"

class CScena_Error : public CScena_Base {
public:
    CScena_Error() : CScena_Base(Def::SCENA_ERROR) {}

    void Init() override;
    void Release() override { m_winError.Close(); }

private:
    CWin_Slip m_winError;
};
