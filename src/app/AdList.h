// The pages of the ad band.
#pragma once

#include <span>
#include <string_view>

namespace AdList {

// Roles
inline constexpr int OPEN = 0;  // on the title
inline constexpr int GAME = 1;  // in play
inline constexpr int ROLE_COUNT = 2;

struct Page {
    std::string_view path;  // on the ad host for Android, inside the package for the iPhone
    int role = OPEN;
};

std::span<const Page> GetList();
bool IsAdURL(std::string_view path);

}  // namespace AdList
