// Opening web addresses, and the one place where the addresses that the game may open are set.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct Addresses {
    std::string tweetHost = "https://twitter.com";
    std::string gamePage;
    std::string homePage;
    std::string privacyPage;
    std::string adHost;

    // The defaults, overridden by <prefix>_TWEET_HOST, _GAME_PAGE, _HOME_PAGE, _PRIVACY_PAGE and _AD_HOST.
    static Addresses FromEnvironment(const std::string& prefix);
};

class Browser {
public:
    virtual ~Browser() = default;

    // Opens http and https addresses (UTF-8) and nothing else; false when nothing was opened.
    bool Open(std::string_view address);

private:
    virtual bool Launch(const std::string& address) = 0;
};

}  // namespace platform
