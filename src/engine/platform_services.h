#pragma once

#include <functional>
#include <memory>

#include "engine/audio.h"

namespace engine {

class FileSystem;    // engine/files/file_system.h
class FileExchange;  // engine/files/file_exchange.h

// What a backend lends the engine, handed over in one piece (Engine::UsePlatform) before the scene is
// built. Whatever is left out is the headless default, so tests give only what they fake.
struct PlatformServices {
    // The sound output, opened by the frame driver once the first frame is shown: a system without a
    // sound device can take a tenth of a second to say so. None, or null from it: silence.
    std::function<std::unique_ptr<AudioOutput>()> openAudio = {};
    // Where the save reads and writes; null: the disk.
    FileSystem* files = nullptr;
    // How the player keeps a copy of the save and brings one back; null: a file beside the data folder.
    FileExchange* exchange = nullptr;
    // Seconds on a clock that never goes back, which frames are measured by; none: the steady clock.
    std::function<double()> wallSeconds = {};
};

}  // namespace engine
