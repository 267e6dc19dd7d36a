/*
 * Simulates rewarded videos as a small state machine: not loaded, loading, ready, showing, and
 * then loading again. Loading and showing share one end time, which a task that posts itself again
 * checks until the phase is over. Reports are posted instead of being called directly, so a
 * listener is never entered from inside the call that caused the report. Options must be set
 * before initialisation, since they decide whether loading starts at all.
 */
#include "services/local_ad_service.h"

#include "engine/engine.h"

namespace engine {

namespace {
constexpr const char* kNetworkName = "local";
}

LocalAdService::LocalAdService(Engine& engine, Timing timing) : engine_(engine), timing_(timing) {}

double LocalAdService::Now() const {
    return engine_.GetClock().PreciseTime();
}

void LocalAdService::Unsubscribe(const AdListener& listener) {
    // A listener that has already been replaced cannot remove its successor.
    if (listener_ == &listener) {
        listener_ = nullptr;
    }
}

void LocalAdService::Initialize(const std::string& /*appKey*/, std::uint32_t kinds) {
    // A repeated call reports nothing, but it can still start a load if no video is loaded yet.
    const bool first = !initialized_;
    initialized_ = true;
    if (first) {
        Deliver([](AdListener& listener) { listener.OnInitializationFinished({}); });
    }
    if ((kinds & kAdRewardedVideo) != 0 && state_ == VideoState::NotLoaded) {
        StartLoadingIfCached();
    }
}

void LocalAdService::StartLoadingIfCached() {
    // Without automatic caching the service rests here after initialisation and after each video.
    if ((options_.autoCache & kAdRewardedVideo) == 0) {
        state_ = VideoState::NotLoaded;
        return;
    }
    state_ = VideoState::Loading;
    phaseEndsAt_ = Now() + timing_.loadSeconds;
    KeepTicking();
}

bool LocalAdService::IsLoaded(AdKind kind) const {
    return kind == kAdRewardedVideo && state_ == VideoState::Ready;
}

bool LocalAdService::CanShow(AdKind kind, const std::string& /*placement*/) const {
    // Every placement allows a show whenever a video is ready.
    return IsLoaded(kind);
}

void LocalAdService::Show(AdKind kind, const std::string& placement) {
    if (!CanShow(kind, placement)) {
        if (kind == kAdRewardedVideo) {
            Deliver([](AdListener& listener) { listener.OnRewardedVideoShowFailed(); });
        }
        return;
    }
    // Changed at once, before the reports go out, so a second request in the same frame is
    // refused.
    state_ = VideoState::Showing;
    placement_ = placement;
    phaseEndsAt_ = Now() + timing_.videoSeconds;
    Deliver([](AdListener& listener) { listener.OnRewardedVideoShown(); });
    // The placement is captured by value because the member may be cleared before the report is
    // delivered.
    Deliver([placement](AdListener& listener) {
        listener.OnAdRevenueReceived({kNetworkName, placement, 0, "USD"});
    });
    KeepTicking();
}

float LocalAdService::VideoSecondsLeft() const {
    if (state_ != VideoState::Showing) {
        return 0;
    }
    const double left = phaseEndsAt_ - Now();
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

void LocalAdService::CloseVideo() {
    if (state_ != VideoState::Showing) {
        return;
    }
    // The countdown can run out shortly before the next tick notices. A close in that gap still
    // counts as finished and earns the reward.
    if (VideoSecondsLeft() <= 0) {
        Finish();
        return;
    }
    placement_.clear();
    Deliver([](AdListener& listener) { listener.OnRewardedVideoClosed(false); });
    StartLoadingIfCached();
}

// The reward is reported before the close, so a listener hearing of the close already knows the
// outcome.
void LocalAdService::Finish() {
    placement_.clear();
    Deliver([](AdListener& listener) { listener.OnRewardedVideoFinished(1, "reward"); });
    Deliver([](AdListener& listener) { listener.OnRewardedVideoClosed(true); });
    StartLoadingIfCached();
}

void LocalAdService::Tick() {
    if (Now() < phaseEndsAt_) {
        return;
    }
    if (state_ == VideoState::Loading) {
        state_ = VideoState::Ready;
        Deliver([](AdListener& listener) { listener.OnRewardedVideoLoaded(false); });
    } else if (state_ == VideoState::Showing) {
        Finish();
    }
}

// Loads and countdowns advance between frames, checked once before each frame while one is running.
void LocalAdService::KeepTicking() {
    // At most one tick is pending at a time. Ticking stops by itself once a video is ready, and
    // showing it starts it again.
    if (tickPosted_ || (state_ != VideoState::Loading && state_ != VideoState::Showing)) {
        return;
    }
    tickPosted_ = true;
    engine_.Post([this, life = std::weak_ptr<LifeToken>(life_)] {
        // The token is checked before any member is touched, because the service may be gone by
        // the time the task runs.
        if (life.expired()) {
            return;
        }
        // Cleared before the tick, which may finish a video and post the next tick for the new
        // load; the call after it then sees the flag set and posts no second one.
        tickPosted_ = false;
        Tick();
        KeepTicking();
    });
}

void LocalAdService::Deliver(std::function<void(AdListener&)> report) {
    engine_.Post([this, life = std::weak_ptr<LifeToken>(life_), report = std::move(report)] {
        if (life.expired() || listener_ == nullptr) {
            return;
        }
        report(*listener_);
    });
}

}  // namespace engine
