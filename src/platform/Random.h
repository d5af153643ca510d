// The random source. The same seed gives the same numbers on every machine.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed) : m_nState(seed) {}
    virtual ~Random() = default;

    // Uniform in [0, 1).
    virtual double Next() {
        m_nState += 0x9E3779B97F4A7C15U;
        std::uint64_t bits = m_nState;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBU;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

private:
    std::uint64_t m_nState = 0;
};

}  // namespace platform
