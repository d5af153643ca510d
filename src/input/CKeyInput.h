// The state of the keys that the game listens to. Time changes nothing here: a press stays new until a reader takes it
// or the key is released, so that one press acts once. Codes that were never added are ignored.
#pragma once

#include <vector>

class CKeyInput {
public:
    static constexpr int KEYCODE_NONE = -1;

    void Add(int code);

    void KeyDown(int code);
    void KeyUp(int code) { ClearKey(code); }

    // Newly pressed; pressed or held. A true answer marks the keyboard as the last input used.
    bool IsDown(int code);
    bool IsDowned(int code);
    // Takes the first newly pressed key in the order of Add, or returns KEYCODE_NONE.
    int IsKeyDownAll();

    // Takes a press: the key reads as held from now on.
    void Used(int code);
    // Every key that is down is ignored until it has been released.
    void AllUsed();
    void ClearKey(int code);
    void Clear();

private:
    enum State { CON_NONE, CON_DOWN, CON_DOWNED, CON_USED };
    struct Key {
        int code = KEYCODE_NONE;
        State state = CON_NONE;
    };

    Key* Find(int code);

    std::vector<Key> m_aKey;
};
