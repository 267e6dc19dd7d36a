#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace engine {

// Makes the clips that are made only when played (AudioClip::makeSamples) and holds each made clip
// only while a source plays it. A making runs on a thread of its own where there are threads, and a
// slice a frame on the game's thread where there are none (the browser), so that no frame waits for
// a minute of music.
class ClipMaker {
  public:
    ClipMaker() = default;
    ~ClipMaker();
    ClipMaker(const ClipMaker&) = delete;
    ClipMaker& operator=(const ClipMaker&) = delete;

    // Hands every playing source of such a clip its made clip, or null while it is being made (the
    // first ask starts the making), and lets go of what no source plays any more.
    void Supply(const std::vector<AudioSource*>& sources);
    // Lets go of every made clip and stops every making: nothing is heard.
    void LetGo(const std::vector<AudioSource*>& sources);
    // Returns once every making under way is done; the next Supply hands the clips over.
    void FinishMakings();
    // The clips made or being made now.
    std::size_t HeldCount() const { return entries_.size(); }

  private:
    struct Making {
        std::unique_ptr<ClipMaking> work;
        std::atomic<bool> cancelled = false;
        std::future<void> thread;  // where there are threads
        bool done = false;         // where there are none
    };
    struct Entry {
        AudioClipRef clip;
        AudioClipRef made;
        std::shared_ptr<Making> making;
        std::uint64_t wanted = 0;  // the last Supply that asked for it
    };

    void Start(Entry& entry);
    // Takes the clip of a making that is done.
    static void Collect(Entry& entry);
    // Where there are no threads: works on the makings under way for a slice of this frame.
    void WorkASlice();
    void Abandon(Entry& entry);

    std::unordered_map<const AudioClip*, Entry> entries_;
    // Makings let go of while their threads still ran; kept until they end.
    std::vector<std::shared_ptr<Making>> abandoned_;
    std::uint64_t supply_ = 0;
};

}  // namespace engine
