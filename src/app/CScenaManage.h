// Keeps the scenes and runs the current one. A switch completes inside Start, even in the middle of a frame; the new
// scene's first Frame comes in the next frame.
#pragma once

#include <vector>

class CScena_Base;

class CScenaManage {
public:
    static constexpr int NO_SCENE = -1;

    void Entry(CScena_Base& scene);
    CScena_Base* Search(int id) const;

    // An unknown id leaves no scene running.
    void Start(int id);
    int GetID() const { return m_nExeID; }
    void Frame();

    // A sub-scene gets a Frame after the current scene's, the latest first, but no Init or Release.
    void SubStart(int id);
    void SubDelete(int id);

private:
    std::vector<CScena_Base*> m_aArray;
    std::vector<int> m_aSubTable;
    CScena_Base* m_pScena = nullptr;
    int m_nExeID = NO_SCENE;
};
