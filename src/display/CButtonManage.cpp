/*
 * Runs a set of on-screen buttons and reports which one was chosen. Each frame Frame passes over
 * the usable works and hands the buttons to Step, which compares them with the pointer and calls
 * Push for a hit. A push button is reported only after a short countdown, while radio buttons and
 * check boxes change state at once and are read through IsDown. State, countdown and radio group
 * live in the work's general value fields, and the state doubles as the picture frame to show.
 */
#include "display/CButtonManage.h"

#include "app/DefLib.h"
#include "app/GameLib.h"
#include "app/Main.h"
#include "input/MouseLib.h"

namespace {

constexpr int PUSH_FRAMES = 3;
constexpr int NOUSE_ALPHA = 40;
constexpr int NO_POSITION = -1;

int& State(CChrWork& button) {
    return button.m_nWork1;
}

int State(const CChrWork& button) {
    return button.m_nWork1;
}

int& Countdown(CChrWork& button) {
    return button.m_nWork2;
}

int& Group(CChrWork& button) {
    return button.m_nWork3;
}

// Radio buttons and check boxes stay down by themselves.
bool Latches(const CChrWork& button) {
    return button.m_nAlgo == CChrWork::ALGO_RADIO || button.m_nAlgo == CChrWork::ALGO_CHECK;
}

// Whether the pointer, which is over the button, pushes it now.
bool IsPushed(const CChrWork& button, double x, double y) {
    // A scroll button asks only whether the pointer is held, so it repeats: one push, three frames
    // of countdown, then the next push, which makes one report every four frames.
    if (button.m_nAlgo == CChrWork::ALGO_SCROLL) return MouseLib::IsDown();
    // The explicit test for -1 is needed because the hit box can reach above the screen: a button
    // at y 0 with a pad of 5 would contain it.
    if (!MouseLib::IsClick() || x == NO_POSITION || y == NO_POSITION) return false;
    return button.IsHitPos(MouseLib::GetClickXPos(), MouseLib::GetClickYPos());
}

}  // namespace

void CButtonManage::Create(platform::Node& container, int count) {
    *this = {};
    m_Char.Create(container, count);
    SetMode(MODE_CLOSE);
}

CChrWork& CButtonManage::Add(int number, int part, double x, double y) {
    CChrWork& work = m_Char.NewChr(number, part, x, y);
    work.SetChrL(BUTTON_NORMAL);
    work.SetFlag(Def::CHR_BTN_DISP);
    return work;
}

void CButtonManage::Delete(int number) {
    if (CChrWork* work = GetWork(number)) work->Delete();
}

CChrWork* CButtonManage::GetWork(int number) {
    return Has(number) ? &m_Char.Get(number) : nullptr;
}

void CButtonManage::SetMode(int mode) {
    if (mode == m_nMode) return;
    m_nMode = mode;
    // MODE_NONE changes the mode but leaves the buttons as opaque as they were.
    if (mode == MODE_NONE) return;
    const int alpha = mode == MODE_CLOSE ? 0 : mode == MODE_NOUSE ? NOUSE_ALPHA : 100;
    for (CChrWork& work : m_Char.Works()) work.SetAlpha(alpha);
}

int CButtonManage::Frame() {
    // Cleared before the early return, so a choice from the last frame cannot linger while the
    // buttons are out of use.
    m_nSelect = m_nMousePos = NO_BUTTON;
    if (m_nMode == MODE_NOUSE) return NO_BUTTON;
    for (CChrWork& work : m_Char.Works()) {
        if (!IsUseButton(&work)) continue;
        if (work.IsButton()) {
            Step(work);
        } else {
            work.Move();
        }
    }
    return m_nSelect;
}

void CButtonManage::Step(CChrWork& button) {
    // While it counts down, a button ignores the pointer and stays pressed. Pushed with 3, it goes
    // to 2, 1 and 0 on the next three frames and is reported on the third. If two buttons end
    // together, the later one in the pool is returned.
    if (Countdown(button) > 0) {
        if (--Countdown(button) == 0) m_nSelect = button.m_nWorkNo;
        return;
    }

    const double x = MouseLib::GetXPos();
    const double y = MouseLib::IsAdvertise() ? NO_POSITION : MouseLib::GetYPos();
    // With m_bDragScroll false no button counts as under the pointer, so none can be lit or
    // pushed.
    const bool under = Sys().m_bDragScroll && button.IsHitPos(x, y);
    if (under) m_nMousePos = button.m_nWorkNo;

    if (under && IsPushed(button, x, y)) {
        // The click is ended by the first button that takes it, since the works after it test the
        // same click.
        MouseLib::EndClick();
        Push(button);
    } else if (!Latches(button) || State(button) != BUTTON_DOWN) {
        // On a phone the pointer stays where the finger left it, which must not keep a push button lit.
        const bool lit = under && (Latches(button) || Def::IsWeb());
        State(button) = lit ? BUTTON_FOCUS : BUTTON_NORMAL;
    }
    button.SetChrL(State(button));
}

void CButtonManage::Push(CChrWork& button) {
    const bool wasDown = State(button) == BUTTON_DOWN;
    if (button.m_nAlgo == CChrWork::ALGO_RADIO) {
        // Pushing the radio button that is already down makes no sound, though the selection below
        // still runs.
        if (!wasDown && button.GetFlag(Def::CHR_SOUND)) DefLib::PlaySound(Def::SE_RADIO);
        SelectRadio(button.m_nWorkNo);
    } else if (button.m_nAlgo == CChrWork::ALGO_CHECK) {
        // Switched off, the box goes to focus and not to normal, because the pointer is still over
        // it.
        State(button) = wasDown ? BUTTON_FOCUS : BUTTON_DOWN;
    } else {
        State(button) = BUTTON_DOWN;
        Countdown(button) = PUSH_FRAMES;
    }
}

int CButtonManage::GetDblClickButton() {
    for (const CChrWork& work : m_Char.Works()) {
        // Tests where the double click began, not where the pointer is now. The first match in the
        // pool wins.
        if (IsUseButton(&work) && work.IsHitPos(GameLib::GetDblClickStartMouseX(), GameLib::GetDblClickStartMouseY())) {
            return work.m_nWorkNo;
        }
    }
    return NO_BUTTON;
}

bool CButtonManage::IsUseButton(const CChrWork* work) {
    return work && State(*work) != BUTTON_DISABLED && work->IsShow() && work->m_nAlgo != CChrWork::ALGO_NONE;
}

bool CButtonManage::IsDown(int number) const {
    return Has(number) && State(m_Char.Get(number)) == BUTTON_DOWN;
}

void CButtonManage::SetShow(int number, bool visible) {
    // CHR_BTN_DISP is a standing permission: after SetDisp(number, false), SetShow(number, true)
    // does nothing until SetDisp allows the button again.
    if (CChrWork* work = GetWork(number); work && work->GetFlag(Def::CHR_BTN_DISP)) work->Show(visible);
}

void CButtonManage::SetDisp(int number, bool visible) {
    CChrWork* work = GetWork(number);
    if (!work) return;
    if (visible) {
        work->SetFlag(Def::CHR_BTN_DISP);
    } else {
        work->ResetFlag(Def::CHR_BTN_DISP);
    }
    work->Show(visible);
}

void CButtonManage::SetChrL(int number, int frame) {
    // Changes the picture but not the state, so the next Step that gets past the countdown puts
    // the state's own frame back.
    if (CChrWork* work = GetWork(number)) work->SetChrL(frame);
}

void CButtonManage::SetPos(int number, double x, double y) {
    if (CChrWork* work = GetWork(number)) work->SetPos(x, y);
}

void CButtonManage::SetNormal(int number) {
    // Sets state and picture together so that they agree. The countdown is left alone, so a push
    // under way is still reported.
    if (CChrWork* work = GetWork(number)) work->SetChrL(State(*work) = BUTTON_NORMAL);
}

void CButtonManage::SetDisabled(int number) {
    if (CChrWork* work = GetWork(number)) work->SetChrL(State(*work) = BUTTON_DISABLED);
}

void CButtonManage::SetEnabled(int number) {
    // Acts only on a disabled button, so calling it every frame does not wipe out focus or a
    // pressed state.
    if (const CChrWork* work = GetWork(number); work && State(*work) == BUTTON_DISABLED) SetNormal(number);
}

void CButtonManage::SetEnabled(int number, bool enabled) {
    if (enabled) {
        SetEnabled(number);
    } else {
        SetDisabled(number);
    }
}

void CButtonManage::RestoreAllButton() {
    m_nRadio = NO_BUTTON;
    for (CChrWork& work : m_Char.Works()) {
        if (work.m_nAlgo == CChrWork::ALGO_BUTTON && State(work) != BUTTON_DISABLED) SetNormal(work.m_nWorkNo);
    }
}

void CButtonManage::SetCheck(int number) {
    if (CChrWork* work = GetWork(number)) work->SetChrL(State(*work) = BUTTON_DOWN);
}

void CButtonManage::ResetCheck(int number) {
    if (const CChrWork* work = GetWork(number); work && State(*work) != BUTTON_DISABLED) SetNormal(number);
}

void CButtonManage::SetRadioGroup(int number, int group, bool sound) {
    CChrWork* work = GetWork(number);
    if (!work) return;
    Group(*work) = group;
    // The flag is only ever set here: a later call with sound false changes the group but does not
    // silence the button.
    if (sound) work->SetFlag(Def::CHR_SOUND);
}

void CButtonManage::SelectRadio(int number) {
    CChrWork* work = GetWork(number);
    if (!work) return;
    // The group is released first, as RestoreRadio also clears m_nRadio and would undo the two
    // steps below.
    RestoreRadio(Group(*work));
    SetCheck(number);
    m_nRadio = number;
}

void CButtonManage::RestoreRadio(int group) {
    m_nRadio = NO_BUTTON;
    for (CChrWork& work : m_Char.Works()) {
        // ResetCheck passes over disabled buttons, so they stay disabled when another of their
        // group is chosen.
        if (work.m_nAlgo == CChrWork::ALGO_RADIO && Group(work) == group) ResetCheck(work.m_nWorkNo);
    }
}
