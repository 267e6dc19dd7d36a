#pragma once

// Rendered text labels kept between frames, whatever the backend renders them into.
//  [x] one render per distinct text, pixel size, weight, alignment and box: a label rewritten every
//      frame with the same text only looks its render up
//  [x] renders unused for a couple of seconds are released, and the cache has a ceiling
//  [x] text too big for its box fitted here, once for every backend (platform/draw/text_fit.h)

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/widgets/graphic.h"
#include "platform/draw/text_fit.h"

namespace engine {

struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    TextLabel::Align align = TextLabel::Align::Center;
    int wrapWidth = 0;  // pixels; 0 breaks lines only at newlines
    int maxHeight = 0;  // pixels; 0 lets the text be as tall as it is
    TextLabel::Overflow overflow = TextLabel::Overflow::Shrink;
    TextBox Box() const { return {wrapWidth, maxHeight, overflow}; }
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

struct TextKeyHash {
    std::size_t operator()(const TextKey& key) const;
};

template <class Rendered>
class RenderedTextCache {
  public:
    static constexpr int kMaxPixelSize = 512;
    static constexpr std::uint64_t kStaleFrames = 120;
    static constexpr std::uint64_t kSweepEvery = 60;
    static constexpr std::size_t kMaxEntries = 1024;

    explicit RenderedTextCache(std::function<void(Rendered&)> release) : release_(std::move(release)) {}
    ~RenderedTextCache() {
        FreeWhere([](const Entry&) { return true; });
    }
    RenderedTextCache(const RenderedTextCache&) = delete;
    RenderedTextCache& operator=(const RenderedTextCache&) = delete;

    // The render of this look, fitted to its box (text_fit.h) the first time it is asked for, where
    // measure(key, shownText, pixelSize) gives the TextSize and render(key, shownText, pixelSize) the
    // render of the key's look of that text at that size; empty text and sizes below a pixel give an
    // empty Rendered.
    template <class Measure, class Render>
    Rendered Get(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                 const TextBox& box, Measure&& measure, Render&& render) {
        if (text.empty() || pixelSize <= 0) {
            return {};
        }
        TextKey key{text,        std::min(pixelSize, kMaxPixelSize), bold,
                    align,       std::max(0, box.wrapWidth),         std::max(0, box.maxHeight),
                    box.overflow};
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            ++renderCount_;
            Rendered rendered = RenderFitted(
                key.text, key.pixelSize, key.Box(),
                [&](const std::string& shown, int size) { return measure(key, shown, size); },
                [&](const std::string& shown, int size) { return render(key, shown, size); });
            found = entries_.emplace(std::move(key), Entry{rendered, frame_}).first;
        }
        found->second.lastUsed = frame_;
        return found->second.rendered;
    }

    // Called once a frame: ages the entries and releases the stale ones.
    void EndFrame() {
        ++frame_;
        if (frame_ % kSweepEvery != 0 && entries_.size() <= kMaxEntries) {
            return;
        }
        FreeWhere([&](const Entry& entry) { return frame_ - entry.lastUsed > kStaleFrames; });
        if (entries_.size() <= kMaxEntries) {
            return;
        }
        // Still over the ceiling: keep the most recently used.
        std::vector<std::uint64_t> ages;
        for (const auto& [key, entry] : entries_) {
            ages.push_back(entry.lastUsed);
        }
        std::nth_element(ages.begin(), ages.end() - static_cast<std::ptrdiff_t>(kMaxEntries), ages.end());
        const std::uint64_t keepFrom = *(ages.end() - static_cast<std::ptrdiff_t>(kMaxEntries));
        FreeWhere([&](const Entry& entry) { return entry.lastUsed < keepFrom; });
    }

    // The renders are gone with their device: dropped unreleased, made again when next asked for.
    void Forget() { entries_.clear(); }

    std::size_t RenderCount() const { return renderCount_; }
    std::size_t EntryCount() const { return entries_.size(); }

  private:
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };

    template <class Predicate>
    void FreeWhere(Predicate stale) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (stale(it->second)) {
                release_(it->second.rendered);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::function<void(Rendered&)> release_;
    std::unordered_map<TextKey, Entry, TextKeyHash> entries_;
    std::uint64_t frame_ = 0;
    std::size_t renderCount_ = 0;
};

}  // namespace engine
