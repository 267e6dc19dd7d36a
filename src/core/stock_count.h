#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// A stock changed by `change`, stopping at the ends of what the count can hold rather than wrapping
// round: a save may hold a stock near the largest, and a delivery on top must not turn it negative.
inline std::int32_t SaturatingSum(std::int32_t count, std::int64_t change) {
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kLeast = std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::clamp(static_cast<std::int64_t>(count) + change, kLeast, kMost));
}

}  // namespace game
