// Adds the pointer manager and the zoom gesture to the system base.
#pragma once

#include "app/CBaseSystem.h"
#include "input/CMouseManage.h"

class CMobileSystem : public CBaseSystem {
public:
    void GestureEvent(double scaleX, double scaleY, double offsetX, double offsetY) {
        m_Mouse->SetGestureZoom(scaleX, scaleY, offsetX, offsetY);
    }

    std::unique_ptr<CMouseManage> m_Mouse = std::make_unique<CMouseManage>();
};
