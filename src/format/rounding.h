#pragma once

#include <cmath>

namespace game {

// Displayed seconds round to the nearest integer, halves to the even neighbour (2.5 → 2, 3.5 → 4).
// nearbyint follows the default to-nearest mode, which the game never changes.
inline float RoundHalfToEven(float seconds) {
    return std::nearbyint(seconds);
}

// Prices keep one decimal, halves of the last digit to the even one.
inline double RoundToTenthHalfToEven(double value) {
    return std::nearbyint(value * 10) / 10;
}

}  // namespace game
