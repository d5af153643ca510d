/*
 * Fills the address settings from environment variables, and screens each address to be opened
 * before Launch gets it.
 */
#include "platform/Browser.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

Addresses Addresses::FromEnvironment(const std::string& prefix) {
    Addresses addresses;
    const auto take = [&prefix](const char* suffix, std::string& address) {
        // A variable set to nothing still replaces the default; an unset one leaves it.
        if (const char* value = std::getenv((prefix + suffix).c_str())) address = value;
    };
    take("_TWEET_HOST", addresses.tweetHost);
    take("_GAME_PAGE", addresses.gamePage);
    take("_HOME_PAGE", addresses.homePage);
    take("_PRIVACY_PAGE", addresses.privacyPage);
    take("_AD_HOST", addresses.adHost);
    return addresses;
}

bool Browser::Open(std::string_view address) {
    const bool web = address.starts_with("http://") || address.starts_with("https://");
    // Bytes count as unsigned, so UTF-8 from 0x80 up passes while a newline is refused.
    const bool control = std::ranges::any_of(address, [](unsigned char byte) { return byte < ' '; });
    return web && !control && Launch(std::string(address));
}

}  // namespace platform
