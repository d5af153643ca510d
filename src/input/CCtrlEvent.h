// One gliding motion of the view: a scroll or a zoom whose strength decays every frame until it fades out.
#pragma once

class CCtrlEvent {
public:
    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_MOVE = 1;
    static constexpr int MODE_ZOOMIN = 2;
    static constexpr int MODE_ZOOMOUT = 3;

    static constexpr double MAX_ZOOM_IN = 1;
    static constexpr double MAX_ZOOM_OUT = 0.5;

    void Create_Move(int degrees, double power) { *this = {MODE_MOVE, degrees, 0, 0, power}; }
    void Create_ZoomIn(double x, double y, double power) { *this = {MODE_ZOOMIN, 0, x, y, power}; }
    void Create_ZoomOut(double x, double y, double power) { *this = {MODE_ZOOMOUT, 0, x, y, power}; }
    void Delete() { m_nMode = MODE_NONE; }
    bool IsUse() const { return m_nMode != MODE_NONE; }

    void Frame();

    int m_nMode = MODE_NONE;
    int m_nVect = 0;
    double m_fXPos = 0;
    double m_fYPos = 0;
    double m_fPower = 0;
};
