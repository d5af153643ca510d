/*
 * Stands in for page loading with a queue: Load and FollowLink set the location and append an
 * event, and TakeEvent hands out the oldest, or nothing when none waits.
 */
#include "platform/WebView.h"

namespace platform {

namespace {
constexpr Argb PANEL_COLOR = 0xFF14141E;
}

WebView::WebView(const RealRect& rect) {
    SetPosition(rect.x, rect.y);
    // The node already stands at the rectangle's corner, so the panel starts at 0, 0.
    AddShape({{0, 0, rect.w, rect.h}, PANEL_COLOR});
}

void WebView::Load(const std::string& address) {
    m_strLocation = address;
    m_aEvent.push_back({address.empty() ? Event::Type::Error : Event::Type::Complete, address});
}

void WebView::FollowLink(const std::string& address) {
    m_strLocation = address;
    m_aEvent.push_back({Event::Type::LocationChange, address});
}

std::optional<WebView::Event> WebView::TakeEvent() {
    if (m_aEvent.empty()) return std::nullopt;
    Event event = std::move(m_aEvent.front());
    m_aEvent.erase(m_aEvent.begin());
    return event;
}

}  // namespace platform
