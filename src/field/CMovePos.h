// The camera. It eases the field's scroll toward one target: a world-map point, which it lets go of on arrival, or a
// square or a work, which it keeps in view until it is reset.
#pragma once

class CBChrWork;

class CMovePos {
public:
    static constexpr int MAX_MOVE_DIST = 133;  // pixels a frame

    void Reset();
    void Start(int point);
    void StartSqu(int xSqu, int ySqu);
    void StartChr(const CBChrWork* work);

    // These jump at once, and leave the target set.
    void Set(int point);
    void SetSqu(int xSqu, int ySqu);
    void Flash();

    bool IsMove() const;  // has a target, even one that is already in the middle
    void Frame();

private:
    int GetMoveDistX();
    int GetMoveDistY();

    int m_nDstPos = -1;
    int m_nDstXSqu = -1;
    int m_nDstYSqu = -1;
    const CBChrWork* m_pDstBChr = nullptr;
    int m_nDstXScr = 0;  // the scroll that centres the target
    int m_nDstYScr = 0;
};
