/*
 * Holds the advertisement pages with their roles for both builds, hands out the list for the
 * running mode and recognises page paths.
 */
#include "app/AdList.h"

#include <algorithm>

#include "base/Def.h"

namespace AdList {
namespace {

constexpr Page LIST_AND[] = {
    {"/game/brisolde/ad/ad.cgi?mode=0&page=0", OPEN}, {"/game/brisolde/ad/ad.cgi?mode=0&page=1", OPEN},
    {"/game/brisolde/ad/ad.cgi?mode=0&page=2", GAME}, {"/game/brisolde/ad/ad.cgi?mode=0&page=3", GAME},
    {"/game/brisolde/ad/ad.cgi?mode=0&page=4", GAME}, {"/game/brisolde/ad/ad.cgi?mode=0&page=5", GAME},
    {"/game/brisolde/ad/ad.cgi?mode=0&page=6", GAME},
};

constexpr Page IPHONE_TITLE = {"/iphone_ad/ad_ip_1.html", OPEN};
constexpr Page IPHONE_PLAY = {"/iphone_ad/ad_ip_2.html", GAME};
// Repeats two pages to match LIST_AND in length and in the role at each position.
constexpr Page LIST_IPH[] = {IPHONE_TITLE, IPHONE_TITLE, IPHONE_PLAY, IPHONE_PLAY,
                             IPHONE_PLAY,  IPHONE_PLAY,  IPHONE_PLAY};

}  // namespace

std::span<const Page> GetList() {
    // The span points at static arrays, so it stays valid.
    return Def::EXECMODE == Def::EXECMODE_ANDROID ? LIST_AND : LIST_IPH;
}

bool IsAdURL(std::string_view path) {
    // Looks in both lists whatever the mode and needs an exact match, query included.
    return std::ranges::count(LIST_AND, path, &Page::path) + std::ranges::count(LIST_IPH, path, &Page::path) > 0;
}

}  // namespace AdList
