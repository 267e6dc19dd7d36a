#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's random numbers; seedable so tests and recorded runs repeat.
class Random {
  public:
    explicit Random(std::uint32_t seed = 0) : generator_(seed) {}
    void Seed(std::uint32_t seed) { generator_.seed(seed); }

    // A float from min to max, both included.
    float Range(float min, float max) {
        if (max <= min) {
            return min;
        }
        return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1))(generator_);
    }
    // An integer from min included to max excluded; min when the range is empty.
    int Range(int min, int maxExclusive) {
        if (maxExclusive <= min + 1) {
            return min;
        }
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(generator_);
    }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
