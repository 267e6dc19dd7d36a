#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"

namespace game {

// The game's sounds, made by its own code so that no sound file ships: short interface sounds named
// "click", "money", "open", "block", "upgrade" and "close", made at once, and music tracks of about a
// minute named "music_0", "music_1", ..., made only when played (a track's samples are 2.6 MiB). Each
// making makes the same samples.
std::vector<engine::AudioClipRef> SynthesizeInterfaceSounds(int sampleRate = 44100);
// Up to three distinct tracks; more repeat their styles with other melodies.
std::vector<engine::AudioClipRef> MusicTracks(int count = 3, int sampleRate = 22050);

// What the player reads for a music track: its title, "Now playing: Morning Shift"; the clip's own name
// for any other clip.
std::string NowPlayingText(const engine::AudioClip& clip);

// The clip of that name, or null.
engine::AudioClipRef FindClip(const std::vector<engine::AudioClipRef>& clips, std::string_view name);

}  // namespace game
