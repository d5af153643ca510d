/*
 * Finds embedded assets by name and decodes pictures from them.
 */
#include "platform/Assets.h"

#include <algorithm>

#include "platform/Codec.h"

namespace platform {

const Asset* FindAsset(std::string_view name) {
    const std::span<const Asset> assets = EmbeddedAssets();
    // The binary search needs the assets sorted by name. It may stop at a later name, hence the
    // comparison below.
    const auto found = std::ranges::lower_bound(assets, name, {}, &Asset::name);
    return found != assets.end() && found->name == name ? &*found : nullptr;
}

std::optional<Bitmap> LoadPicture(std::string_view name) {
    const Asset* asset = FindAsset(name);
    return asset != nullptr ? DecodePng(asset->Bytes()) : std::nullopt;
}

}  // namespace platform
