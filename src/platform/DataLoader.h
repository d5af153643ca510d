// Fetches a data file as raw bytes. Every file is embedded, so its address is an asset's name.
#pragma once

#include <string_view>
#include <utility>

#include "platform/Assets.h"

namespace platform {

class DataLoader {
public:
    // An unknown address completes too, with no bytes.
    void Load(std::string_view address) {
        const Asset* asset = FindAsset(address);
        m_Bytes = asset != nullptr ? asset->Bytes() : std::span<const std::uint8_t>();
        m_bComplete = true;
    }
    // True once for each load. The owner asks between frames.
    bool TakeCompletion() { return std::exchange(m_bComplete, false); }
    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }

private:
    std::span<const std::uint8_t> m_Bytes;
    bool m_bComplete = false;
};

}  // namespace platform
