/*
 * Connects the game to an advertising service and turns a finished rewarded video into a booster.
 * Initialize picks the service, hands it the options and registers this object as listener;
 * ShowRewardedVideo then remembers the reward name and starts the video. The service reports back
 * through the On... callbacks, of which OnRewardedVideoFinished grants the reward and the others
 * just log. The remembered name is the sole link between request and reward.
 */
#include "boosters/ad_service.h"

#include "boosters/booster_controller.h"
#include "engine/log.h"
#include "services/local_ad_service.h"

namespace game {

namespace {

engine::AdOptions GameAdOptions() {
    engine::AdOptions options;
    options.testing = false;
    options.userId = "1";
    options.userAge = 18;
    options.locationTracking = false;
    options.muteVideosIfCallsMuted = true;
    options.childDirectedTreatment = false;
    options.loadedEventOnPrecache = engine::kAdInterstitial;
    // Each entry pairs a network with a bit mask of ad kinds: the first is off for all four kinds
    // named in KindName, the second for banners alone.
    options.disabledNetworks = {
        {"vungle", engine::kAdInterstitial | engine::kAdBanner | engine::kAdRewardedVideo | engine::kAdMrec},
        {"yandex", engine::kAdBanner},
    };
    // The same two kinds that Initialize requests from the service.
    options.autoCache = engine::kAdInterstitial | engine::kAdRewardedVideo;
    return options;
}

const char* KindName(engine::AdKind kind) {
    switch (kind) {
        case engine::kAdInterstitial:
            return "Interstitial";
        case engine::kAdBanner:
            return "Banner";
        case engine::kAdRewardedVideo:
            return "RewardedVideo";
        case engine::kAdMrec:
            return "Mrec";
    }
    // Reached by a value that matches no case, such as several kinds combined in one mask.
    return "Ad";
}

const char* EventName(engine::AdEvent event) {
    switch (event) {
        case engine::AdEvent::Loaded:
            return "Loaded";
        case engine::AdEvent::FailedToLoad:
            return "FailedToLoad";
        case engine::AdEvent::Shown:
            return "Shown";
        case engine::AdEvent::ShowFailed:
            return "ShowFailed";
        case engine::AdEvent::Clicked:
            return "Clicked";
        case engine::AdEvent::Closed:
            return "Closed";
        case engine::AdEvent::Expired:
            return "Expired";
    }
    return "Event";
}

}  // namespace

void AdService::Initialize() {
    // A service given through SetService beforehand is kept; the local one is made just when there
    // is none.
    if (service_ == nullptr) {
        engine::Log::Info("AdService: rewarded videos come from the local stand-in");
        service_ = std::make_shared<engine::LocalAdService>(GetEngine());
    }
    // An empty key is logged but does not stop the initialisation.
    if (AppKey.empty()) {
        engine::Log::Info("AdService: no application key is configured (INDUSTRY_AD_APP_KEY)");
    }
    // Options and subscription come before Initialize, so the service starts with these settings
    // and events raised during its start already have a listener.
    service_->SetOptions(GameAdOptions());
    service_->Subscribe(*this);
    service_->Initialize(AppKey, engine::kAdInterstitial | engine::kAdRewardedVideo);
}

bool AdService::IsReadyToShowAds() const {
    // The null test must stay first, as this may be asked before Initialize has set a service.
    return service_ != nullptr && service_->IsLoaded(engine::kAdRewardedVideo) &&
           service_->CanShow(engine::kAdRewardedVideo, kDefaultPlacement);
}

void AdService::ShowRewardedVideo(const std::string& placementName) {
    if (!IsReadyToShowAds()) {
        return;
    }
    // Stored before Show, so the name is in place even if the service reports the finish from
    // within that call.
    currentRewardName = placementName;
    service_->Show(engine::kAdRewardedVideo, placementName);
}

void AdService::OnDestroy() {
    // The service is shared and may outlive this object, so it must drop the listener before the
    // pointer to it dangles.
    if (service_ != nullptr) {
        service_->Unsubscribe(*this);
        service_->Destroy(engine::kAdBanner);
    }
}

void AdService::OnInitializationFinished(const std::vector<std::string>& errors) {
    engine::Log::Info("OnInitializationFinished, errors: " + std::to_string(errors.size()));
}

void AdService::OnAdRevenueReceived(const engine::AdRevenue& revenue) {
    engine::Log::Info("OnAdRevenueReceived " + revenue.networkName + " " + revenue.placement);
}

void AdService::OnAdEvent(engine::AdKind kind, engine::AdEvent event) {
    // Joins the two names into one label: a rewarded video that expired logs
    // "OnRewardedVideoExpired".
    engine::Log::Info(std::string("On") + KindName(kind) + EventName(event));
}

void AdService::OnRewardedVideoFailedToLoad() {
    engine::Log::Info("OnRewardedVideoFailedToLoad");
}

void AdService::OnRewardedVideoShowFailed() {
    engine::Log::Info("OnRewardedVideoShowFailed");
}

void AdService::OnRewardedVideoShown() {
    engine::Log::Info("Видео показано ");
}

void AdService::OnRewardedVideoFinished(double /*amount*/, const std::string& /*currency*/) {
    // The comparison is exact and case-sensitive; another name, or an empty one, grants nothing
    // and is logged as an error.
    if (currentRewardName == "TIME") {
        BoosterController::StartTimeBoost();
        engine::Log::Info("Видео показано и Дана награда ВРЕМЯ");
    } else if (currentRewardName == "MONEY") {
        BoosterController::StartMoneyBoost();
        engine::Log::Info("Видео показано и Дана награда Деньги");
    } else {
        engine::Log::Info("Видео показано но есть ошибка!");
    }
    // Clearing the name means a repeated finish report without a new request grants nothing.
    currentRewardName.clear();
}

void AdService::OnRewardedVideoClosed(bool /*finished*/) {
    engine::Log::Info("Видео закрыто ");
}

}  // namespace game
