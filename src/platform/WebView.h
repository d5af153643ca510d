// A stand-in for an embedded web view. It fetches nothing: every page is a dark panel (add a child to put
// something on it) and finishes loading at once. Its events wait until the owner takes them, between frames.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Node.h"

namespace platform {

class WebView : public Node {
public:
    struct Event {
        enum class Type { LocationChange, Complete, Error };
        Type type = Type::Complete;
        std::string address = {};
    };

    explicit WebView(const RealRect& rect);

    // Reports Complete, or Error for an empty address.
    void Load(const std::string& address);
    // What a tap on a link does: the view goes there and reports LocationChange. Load cancels the visit.
    void FollowLink(const std::string& address);
    const std::string& Location() const { return m_strLocation; }
    std::optional<Event> TakeEvent();

private:
    std::string m_strLocation;
    std::vector<Event> m_aEvent;
};

}  // namespace platform
