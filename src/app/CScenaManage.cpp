/*
 * Finds scenes by id and runs the current one, then the listed sub-scenes.
 */
#include "app/CScenaManage.h"

#include <algorithm>
#include <utility>

#include "app/CScena_Base.h"

void CScena_Base::Start(int id) {
    m_Parent->Start(id);
}

void CScenaManage::Entry(CScena_Base& scene) {
    m_aArray.push_back(&scene);
    scene.SetParent(*this);
}

CScena_Base* CScenaManage::Search(int id) const {
    const auto found = std::ranges::find(m_aArray, id, &CScena_Base::GetCode);
    return found == m_aArray.end() ? nullptr : *found;
}

void CScenaManage::Start(int id) {
    m_nExeID = NO_SCENE;
    // The pointer is cleared before Release runs, so a Start made from there cannot release the
    // scene twice.
    if (m_pScena) std::exchange(m_pScena, nullptr)->Release();

    m_pScena = Search(id);
    if (!m_pScena) return;
    // Set before Init, so that a Start made inside Init keeps its own id.
    m_nExeID = id;
    m_pScena->Init();
}

void CScenaManage::Frame() {
    if (m_pScena) m_pScena->Frame();

    const std::vector<int> subScenes(m_aSubTable.rbegin(), m_aSubTable.rend());  // they may change the list
    for (const int id : subScenes) {
        if (CScena_Base* scene = Search(id)) scene->Frame();
    }
}

void CScenaManage::SubStart(int id) {
    // A repeated id moves to the latest place and is not run twice.
    SubDelete(id);
    m_aSubTable.push_back(id);
}

void CScenaManage::SubDelete(int id) {
    std::erase(m_aSubTable, id);
}
