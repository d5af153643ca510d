/*
 * Splits one range of flag numbers over two sets, of which only the first goes through the save
 * stream.
 */
#include "player/CPObj_Flag.h"

#include "player/CBaseSave.h"

void CPObj_Flag::Init() {
    m_Flag.ClearFlag();
    m_NoSaveFlag.ClearFlag();
}

bool CPObj_Flag::GetFlag(int n) const {
    // The second set counts from 0, so the number GAME::MAX_SAVE_FLAG itself is its flag 0.
    return n < GAME::MAX_SAVE_FLAG ? m_Flag.GetFlag(n) : m_NoSaveFlag.GetFlag(n - GAME::MAX_SAVE_FLAG);
}

bool CPObj_Flag::SetFlag(int n) {
    if (n >= GAME::MAX_SAVE_FLAG) {
        m_NoSaveFlag.SetFlag(n - GAME::MAX_SAVE_FLAG);
        return false;
    }
    m_Flag.SetFlag(n);
    return true;
}

bool CPObj_Flag::ResetFlag(int n) {
    if (n >= GAME::MAX_SAVE_FLAG) {
        m_NoSaveFlag.ResetFlag(n - GAME::MAX_SAVE_FLAG);
        return false;
    }
    m_Flag.ResetFlag(n);
    return true;
}

void CPObj_Flag::Save(CBaseSave& slot) const {
    slot.PushW(GAME::SAVEOBJHDR_FLAG);
    slot.PushFlag(m_Flag);
}

bool CPObj_Flag::Load(CBaseSave& slot) {
    // A wrong header returns before m_Flag is changed.
    if (slot.PopW() != GAME::SAVEOBJHDR_FLAG) return false;
    slot.PopFlag(m_Flag);
    return true;
}
