#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/weak_ref.h"
#include "services/advertising_service.h"

namespace engine {

class Engine;

// A stand-in for the advertising service that needs no network: it simulates rewarded videos only.
// Once initialised with rewarded videos cached automatically, it has a video ready after a short load;
// a shown video counts down and reports finished (then closed) when the countdown ends, or only closed
// when the player closes it early. After either it loads the next video. Every report is posted to the
// game's thread and reaches the listener subscribed when it is delivered.
//
// Its state is public so that an overlay can draw the video with its countdown and a close button.
class LocalAdService : public AdvertisingService {
  public:
    struct Timing {
        float loadSeconds = 2;
        float videoSeconds = 15;
    };
    enum class VideoState { NotLoaded, Loading, Ready, Showing };

    explicit LocalAdService(Engine& engine) : LocalAdService(engine, Timing{}) {}
    LocalAdService(Engine& engine, Timing timing);
    LocalAdService(const LocalAdService&) = delete;
    LocalAdService& operator=(const LocalAdService&) = delete;

    void SetOptions(const AdOptions& options) override { options_ = options; }
    void Subscribe(AdListener& listener) override { listener_ = &listener; }
    void Unsubscribe(const AdListener& listener) override;
    void Initialize(const std::string& appKey, std::uint32_t kinds) override;
    bool IsLoaded(AdKind kind) const override;
    bool CanShow(AdKind kind, const std::string& placement) const override;
    void Show(AdKind kind, const std::string& placement) override;
    // Only rewarded videos are simulated, so there is no banner or interstitial to destroy.
    void Destroy(AdKind) override {}

    // The player closes the video being shown; before its countdown ends the reward is forfeit.
    void CloseVideo();

    VideoState GetVideoState() const { return state_; }
    // Seconds until the video being shown finishes; 0 when none is shown.
    float VideoSecondsLeft() const;
    const std::string& ShowingPlacement() const { return placement_; }
    const AdOptions& GetOptions() const { return options_; }
    bool IsInitialized() const { return initialized_; }

  private:
    double Now() const;
    void StartLoadingIfCached();
    void Finish();
    void KeepTicking();
    void Tick();
    void Deliver(std::function<void(AdListener&)> report);

    Engine& engine_;
    Timing timing_;
    AdOptions options_;
    AdListener* listener_ = nullptr;
    bool initialized_ = false;
    VideoState state_ = VideoState::NotLoaded;
    double phaseEndsAt_ = 0;  // when the load or the video being shown ends
    std::string placement_;
    bool tickPosted_ = false;
    // Posted reports hold this, not the service, so that they fall silent once it is gone.
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

}  // namespace engine
