#pragma once

#include <future>
#include <utility>

namespace engine {

// Starts pure work on a thread of its own where the platform has threads; in the browser build, which
// has none, the work runs on the game's thread when its result is first waited for.
template <class Work>
auto RunAside(Work&& work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::forward<Work>(work));
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

}  // namespace engine
