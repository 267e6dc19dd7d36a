#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Kinds of advertisement, combined as bit flags where a call takes several.
enum AdKind : std::uint32_t {
    kAdInterstitial = 1,
    kAdBanner = 2,
    kAdRewardedVideo = 4,
    kAdMrec = 8,
};

// Set once before the service is initialised.
struct AdOptions {
    bool testing = false;
    std::string userId;
    int userAge = 0;
    bool locationTracking = true;
    bool muteVideosIfCallsMuted = false;
    bool childDirectedTreatment = false;
    std::uint32_t loadedEventOnPrecache = 0;  // kinds whose pre-cached ads report loaded
    std::vector<std::pair<std::string, std::uint32_t>>
        disabledNetworks;         // network name and the kinds it skips
    std::uint32_t autoCache = 0;  // kinds the service fetches again by itself after each show
};

struct AdRevenue {
    std::string networkName;
    std::string placement;
    double revenue = 0;
    std::string currency;
};

enum class AdEvent { Loaded, FailedToLoad, Shown, ShowFailed, Clicked, Closed, Expired };

// What the advertising service reports. Every call arrives on the game's thread, between frames.
class AdListener {
  public:
    virtual ~AdListener() = default;

    virtual void OnInitializationFinished(const std::vector<std::string>& /*errors*/) {}
    virtual void OnAdRevenueReceived(const AdRevenue& /*revenue*/) {}
    // Interstitials, banners and medium rectangles.
    virtual void OnAdEvent(AdKind /*kind*/, AdEvent /*event*/) {}

    virtual void OnRewardedVideoLoaded(bool /*isPrecache*/) {}
    virtual void OnRewardedVideoFailedToLoad() {}
    virtual void OnRewardedVideoShowFailed() {}
    virtual void OnRewardedVideoShown() {}
    virtual void OnRewardedVideoFinished(double /*amount*/, const std::string& /*currency*/) {}
    virtual void OnRewardedVideoClosed(bool /*finished*/) {}
    virtual void OnRewardedVideoExpired() {}
    virtual void OnRewardedVideoClicked() {}

  protected:
    AdListener() = default;
    AdListener(const AdListener&) = default;
    AdListener& operator=(const AdListener&) = default;
};

// The advertising service as the game uses it. One listener at a time hears its reports.
class AdvertisingService {
  public:
    virtual ~AdvertisingService() = default;

    virtual void SetOptions(const AdOptions& options) = 0;
    virtual void Subscribe(AdListener& listener) = 0;
    virtual void Unsubscribe(const AdListener& listener) = 0;
    virtual void Initialize(const std::string& appKey, std::uint32_t kinds) = 0;
    virtual bool IsLoaded(AdKind kind) const = 0;
    virtual bool CanShow(AdKind kind, const std::string& placement) const = 0;
    // Reports the show and its end through the listener; a refused show reports a show failure.
    virtual void Show(AdKind kind, const std::string& placement) = 0;
    virtual void Destroy(AdKind kind) = 0;
};

// The application key the advertising service issued for this game, from the environment variable
// INDUSTRY_AD_APP_KEY: 48 lower-case hexadecimal characters. Empty when unset or malformed.
std::string AdAppKeyFromEnvironment();

}  // namespace engine
