// The press flags and the double-click tracker.
#include "app/CBaseSystem.h"
#include "base/Def.h"

// More than a query: a press that is found also clears the mark that the keyboard was used last.
bool CBaseSystem::IsMouseDown() {
    if (!GetFlag(Def::SYS_MOUSE_DOWN)) return false;
    ResetFlag(Def::SYS_LAST_KEYBOARD);
    return true;
}

bool CBaseSystem::IsMouseDowned() {
    if (!GetFlag(Def::SYS_MOUSE_DOWNED)) return false;
    ResetFlag(Def::SYS_LAST_KEYBOARD);
    return true;
}

bool CBaseSystem::IsMouseUp() const {
    return !GetFlag(Def::SYS_MOUSE_DOWN | Def::SYS_MOUSE_DOWNED);
}

// Turns a fresh press into a held one, so that it is not acted on twice. The reset clears both
// flags and must come first.
void CBaseSystem::UseMouseButton(bool resetTracker) {
    ResetMouseButton(resetTracker);
    SetFlag(Def::SYS_MOUSE_DOWNED);
}

void CBaseSystem::ResetMouseButton(bool resetTracker) {
    ResetFlag(Def::SYS_MOUSE_DOWN | Def::SYS_MOUSE_DOWNED);
    if (resetTracker) DbCl_Init();
}

void CBaseSystem::SetMouseDblClick() {
    // Ignored while an earlier double click is marked as handled or control is stopped.
    if (!GetFlag(Def::SYS_MOUSE_DBLCLICKED | Def::SYS_STOP_CONTROL)) SetFlag(Def::SYS_MOUSE_DBLCLICK);
}

bool CBaseSystem::IsMouseDblClick() const {
    return GetFlag(Def::SYS_MOUSE_DBLCLICK);
}

void CBaseSystem::ResetMouseDblClick() {
    ResetFlag(Def::SYS_MOUSE_DBLCLICK);
}

void CBaseSystem::DbCl_Init() {
    m_nDbClFlag = DBLCLK_NONE;
    m_aDbClList.clear();
    m_nDbClXPos = m_nDbClYPos = -1;
}

void CBaseSystem::DbCl_Push(bool press) {
    if (!press) {
        m_nDbClFlag = DBLCLK_NONE;
        return;
    }
    // Starts the count at the beginning of a press and not on later calls while it is held, which
    // just renew the reference position.
    if (m_nDbClFlag == DBLCLK_NONE) {
        m_nDbClFlag = DBLCLK_DOWN;
        m_nDbClCount = 0;
    }
    m_nDbClXPos = m_nMouseX;
    m_nDbClYPos = m_nMouseY;
}

void CBaseSystem::DbCl_Frame() {
    // A press yields one DOWN sample: the first frame counts to 1, the second to 2 and turns it
    // into DOWNED. The double-click test relies on this.
    if (m_nDbClFlag == DBLCLK_DOWN && ++m_nDbClCount >= 2) m_nDbClFlag = DBLCLK_DOWNED;
    if (m_nDbClFlag != DBLCLK_NONE && (m_nMouseX != m_nDbClXPos || m_nMouseY != m_nDbClYPos)) m_nDbClFlag = DBLCLK_DRAG;

    // The newest sample is in front, and the length limit is the time window of a double click in
    // frames.
    m_aDbClList.push_front({m_nDbClFlag, m_nMouseX, m_nMouseY});
    if (std::ssize(m_aDbClList) > Def::DBLCLICK_FRAME) m_aDbClList.pop_back();
}

bool CBaseSystem::DbCl_IsStartDown() const {
    return !m_aDbClList.empty() && m_aDbClList.front().state == DBLCLK_DOWN;
}

bool CBaseSystem::DbCl_IsStartDrag() const {
    return DbCl_IsStartDown() || (!m_aDbClList.empty() && m_aDbClList.front().state == DBLCLK_DRAG);
}

// Emptying the history makes a second call return false until DbCl_Frame adds a sample.
bool CBaseSystem::DbCl_IsDragEnd() {
    if (m_aDbClList.empty() || m_aDbClList.front().state != DBLCLK_NONE) return false;
    DbCl_Init();
    return true;
}

bool CBaseSystem::DbCl_IsDblClick() {
    int edges = 0;  // going back in time: press, release, press, ...
    for (const PointerSample& sample : m_aDbClList) {
        const PointerSample& newest = m_aDbClList.front();
        // One sample of a drag, or at another point than the newest, spoils the whole window, even
        // if it was taken between the clicks.
        if (sample.state == DBLCLK_DRAG || sample.x != newest.x || sample.y != newest.y) return false;
        // Even edges wait for a press and odd ones for a release, while DOWNED samples pass
        // uncounted. DOWN, NONE, DOWNED, DOWN gives 3, so the double click is recognised at the
        // second press.
        if (sample.state == (edges % 2 == 0 ? DBLCLK_DOWN : DBLCLK_NONE)) ++edges;
    }
    if (edges < 3) return false;

    // Copied before DbCl_Init sets the tracked position to -1.
    m_nDblClickXPos = m_nDbClXPos;
    m_nDblClickYPos = m_nDbClYPos;
    DbCl_Init();
    return true;
}
