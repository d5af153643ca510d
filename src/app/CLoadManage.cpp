/*
 * Works through the queue in order, with Loaded finishing the current entry and starting the next
 * if it is data.
 */
#include "app/CLoadManage.h"

#include "app/CBinTable.h"
#include "base/Def.h"
#include "display/CBmpTable.h"

void CLoadManage::Frame() {
    for (int step = 0; step < Def::LOAD_IMAGE_COUNT && IsNext(TYPE_BMP); ++step) Loaded();
}

void CLoadManage::TakeEvents() {
    if (m_BinLoader.TakeCompletion()) Loaded();
}

void CLoadManage::LoadFile() {
    if (IsNext(TYPE_BIN)) m_BinLoader.Load(GetFileName(m_nLoaded));
}

void CLoadManage::Loaded() {
    if (IsNext(TYPE_BIN)) {
        m_Bin.Load(m_nBinCount++, m_BinLoader.Bytes());
    } else {
        const int picture = m_nBmpCount++;
        if (!CBmpTable::IsCash(picture)) m_Bmp.Load(picture);
    }
    // Must come before LoadFile, which would otherwise request the same file again.
    ++m_nLoaded;
    LoadFile();
}
