// Carries a host's input to an application that only looks once a frame.
//
// Events keep their order, and one waits for the next frame where it would otherwise be missed: a button changes
// only after a frame has seen the pointer at that spot, and nothing is released before a frame has seen it down.
#pragma once

#include <deque>
#include <vector>

#include "platform/App.h"

namespace platform {

class InputQueue {
public:
    // Positions are in the view.
    void Move(double x, double y) { m_Pointer = {x, y}; }
    void Press() { m_aEvent.push_back({Type::Press, m_Pointer}); }
    void Release() { m_aEvent.push_back({Type::Release, m_Pointer}); }
    void KeyDown(int keyCode, int charCode) { m_aEvent.push_back({Type::KeyDown, {}, keyCode, charCode}); }
    void KeyUp(int keyCode, int charCode) { m_aEvent.push_back({Type::KeyUp, {}, keyCode, charCode}); }

    // Delivers the events that are due, then runs the application's frame.
    void RunFrame(App& app);
    bool IsEmpty() const { return m_aEvent.empty(); }

private:
    struct Spot {
        double x = 0;
        double y = 0;
        bool operator==(const Spot&) const = default;
    };
    enum class Type { Press, Release, KeyDown, KeyUp };
    struct Event {
        Type type = Type::Press;
        Spot spot = {};
        int keyCode = 0;
        int charCode = 0;

        bool IsButton() const { return type == Type::Press || type == Type::Release; }
    };

    bool MustWait(const Event& event, const std::vector<Event>& delivered) const;
    void Deliver(const Event& event, App& app);

    std::deque<Event> m_aEvent;
    Spot m_Pointer;
    Spot m_Framed;  // where the last frame saw the pointer
    bool m_bDown = false;
};

}  // namespace platform
