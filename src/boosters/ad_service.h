#pragma once

#include <memory>
#include <string>

#include "engine/behaviour.h"
#include "services/advertising_service.h"

namespace game {

// The game's link to the advertising service: rewarded videos for the boosters. A finished video grants
// the booster named when it was asked for: "TIME" or "MONEY".
class AdService : public engine::Behaviour, public engine::AdListener {
  public:
    static constexpr const char* kDefaultPlacement = "default";

    std::string currentRewardName;
    // Issued by the advertising service for this game; configured, never written into the code.
    std::string AppKey = engine::AdAppKeyFromEnvironment();

    // The service to use; without one, the first initialisation sets up the local stand-in.
    void SetService(std::shared_ptr<engine::AdvertisingService> service) { service_ = std::move(service); }

    void Initialize();
    // A rewarded video is loaded and may be shown now.
    bool IsReadyToShowAds() const;
    // placementName is the reward name; does nothing unless a video is ready.
    void ShowRewardedVideo(const std::string& placementName);

    void OnStart() override { Initialize(); }
    void OnDestroy() override;

    void OnInitializationFinished(const std::vector<std::string>& errors) override;
    void OnAdRevenueReceived(const engine::AdRevenue& revenue) override;
    void OnAdEvent(engine::AdKind kind, engine::AdEvent event) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoShown() override;
    // The amount and currency the service reports are not used: the reward is the booster asked for.
    void OnRewardedVideoFinished(double amount, const std::string& currency) override;
    void OnRewardedVideoClosed(bool finished) override;

  private:
    std::shared_ptr<engine::AdvertisingService> service_;
};

}  // namespace game
