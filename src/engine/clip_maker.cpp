/*
 * Gives playing sources the clips that are made only when played, and drops them once no source
 * plays them. Supply is the regular step: it starts a making on the first ask, collects it when
 * done, and sweeps out the entries that this call did not ask for. With threads, a making runs
 * aside and is watched through its future; without them, WorkASlice advances it on the caller's
 * thread.
 */
#include "engine/clip_maker.h"

#include <chrono>

#include "engine/run_aside.h"

namespace engine {

namespace {

// What a frame gives the makings where they share the game's thread: a minute of music takes a few
// dozen frames, and no frame is held up by more than a few milliseconds.
constexpr auto kSlice = std::chrono::milliseconds(3);

// Waiting for zero seconds only asks for the state and does not block. The future must be valid.
bool Finished(const std::future<void>& thread) {
    return thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// A paused source does not count as playing, so its clip is let go unless another source plays it,
// and is made anew on resuming.
bool MadeWhenPlayed(const AudioSource& source) {
    return source.clip != nullptr && source.clip->makeSamples && source.IsPlaying();
}

}  // namespace

ClipMaker::~ClipMaker() {
    for (auto& [clip, entry] : entries_) {
        Abandon(entry);
    }
    // The futures' destructors wait for their threads, which stop at their next piece.
}

void ClipMaker::Start(Entry& entry) {
    auto making = std::make_shared<Making>();
    making->work = entry.clip->makeSamples();
    if constexpr (kHasThreads) {
        // The thread holds a plain pointer, so the Making must outlive it; Abandon sees to that by
        // keeping unfinished ones.
        making->thread = RunAside([making = making.get()] {
            while (!making->cancelled && !making->work->MakeMore()) {
            }
        });
    }
    entry.making = std::move(making);
}

void ClipMaker::Collect(Entry& entry) {
    Making& making = *entry.making;
    const bool done = kHasThreads ? Finished(making.thread) : making.done;
    if (done) {
        entry.made = making.work->Take();
        entry.making.reset();
    }
}

// All makings share the one slice: the first unfinished one met may use it all, and later ones get
// what is left. Time is checked between pieces, so the last piece may run past the end.
void ClipMaker::WorkASlice() {
    const auto end = std::chrono::steady_clock::now() + kSlice;
    for (auto& [clip, entry] : entries_) {
        if (entry.making == nullptr) {
            continue;
        }
        Making& making = *entry.making;
        while (!making.done && std::chrono::steady_clock::now() < end) {
            making.done = making.work->MakeMore();
        }
    }
}

// Dropping a running making here would make the caller wait in the future's destructor, so it is
// flagged and parked in abandoned_ until a later Supply finds it finished.
void ClipMaker::Abandon(Entry& entry) {
    if (entry.making == nullptr) {
        return;
    }
    entry.making->cancelled = true;
    if (entry.making->thread.valid() && !Finished(entry.making->thread)) {
        abandoned_.push_back(std::move(entry.making));
    }
    entry.making.reset();
}

void ClipMaker::Supply(const std::vector<AudioSource*>& sources) {
    ++supply_;
    std::erase_if(abandoned_, [](const auto& making) { return Finished(making->thread); });
    if constexpr (!kHasThreads) {
        // Working before the sources are served lets a clip finished in this slice be handed over
        // in the same call.
        WorkASlice();
    }
    for (AudioSource* source : sources) {
        if (!MadeWhenPlayed(*source)) {
            source->SetMadeSound(nullptr, nullptr);
            continue;
        }
        Entry& entry = entries_[source->clip.get()];
        if (entry.clip == nullptr) {
            // Holding the clip keeps it alive while its address is the map's key, so no other clip
            // can take that address.
            entry.clip = source->clip;
            Start(entry);
        }
        // Sources that share a clip share its entry, and one of them is enough to keep it through
        // the sweep below.
        entry.wanted = supply_;
        if (entry.making != nullptr) {
            Collect(entry);
        }
        source->SetMadeSound(entry.clip, entry.made);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.wanted == supply_) {
            ++it;
            continue;
        }
        Abandon(it->second);
        it = entries_.erase(it);
    }
}

// The sources are cleared as well, since each holds its own reference to a made clip.
void ClipMaker::LetGo(const std::vector<AudioSource*>& sources) {
    for (AudioSource* source : sources) {
        source->SetMadeSound(nullptr, nullptr);
    }
    for (auto& [clip, entry] : entries_) {
        Abandon(entry);
    }
    entries_.clear();
}

// The results stay uncollected, because Supply is what takes them and passes them to the sources.
void ClipMaker::FinishMakings() {
    for (auto& [clip, entry] : entries_) {
        if (entry.making == nullptr) {
            continue;
        }
        Making& making = *entry.making;
        if constexpr (kHasThreads) {
            making.thread.wait();
        } else {
            while (!making.done) {
                making.done = making.work->MakeMore();
            }
        }
    }
}

}  // namespace engine
