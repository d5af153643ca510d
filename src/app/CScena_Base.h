// The base of every scene. Scenes are made once and reused: each resets in Init what it needs and closes in Release
// what it opened.
#pragma once

class CScenaManage;

class CScena_Base {
public:
    explicit CScena_Base(int id) : m_nID(id) {}
    CScena_Base(const CScena_Base&) = delete;
    CScena_Base& operator=(const CScena_Base&) = delete;
    virtual ~CScena_Base() = default;

    int GetCode() const { return m_nID; }
    void SetParent(CScenaManage& manager) { m_Parent = &manager; }

    virtual void Init() {}
    virtual void Frame() {}
    virtual void Release() {}

    // Switches scenes at once: this scene has been released when the call returns.
    void Start(int id);

private:
    int m_nID;
    CScenaManage* m_Parent = nullptr;
};
