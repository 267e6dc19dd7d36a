#pragma once

#include <SDL.h>

#include "engine/audio.h"

namespace engine::sdl {

// A clip read as a 16-bit mono WAV file, straight from its samples: SDL_mixer streams long music from
// it at the device's rate, where a chunk would hold the whole clip resampled. The file's rate is the
// clip's times the pitch, so that it plays faster and higher or slower and lower, as a resampled chunk
// does; the file holds the samples from `from` on. The reader keeps the clip alive and frees itself when
// closed. Null on a big-endian machine (WAV samples are little-endian), for a clip with no samples from
// `from` on or a rate that is not a positive number.
SDL_RWops* OpenClipAsWav(AudioClipRef clip, double pitch = 1, std::size_t from = 0);

}  // namespace engine::sdl
