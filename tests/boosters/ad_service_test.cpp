#include "boosters/ad_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "boosters/booster_controller.h"
#include "boosters/global_timer.h"
#include "engine/log.h"
#include "services/local_ad_service.h"
#include "support/booster_fixture.h"
#include "support/monitor_label.h"
#include "support/scripted_ad_service.h"
#include "support/store_fixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.1f;
constexpr engine::LocalAdService::Timing kTiming{.loadSeconds = 1, .videoSeconds = 3};

class AdServiceTest : public testing_support::IdleBoosters {
  protected:
    // The component belongs to the scene, so the returned reference is valid only until its scene
    // object is destroyed.
    AdService& MakeAdService(std::shared_ptr<engine::AdvertisingService> service) {
        auto& ads = engine.GetScene().CreateObject("AdService").AddComponent<AdService>();
        ads.SetService(std::move(service));
        return ads;
    }

    // The game's ad service over the stand-in, run until its first video is cached.
    AdService& ReadyAdService() {
        // With a load time of 1 second and frames of 0.1, the run lasts 1.2 seconds; the two extra
        // frames leave room for rounding and for the loaded state to reach the component.
        AdService& ads = MakeAdService(standIn);
        engine.RunFor(kTiming.loadSeconds + 2 * kFrame, kFrame);
        // A function that returns a value cannot use ASSERT, so a failure here is recorded and the
        // calling test carries on.
        EXPECT_TRUE(ads.IsReadyToShowAds());
        return ads;
    }

    // Runs 3.3 seconds for a 3 second video, so the finish and close reports arrive before the
    // caller checks anything. It stays short of the 1 second load that follows.
    void WatchToTheEnd() { engine.RunFor(kTiming.videoSeconds + 3 * kFrame, kFrame); }

    // Must stay the first member: the initialisers below use the engine, and members are built in
    // declaration order.
    engine::Engine engine;
    engine::TextLabel& monitor = testing_support::MakeMonitorLabel(engine);
    Storage& storage = testing_support::StoreBuilder(engine).Build();  // level 1: a reward of 50000
    std::shared_ptr<engine::LocalAdService> standIn =
        std::make_shared<engine::LocalAdService>(engine, kTiming);
};

TEST_F(AdServiceTest, StartsBySettingOptionsThenSubscribingThenInitialising) {
    auto scripted = std::make_shared<testing_support::ScriptedAdService>();
    AdService& ads = MakeAdService(scripted);
    // Set after the component exists but before any frame runs, which is still early enough for
    // initialisation to pick it up.
    ads.AppKey = std::string(48, 'f');
    engine.RunFrames(1, kFrame);

    // The whole list is compared, so an extra call fails as surely as a wrong order. The ad kinds
    // are bit flags joined with OR and recorded as one decimal number.
    EXPECT_EQ(scripted->calls,
              (std::vector<std::string>{
                  "options", "subscribe",
                  "initialize " + std::to_string(engine::kAdInterstitial | engine::kAdRewardedVideo)}));
    EXPECT_EQ(scripted->appKey, ads.AppKey);
    const engine::AdOptions& o = scripted->options;
    EXPECT_FALSE(o.testing);
    EXPECT_EQ(o.userId, "1");
    EXPECT_EQ(o.userAge, 18);
    EXPECT_FALSE(o.locationTracking);
    EXPECT_TRUE(o.muteVideosIfCallsMuted);
    EXPECT_FALSE(o.childDirectedTreatment);
    EXPECT_EQ(o.loadedEventOnPrecache, engine::kAdInterstitial);
    const std::uint32_t allKinds =
        engine::kAdInterstitial | engine::kAdBanner | engine::kAdRewardedVideo | engine::kAdMrec;
    EXPECT_EQ(o.disabledNetworks, (std::vector<std::pair<std::string, std::uint32_t>>{
                                      {"vungle", allKinds}, {"yandex", engine::kAdBanner}}));
    EXPECT_EQ(o.autoCache, engine::kAdInterstitial | engine::kAdRewardedVideo);

    // No frame runs between this and the checks, so the teardown calls have to be made inside
    // Destroy itself: first unsubscribe, then destroy the banner.
    engine.GetScene().Destroy(ads.GetSceneObject());
    EXPECT_EQ(scripted->calls.back(), "destroy " + std::to_string(engine::kAdBanner));
    EXPECT_EQ(scripted->calls[scripted->calls.size() - 2], "unsubscribe");
}

TEST_F(AdServiceTest, TakesItsAppKeyFromTheEnvironmentOnlyWhenWellFormed) {
    const char* kVariable = "INDUSTRY_AD_APP_KEY";
    const char* before = std::getenv(kVariable);
    // Copied into a string because the pointer from getenv may no longer be valid once setenv or
    // unsetenv changes the variable.
    const std::optional<std::string> saved =
        before != nullptr ? std::optional<std::string>(before) : std::nullopt;
    const std::string wellFormed = "0123456789abcdef0123456789abcdef0123456789abcdef";
    // The same 48 hex digits as above, so letter case is the only reason for refusal.
    const std::string upperCase = "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF";

    setenv(kVariable, wellFormed.c_str(), 1);
    EXPECT_EQ(AdService().AppKey, wellFormed);

    engine::Log::Clear();
    setenv(kVariable, upperCase.c_str(), 1);
    EXPECT_EQ(AdService().AppKey, "");
    for (const auto& entry : engine::Log::Entries()) {
        EXPECT_EQ(entry.message.find(upperCase), std::string::npos) << "the key must stay out of the log";
    }
    // Shows that the refusal was logged, and that the loop above had entries to look through.
    EXPECT_FALSE(engine::Log::Entries().empty());

    unsetenv(kVariable);
    EXPECT_EQ(AdService().AppKey, "");

    // When the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (saved) {
        setenv(kVariable, saved->c_str(), 1);
    }
}

TEST_F(AdServiceTest, AskingWithoutAReadyVideoChangesNothing) {
    AdService& ads = MakeAdService(standIn);
    // Stands for a name left by an earlier request; a refused request must not replace it.
    ads.currentRewardName = "MONEY";
    // One frame is 0.1 seconds, well short of the 1 second load, so no video can be ready yet.
    engine.RunFrames(1, kFrame);
    ASSERT_FALSE(ads.IsReadyToShowAds());

    ads.ShowRewardedVideo("TIME");
    EXPECT_EQ(ads.currentRewardName, "MONEY");
    EXPECT_NE(standIn->GetVideoState(), engine::LocalAdService::VideoState::Showing);
}

TEST_F(AdServiceTest, AVideoIsReadyWhenLoadedAndShowableAtTheDefaultPlacement) {
    struct Case {
        bool loaded;
        const char* showablePlacement;
        bool ready;
    };
    // Each of the two conditions fails once on its own, which shows that neither is enough alone.
    const Case cases[] = {{true, "default", true}, {true, "menu", false}, {false, "default", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loaded ? "loaded" : "not loaded") + ", showable at " +
                     c.showablePlacement);
        auto scripted = std::make_shared<testing_support::ScriptedAdService>();
        scripted->loaded = c.loaded;
        scripted->showablePlacement = c.showablePlacement;
        AdService& ads = MakeAdService(scripted);
        engine.RunFrames(1, kFrame);
        EXPECT_EQ(ads.IsReadyToShowAds(), c.ready);
        ads.ShowRewardedVideo("TIME");
        const std::string show = "show " + std::to_string(engine::kAdRewardedVideo) + " TIME";
        // Counting the exact entry checks both sides: one show call when ready, none when not. The
        // reward name travels as the placement.
        EXPECT_EQ(std::count(scripted->calls.begin(), scripted->calls.end(), show), c.ready ? 1 : 0);
        // Removes this case's component before the next iteration creates another with its own
        // scripted service.
        engine.GetScene().Destroy(ads.GetSceneObject());
        engine.RunFrames(1, kFrame);
    }
}

TEST_F(AdServiceTest, AFinishedMoneyVideoPaysOnceAndClearsTheName) {
    AdService& ads = ReadyAdService();
    storage.money = 10;
    engine::Log::Clear();

    ads.ShowRewardedVideo("MONEY");
    EXPECT_EQ(ads.currentRewardName, "MONEY");
    EXPECT_EQ(standIn->ShowingPlacement(), "MONEY");
    WatchToTheEnd();

    EXPECT_EQ(storage.GetMoney(), 10 + 50000);
    EXPECT_EQ(ads.currentRewardName, "");
    EXPECT_TRUE(engine::Log::Contains("Видео показано "));
    EXPECT_TRUE(engine::Log::Contains("Видео показано и Дана награда Деньги"));
    EXPECT_TRUE(engine::Log::Contains("Видео закрыто "));

    // Even with the cooldown over, a second report without a new request pays nothing.
    GlobalTimer::ostalosVremeniMoneyBoost = 0;
    ads.OnRewardedVideoFinished(1, "reward");
    EXPECT_EQ(storage.GetMoney(), 10 + 50000);
    EXPECT_TRUE(engine::Log::Contains("Видео показано но есть ошибка!"));

    // The stand-in has cached the next video by itself.
    engine.RunFor(kTiming.loadSeconds + 2 * kFrame, kFrame);
    EXPECT_TRUE(ads.IsReadyToShowAds());
}

TEST_F(AdServiceTest, RewardNamesAreMatchedExactly) {
    struct Case {
        const char* name;
        bool timeBoost;
        bool money;
        const char* logLine;
    };
    const Case cases[] = {
        {"TIME", true, false, "Видео показано и Дана награда ВРЕМЯ"},
        {"MONEY", false, true, "Видео показано и Дана награда Деньги"},
        {"time", false, false, "Видео показано но есть ошибка!"},
        {"money", false, false, "Видео показано но есть ошибка!"},
        {"", false, false, "Видео показано но есть ошибка!"},
    };
    AdService& ads = ReadyAdService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the boosts left by the previous case; a running countdown would otherwise spoil
        // the checks below.
        Reset();
        storage.money = 0;
        engine::Log::Clear();

        ads.ShowRewardedVideo(c.name);
        WatchToTheEnd();

        EXPECT_EQ(GlobalTimer::ostalosVremeni > 0, c.timeBoost);
        EXPECT_EQ(storage.GetMoney(), c.money ? 50000 : 0);
        EXPECT_TRUE(engine::Log::Contains(c.logLine));
        EXPECT_EQ(ads.currentRewardName, "");
        // One service is shared by all the cases, so the next video must be loaded before the next
        // request.
        engine.RunFor(kTiming.loadSeconds + 2 * kFrame, kFrame);
    }
}

TEST_F(AdServiceTest, AVideoClosedEarlyGrantsNothingAndKeepsTheName) {
    AdService& ads = ReadyAdService();
    ads.ShowRewardedVideo("TIME");
    // Stops 1 second into a 3 second video, so the finish report cannot have come first.
    engine.RunFor(1, kFrame);
    standIn->CloseVideo();
    engine.RunFrames(2, kFrame);

    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0);
    EXPECT_EQ(ads.currentRewardName, "TIME");
    EXPECT_TRUE(engine::Log::Contains("Видео закрыто "));
}

}  // namespace
}  // namespace game
