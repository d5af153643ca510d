/*
 * Runs a fixed set of view motions, where a mode of MODE_NONE marks a free slot, so deleting an
 * event is enough to recycle it.
 */
#include "input/CCtrlEvtManage.h"

CCtrlEvent* CCtrlEvtManage::New() {
    for (CCtrlEvent& event : m_aArray) {
        if (!event.IsUse()) return &event;
    }
    return nullptr;
}

void CCtrlEvtManage::Frame() {
    for (CCtrlEvent& event : m_aArray) {
        if (event.IsUse()) event.Frame();
    }
}

void CCtrlEvtManage::Clear() {
    for (CCtrlEvent& event : m_aArray) event.Delete();
}

void CCtrlEvtManage::ClearMode(int mode) {
    for (CCtrlEvent& event : m_aArray) {
        if (event.m_nMode == mode) event.Delete();
    }
}
