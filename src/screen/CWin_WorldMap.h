// The map of the whole world, with its towns and dungeons and the heroine's place. On the world map it also frames
// what the field shows, and moves that view: by dragging, or by a tap when zoomed in, where a drag pans the picture.
#pragma once

#include "base/CVector2.h"
#include "window/CWin_Base.h"

class CWin_WorldMap : public CWin_Base {
public:
    enum Button { BTN_CLOSE, BTN_MAP, BTN_AREA, BTN_AREAS, BTN_ZOOM, BTN_COUNT };

    void OpenWindow();

    void Frame() override;
    void Close() override;

private:
    enum ActMode { MODE_NORMAL, MODE_ZOOM };

    void StartMode(ActMode mode);
    void Mode_Normal();
    void Mode_Zoom();
    void SetZoomScroll(double x, double y);
    CVector2 ToMapArea(double x, double y) const;
    bool IsPointerOverMap() const;
    void DrawWorldMap();

    ActMode m_nActMode = MODE_NORMAL;
    int m_nDrawCount = 0;
    CVector2 m_Scroll;       // in zoomed pixels
    bool m_bScroll = false;  // a drag is running
    CVector2 m_DragStart;
    CVector2 m_ScrollBase;
};
