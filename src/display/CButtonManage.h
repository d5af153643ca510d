// The picture buttons of one window, with its plain pictures and marks. A button's state is also the frame that it
// shows. A push is reported three frames after the click, so that the pressed picture is seen.
// A number that holds no button answers false and ignores every change, also before Create and after Release.
#pragma once

#include "display/CChrManage.h"

class CButtonManage {
public:
    static constexpr int NO_BUTTON = -1;

    static constexpr int BUTTON_NORMAL = 0;
    static constexpr int BUTTON_FOCUS = 1;
    static constexpr int BUTTON_DOWN = 2;  // pressed, selected or checked
    static constexpr int BUTTON_DISABLED = 3;

    static constexpr int MODE_NONE = 0;
    static constexpr int MODE_CLOSE = 1;  // transparent, but acting
    static constexpr int MODE_NORMAL = 2;
    static constexpr int MODE_NOUSE = 3;  // dimmed and inert

    // An empty set for the numbers 0 to count - 1.
    void Create(platform::Node& container, int count);
    void Release() { m_Char.Clear(); }

    CChrWork& Add(int number, int part, double x, double y);
    void Delete(int number);
    CChrWork* GetWork(int number);

    // Sets the mode's alpha on the works there are; those added later keep their own.
    void SetMode(int mode);
    // Returns the button pushed in this frame, or NO_BUTTON.
    int Frame();
    // The button under the pointer in this frame.
    int GetMousePos() const { return m_nMousePos; }
    int GetDblClickButton();

    // Whether the work can act: enabled, shown and no plain picture.
    static bool IsUseButton(const CChrWork* work);
    bool IsDown(int number) const;

    // A button that SetDisp has hidden stays hidden whatever SetShow says.
    void SetShow(int number, bool visible);
    void SetDisp(int number, bool visible);
    void SetChrL(int number, int frame);
    void SetPos(int number, double x, double y);

    void SetNormal(int number);
    void SetDisabled(int number);
    void SetEnabled(int number);
    // Enabled or disabled as `enabled` says.
    void SetEnabled(int number, bool enabled);
    void RestoreAllButton();

    bool IsCheck(int number) const { return IsDown(number); }
    void SetCheck(int number);
    void ResetCheck(int number);

    // With `sound` a selection by the pointer is heard.
    void SetRadioGroup(int number, int group, bool sound = false);
    void SelectRadio(int number);
    void RestoreRadio(int group);
    // The one selected last, in any group.
    int GetSelectRadio() const { return m_nRadio; }

private:
    bool Has(int number) const { return number >= 0 && number < m_Char.GetCount() && m_Char.Get(number).IsUse(); }
    void Step(CChrWork& button);
    void Push(CChrWork& button);

    CChrManage m_Char;
    int m_nMode = MODE_NONE;
    int m_nSelect = NO_BUTTON;
    int m_nMousePos = NO_BUTTON;
    int m_nRadio = NO_BUTTON;
};
