#include "services/local_ad_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

using engine::LocalAdService;
using State = LocalAdService::VideoState;

// Seconds per frame. Delays can end a frame or so late through rounding, so the tests run two
// frames longer than a delay needs.
constexpr float kFrame = 0.1f;

// Writes down every rewarded-video report it hears.
class Journal : public engine::AdListener {
  public:
    std::vector<std::string> lines;

    void OnInitializationFinished(const std::vector<std::string>&) override {
        lines.push_back("initialized");
    }
    void OnAdRevenueReceived(const engine::AdRevenue&) override { lines.push_back("revenue"); }
    void OnRewardedVideoLoaded(bool) override { lines.push_back("loaded"); }
    void OnRewardedVideoShowFailed() override { lines.push_back("show failed"); }
    void OnRewardedVideoShown() override { lines.push_back("shown"); }
    void OnRewardedVideoFinished(double, const std::string&) override { lines.push_back("finished"); }
    void OnRewardedVideoClosed(bool finished) override {
        lines.push_back(finished ? "closed finished" : "closed early");
    }
};

class LocalAdServiceTest : public testing::Test {
  protected:
    // Options and listener are set before any test calls Initialize, so that loading starts by
    // itself and the first report is heard.
    LocalAdServiceTest() {
        engine::AdOptions options;
        options.autoCache = engine::kAdRewardedVideo;
        service.SetOptions(options);
        service.Subscribe(journal);
    }

    // Initialises and runs until the first video is ready; the journal starts empty afterwards.
    void MakeReady() {
        service.Initialize("", engine::kAdRewardedVideo);
        engine.RunFor(kTiming.loadSeconds + 2 * kFrame, kFrame);
        // A failed ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_EQ(service.GetVideoState(), State::Ready);
        journal.lines.clear();
    }

    static constexpr LocalAdService::Timing kTiming{.loadSeconds = 2, .videoSeconds = 5};
    // Declared before the service, which is built with it and must be destroyed first.
    engine::Engine engine;
    LocalAdService service{engine, kTiming};
    Journal journal;
};

TEST_F(LocalAdServiceTest, CachesAVideoAfterTheLoadDelayAndReportsBetweenFrames) {
    // Both kinds are initialised, but only the rewarded video is in autoCache, so the interstitial
    // stays unloaded below.
    service.Initialize("", engine::kAdInterstitial | engine::kAdRewardedVideo);
    EXPECT_EQ(service.GetVideoState(), State::Loading);
    EXPECT_TRUE(journal.lines.empty()) << "reports wait for the game's next frame";

    // Stops at 1.9 of the 2 seconds; the three frames after it pass the end of the delay.
    engine.RunFor(kTiming.loadSeconds - kFrame, kFrame);
    EXPECT_FALSE(service.IsLoaded(engine::kAdRewardedVideo));
    EXPECT_EQ(journal.lines, std::vector<std::string>{"initialized"});

    engine.RunFor(3 * kFrame, kFrame);
    EXPECT_TRUE(service.IsLoaded(engine::kAdRewardedVideo));
    EXPECT_TRUE(service.CanShow(engine::kAdRewardedVideo, "default"));
    EXPECT_FALSE(service.IsLoaded(engine::kAdInterstitial));
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"initialized", "loaded"}));
}

TEST_F(LocalAdServiceTest, AWatchedVideoFinishesWhenItsCountdownEndsAndTheNextOneLoads) {
    MakeReady();
    service.Show(engine::kAdRewardedVideo, "MONEY");
    EXPECT_EQ(service.GetVideoState(), State::Showing);
    EXPECT_EQ(service.ShowingPlacement(), "MONEY");
    EXPECT_FALSE(service.IsLoaded(engine::kAdRewardedVideo));

    engine.RunFor(2, kFrame);
    // Two of five seconds are played, so about 3 are left, give or take 0.2.
    EXPECT_NEAR(service.VideoSecondsLeft(), kTiming.videoSeconds - 2, 2 * kFrame);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"shown", "revenue"}));

    engine.RunFor(kTiming.videoSeconds - 2 + 2 * kFrame, kFrame);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"shown", "revenue", "finished", "closed finished"}));
    // The next load begins without a new call, because automatic caching is on.
    EXPECT_EQ(service.GetVideoState(), State::Loading);
    EXPECT_EQ(service.VideoSecondsLeft(), 0);

    engine.RunFor(kTiming.loadSeconds + 2 * kFrame, kFrame);
    EXPECT_TRUE(service.IsLoaded(engine::kAdRewardedVideo));
}

TEST_F(LocalAdServiceTest, ClosingEarlyForfeitsTheFinishedReport) {
    MakeReady();
    service.Show(engine::kAdRewardedVideo, "TIME");
    engine.RunFor(1, kFrame);
    service.CloseVideo();
    // Runs 7.2 seconds, past the point where the countdown would have ended, so a late "finished"
    // would show up; the next video has time to load.
    engine.RunFor(kTiming.videoSeconds + kTiming.loadSeconds + 2 * kFrame, kFrame);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"shown", "revenue", "closed early", "loaded"}));
}

TEST_F(LocalAdServiceTest, RefusesShowsWithoutAReadyVideo) {
    service.Show(engine::kAdRewardedVideo, "TIME");
    engine.RunFrames(2, kFrame);
    EXPECT_EQ(journal.lines, std::vector<std::string>{"show failed"});
    EXPECT_EQ(service.GetVideoState(), State::NotLoaded);

    // Without automatic caching nothing is ever fetched.
    engine::AdOptions noCache;
    service.SetOptions(noCache);
    service.Initialize("", engine::kAdRewardedVideo);
    engine.RunFor(kTiming.loadSeconds * 3, kFrame);
    EXPECT_FALSE(service.IsLoaded(engine::kAdRewardedVideo));
}

TEST_F(LocalAdServiceTest, ReportsReachOnlyTheListenerSubscribedAtDelivery) {
    MakeReady();
    // The reports of this show are still waiting when the listener leaves, so even "shown" must
    // not arrive.
    service.Show(engine::kAdRewardedVideo, "TIME");
    service.Unsubscribe(journal);
    engine.RunFor(kTiming.videoSeconds + 2 * kFrame, kFrame);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(LocalAdServiceLifetime, PostedReportsFallSilentOnceTheServiceIsGone) {
    engine::Engine engine;
    Journal journal;
    {
        // The inner scope destroys the service while the engine still holds its posted reports;
        // running them afterwards must neither reach the journal nor use the dead service.
        engine::AdOptions options;
        options.autoCache = engine::kAdRewardedVideo;
        LocalAdService service(engine);
        service.SetOptions(options);
        service.Subscribe(journal);
        service.Initialize("", engine::kAdRewardedVideo);
    }
    engine.RunFor(5, 0.1f);
    EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
