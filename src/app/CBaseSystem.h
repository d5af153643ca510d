// The general services under Main: keys, the pointer's press flags, double clicks, the random table, the save slots
// and the activation hooks. Its flag word holds the SYS_ bits of Def.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "base/CFlag.h"
#include "input/KeyCodes.h"

namespace platform {
class Node;
}
class CBinTable;
class CBmpTable;
class CChrManage;
class CConfigData;
class CKeyInput;
class CSoundList;
class CUserData;

class CBaseSystem : public CFlag, public KeyCodes {
public:
    static constexpr int RND_TABLE_SIZE = 1000;

    static constexpr int DBLCLK_NONE = 0;
    static constexpr int DBLCLK_DOWN = 1;
    static constexpr int DBLCLK_DOWNED = 2;
    static constexpr int DBLCLK_DRAG = 3;

    CBaseSystem(const CBaseSystem&) = delete;
    CBaseSystem& operator=(const CBaseSystem&) = delete;

    // Press flags. A press is new until someone takes it, then held until the release.
    bool IsMouseDown();
    bool IsMouseDowned();
    bool IsMouseUp() const;
    void UseMouseButton(bool resetTracker = true);
    void ResetMouseButton(bool resetTracker = true);
    void SetMouseDblClick();
    bool IsMouseDblClick() const;
    void ResetMouseDblClick();
    int GetDropMouseX() const { return static_cast<int>(m_nDropXPos); }
    int GetDropMouseY() const { return static_cast<int>(m_nDropYPos); }

    // The double-click tracker
    void DbCl_Init();
    void DbCl_Push(bool press);
    void DbCl_Frame();
    int DbCl_GetMode() const { return m_nDbClFlag; }
    bool DbCl_IsStartDown() const;
    bool DbCl_IsStartDrag() const;
    bool DbCl_IsDragEnd();
    // True once for a press, a release and a press in one place.
    bool DbCl_IsDblClick();
    int GetDragStartMouseX() const { return static_cast<int>(m_nDbClXPos); }
    int GetDragStartMouseY() const { return static_cast<int>(m_nDbClYPos); }
    int GetDblClickStartMouseX() const { return static_cast<int>(m_nDblClickXPos); }
    int GetDblClickStartMouseY() const { return static_cast<int>(m_nDblClickYPos); }

    // Keys
    void KeyDown(int keyCode, int charCode);
    void KeyUp(int keyCode, int charCode);
    void ClearKeyBuffer();

    // The display's focus, and the app's move to and from the background.
    void Activate();
    void Deactivate();
    void AppActivate();
    // Returns whether the app should quit, which it never does.
    bool AppDeactivate();

    // Save slots. Slot -1 is the current one.
    CUserData& GetSaveData(int slot = -1);
    void NewCookie();
    // Writes the current slot or its backup copy; false when the write failed.
    bool SaveCookie(bool backup = false);
    // Makes the slot current and loads it, from its backup copy if need be.
    bool LoadCookie(int slot = -1);
    bool IsExistCookie();

    // Settings
    void SaveConfig();
    bool LoadConfig();
    int GetVolume() const;
    void SetVolume(int step);

    // The next entry of the shuffled table of 0 to 999.
    int GetRandTable();

    platform::Node* m_Parent = nullptr;  // the display root
    std::unique_ptr<CBinTable> m_BinTable;
    std::unique_ptr<CBmpTable> m_Bmp;
    std::unique_ptr<CKeyInput> m_Key;
    std::unique_ptr<CSoundList> m_Sound;
    std::unique_ptr<CChrManage> m_Char;
    std::array<std::unique_ptr<CUserData>, 3> m_aUser;
    std::unique_ptr<CConfigData> m_Config;
    int m_nSaveFileNo = 0;

    // The pointer in control coordinates; (-1, -1) is nowhere.
    double m_nMouseX = -1;
    double m_nMouseY = -1;
    double m_nDropXPos = -1;
    double m_nDropYPos = -1;
    bool m_bMouseOutSide = false;
    // Above 1 the pointer is not read; at 1 it is read again as soon as it moves.
    int m_nMouseStopCount = 0;
    double m_nMouseStopXPos = -1;
    double m_nMouseStopYPos = -1;

    std::u16string m_strStopMessage;
    std::u16string m_strError;
    std::u16string m_strRotate;

    std::vector<int> m_aRandT;  // empty until InitSystem
    int m_nRandTPtr = 0;

protected:
    CBaseSystem();
    ~CBaseSystem();

    void InitSystem();

private:
    struct PointerSample {
        int state = DBLCLK_NONE;
        double x = 0;
        double y = 0;
    };

    void InitRand100();

    int m_nDbClFlag = DBLCLK_NONE;
    int m_nDbClCount = 0;
    double m_nDbClXPos = -1;
    double m_nDbClYPos = -1;
    double m_nDblClickXPos = -1;
    double m_nDblClickYPos = -1;
    std::deque<PointerSample> m_aDbClList;  // newest first
};
