// What every work shares: a picture, a place on the battle screen or on the map, and a few counters that its
// behaviour routine is free to use. Freeing a work only clears its flags, so its fields stay readable.
#pragma once

#include "base/CFlag.h"
#include "base/Def.h"

class CBChrWork;

class CBaseBChr : public CFlag {
public:
    // Resets all but the flags, the slot number, the display position, the map square and the base ratio.
    void Init();
    void Delete() { ClearFlag(); }

    void SetWorkNo(int workNo) { m_nWorkNo = workNo; }
    void SetAlgo(int algo) { m_nAlgo = algo; }
    int GetAlgo() const { return m_nAlgo; }

    bool IsUse() const { return GetFlag(Def::BCHR_WORKUSE); }
    bool IsPlayer() const { return GetFlag(Def::BCHR_PLAYER); }
    bool IsBigSize() const { return GetFlag(Def::BCHR_BIG); }
    bool IsLeft() const { return GetFlag(Def::BCHR_LEFT); }  // stands on the left, so faces right

    // Drawing.
    bool IsFlipH() const;
    bool IsFlipV() const { return GetFlag(Def::BCHR_FLIPV); }
    int GetShadowPattern() const;
    int GetShadowScale() const;
    int GetDisplayChrH() const { return m_nChrH + m_nChrL; }
    int GetDisplayChrL() const { return m_nChrV; }
    int GetMutekiAlpha() const { return m_nAlpha; }
    bool IsDisplay() const;  // has been drawn on the battle screen at least once
    bool IsOutside() const;  // was last drawn wholly off the screen

    // Movement on the battle screen.
    void SetPos(double x, double y);  // cut to whole pixels
    void SetVect(int degrees) { m_nVect = degrees; }
    void MoveVect(double factor = 1);
    void TurnVect(int target, int maxStep);
    // Which of `count` direction patterns an angle falls in. Pattern 0 is centred on 0 degrees.
    static int GetAnglePattern(int count, double degrees);

    void StartSummon();
    void SummonFrame();
    void SetExpl(bool thenDelete = true);

    // Movement on the map. A facing is 0 up, 1 right, 2 down, 3 left.
    int GetFieldXSqu() const { return m_nFieldXSqu; }
    int GetFieldYSqu() const { return m_nFieldYSqu; }
    int GetFieldDrawX() const;
    int GetFieldDrawY() const;
    void MoveField(int facing, int dots);
    void AddFieldPos(int dx, int dy);
    int CheckFieldHit(int facing) const;  // the hit code two squares ahead

    int m_nWorkNo = -1;
    int m_nPrmNo = -1;  // sprite kind
    int m_nAlgo = 0;    // a battle state or the number of a behaviour routine
    int m_nEventNo = -1;
    CBChrWork* m_pParent = nullptr;  // an effect's caster; a companion and its owner point at each other

    double m_nXPos = 0;
    double m_nYPos = 0;
    double m_nSpeed = 0;  // pixels a frame; a fighter keeps its limit attack here
    int m_nVect = 0;      // degrees, a facing or a signed step, as the routine likes
    int m_nAddX = 0;      // drawn offsets
    int m_nAddY = 0;
    double m_nOffsY = 0;   // height above the shadow, negative up
    double m_fFront = 0;   // how far a fighter has stepped toward the foe
    int m_nDispOffsX = 0;  // offsets for the next drawn frame only
    int m_nDispOffsY = 0;
    double m_nDispX = Def::BCHRDISP_NONE;  // where it was last drawn
    double m_nDispY = Def::BCHRDISP_NONE;
    double m_nSort = 0;  // drawing order among figures

    int m_nFieldXSqu = 0;
    int m_nFieldYSqu = 0;
    int m_nFieldXDot = 0;
    int m_nFieldYDot = 0;

    int m_nChrH = 0;  // picture
    int m_nChrL = 0;  // added to the picture number
    int m_nChrV = 0;  // frame
    int m_nImgWidth = 0;
    int m_nImgHeight = 0;
    int m_nAnim = 0;
    int m_nAnimCount = 0;
    double m_nScale = Def::BCHR_DEFAULT_SCALE;
    int m_nAlpha = 100;

    int m_nDmgChrL = 0;    // hurt frame; a shot's hit style
    int m_nAria = 0;       // casting frame; a shot's attribute
    int m_nDefAttack = 0;  // default attack; a shot's power
    int m_nAttack = 0;     // the running attack
    int m_nBaseRatio = 100;
    int m_nEnemyWork = 0;  // counter of the enemy's attack pattern
    int m_nSummon = 0;     // frames left of the fade-in
    bool m_bSummonInv = false;
    int m_nSoundID = -1;

    // The routine's own.
    int m_nCount = 0;
    int m_nActMode = 0;
    double m_nWork1 = 0;
    double m_nWork2 = 0;
    double m_nWork3 = 0;
};
