#pragma once

#include <future>
#include <utility>

namespace engine {

#ifdef __EMSCRIPTEN__
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

// Starts pure work on a thread of its own where the platform has threads; in the browser build, which
// has none, the work runs on the game's thread when its result is first waited for.
template <class Work>
auto RunAside(Work&& work) {
    return std::async(kHasThreads ? std::launch::async : std::launch::deferred, std::forward<Work>(work));
}

}  // namespace engine
