/*
 * Keeps the volume, the control layout and the option bits, and stores them through CBaseSave as
 * one small record. SaveCookie and LoadCookie have to name the same fields in the same order and
 * widths.
 */
#include "player/CConfigData.h"

#include <algorithm>

#include "base/GAME.h"

namespace {

constexpr int ALL_OPTIONS =
    GAME::CFG_WINDOW_ALPHA | GAME::CFG_CLEAR_GAME | GAME::CFG_DEFAULT_FONT | GAME::CFG_SHORTCUT | GAME::CFG_MAC_KEY;

}  // namespace

CConfigData::CConfigData() : CBaseSave(GAME::CONFIG_NAME) {}

void CConfigData::Init() {
    m_nVolume = DEF_VOLUME;
    m_nControl = 0;
    m_Flag.ClearFlag();
}

bool CConfigData::SetVolume(int step) {
    step = std::clamp(step, START_VOLUME, END_VOLUME);
    // An unchanged volume returns before the store is touched.
    if (step == m_nVolume) return false;
    m_nVolume = step;
    SaveCookie();
    return true;
}

void CConfigData::SetControl(int layout) {
    m_nControl = layout;
    SaveCookie();
}

bool CConfigData::SaveCookie() {
    SaveStart();
    Push(CFG_SAVE_VER);
    Push(m_nVolume);
    Push(m_nControl);
    PushDW(m_Flag.GetFlagValue());
    return Save();
}

bool CConfigData::LoadCookie() {
    LoadStart();
    if (!IsExistSaveData()) return false;

    // Taken only to move past it; the value is not compared.
    Pop();  // the version
    const int volume = Pop();
    const int control = Pop();
    const int options = PopDW();
    // Sets the defaults first, so a value refused below leaves its default in place. Pops are
    // never negative, hence upper bounds alone.
    Init();
    if (volume <= END_VOLUME) m_nVolume = volume;
    if (control < CONTROL_COUNT) m_nControl = control;
    if (options <= ALL_OPTIONS) m_Flag.SetFlagValue(options);
    return true;
}
