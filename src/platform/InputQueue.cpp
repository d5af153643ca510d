/*
 * Feeds queued input to the application in order, a frame at a time, holding back what a single
 * frame could not tell apart. A click at a new spot takes three frames: one with the pointer
 * there, one with the press, one with the release.
 */
#include "platform/InputQueue.h"

#include <algorithm>

namespace platform {

void InputQueue::RunFrame(App& app) {
    std::vector<Event> delivered;
    while (!m_aEvent.empty() && !MustWait(m_aEvent.front(), delivered)) {
        delivered.push_back(m_aEvent.front());
        m_aEvent.pop_front();
        Deliver(delivered.back(), app);
    }

    // The frame that sees a button change sees it where it happened.
    if (std::ranges::none_of(delivered, &Event::IsButton)) {
        const auto next = std::ranges::find_if(m_aEvent, &Event::IsButton);
        // Aiming at the next button event lets it through on the following frame, even if the
        // pointer has since moved on.
        m_Framed = next != m_aEvent.end() ? next->spot : m_Pointer;
    }
    app.Frame(m_Framed.x, m_Framed.y + app.ViewTop());
}

bool InputQueue::MustWait(const Event& event, const std::vector<Event>& delivered) const {
    if (event.IsButton()) return event.spot != m_Framed || std::ranges::any_of(delivered, &Event::IsButton);
    // Only the opposite change of the same key waits; repeated downs go out together.
    return std::ranges::any_of(delivered, [&event](const Event& earlier) {
        return !earlier.IsButton() && earlier.keyCode == event.keyCode && earlier.type != event.type;
    });
}

void InputQueue::Deliver(const Event& event, App& app) {
    switch (event.type) {
        case Type::Press:
            m_bDown = true;
            app.PointerDown();
            break;
        case Type::Release:
            app.PointerUp();
            // A release without a press before it makes no click.
            if (m_bDown) app.Click();
            m_bDown = false;
            break;
        case Type::KeyDown: app.KeyDown(event.keyCode, event.charCode); break;
        case Type::KeyUp: app.KeyUp(event.keyCode, event.charCode); break;
    }
}

}  // namespace platform
