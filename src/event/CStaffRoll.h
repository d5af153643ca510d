// The ending credits: the screen turns white, the cast walks across a map that scrolls by under the rising credits
// picture, and all fades to black. Then the game returns to the title if FLAG_STAFF_END is set, and otherwise puts
// the heroine back where she stood.
#pragma once

class CStaffRoll {
public:
    static constexpr int FADE_TIME = 36;
    static constexpr int MAPFADE_FRAME = 2200;
    static constexpr int MAIN_FRAME = 2400;
    static constexpr int START_XPOS = 9600;

    void Start();
    // True once, on the last frame.
    bool Frame();

private:
    enum Stage { ALGO_START, ALGO_MAIN, ALGO_END };

    bool Frame_Start();
    bool Frame_Main();
    bool Frame_End();
    void PushPos();
    void PopPos() const;

    Stage m_nAlgo = ALGO_START;
    int m_nCount = 0;
    int m_nPushMapNo = 0;
    int m_nPushXSqu = 0;  // on the world map, the point
    int m_nPushYSqu = 0;
    int m_nPushVect = 0;
    int m_nPushBGM = -1;
};
