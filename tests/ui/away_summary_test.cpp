// The panel a returning player reads: what the time away brought, exact and largest first, at start-up
// and on coming back from the background, and nothing when nothing came of it.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "boosters/global_timer.h"
#include "content/game_content.h"
#include "simulation/headless_game.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class AwaySummaryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ShippedLoad().IsUsable());
        GlobalTimer::ostalosVremeni = 0;
        GlobalTimer::ostalosVremeniMoneyBoost = 0;
        game_.emplace(ShippedContent(),
                      HeadlessGame::Settings{.dataFolder = folder_.Path(), .frameTime = 0.05f});
        Record().learnStage0Finished = true;  // no opening tip over the panel
        // Iron too, so that two mines have something to report.
        Entity(EntityType::Iron).SetOpen();
        Play(1);
    }

    void Play(double seconds) {
        for (int frames = static_cast<int>(seconds / 0.05); frames > 0; --frames) {
            game_->Step();
        }
    }
    UserData& Record() const { return game_->GetStore().GetUserData(); }
    BaseEntity& Entity(EntityType type) const { return *game_->GetStore().GetEntity(type); }
    const AwaySummary& Summary() const { return *game_->GetScene().away.summary; }
    bool Shown() const { return Summary().panel->IsActiveInHierarchy(); }
    std::vector<std::string> Gains() const { return Lines(Summary().gainsText->text); }

    // What each of the ores gained over a call, for the expected lines.
    template <class Action>
    std::vector<std::pair<EntityType, std::int32_t>> GainsOver(Action action) {
        const std::int32_t copper = Entity(EntityType::Copper).GetCurrentCount();
        const std::int32_t iron = Entity(EntityType::Iron).GetCurrentCount();
        action();
        game_->Step();  // the panel reads the start-up catch-up before its first frame
        return {{EntityType::Copper, Entity(EntityType::Copper).GetCurrentCount() - copper},
                {EntityType::Iron, Entity(EntityType::Iron).GetCurrentCount() - iron}};
    }

    // The lines the panel must show for those gains: largest first, each exact.
    static std::vector<std::string> Expected(std::vector<std::pair<EntityType, std::int32_t>> gains) {
        std::stable_sort(gains.begin(), gains.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        std::vector<std::string> lines;
        for (const auto& [type, amount] : gains) {
            if (amount > 0) {
                lines.push_back("+" + std::to_string(amount) + " " + EntityTypeName(type));
            }
        }
        return lines;
    }

    testing_support::ScratchFolder folder_;
    std::optional<HeadlessGame> game_;
};

TEST_F(AwaySummaryTest, AStartAfterTimeAwayTellsHowLongAndWhatEachMineMadeLargestFirst) {
    const auto gains = GainsOver([&] { game_->Restart(110); });
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Summary().awayText->text, "You were away for 1m 50s");
    EXPECT_EQ(Gains(), Expected(gains));
    EXPECT_EQ(Gains().size(), 2u);  // Copper and Iron
    EXPECT_EQ(Summary().capText->text, "");
}

TEST_F(AwaySummaryTest, TimeAwayPastTheCapSaysThatOnlyFiveMinutesCount) {
    const struct {
        double away;
        const char* told;
    } cases[] = {{3 * 3600.0, "You were away for 3h"}, {301, "You were away for 5m 1s"}};
    for (const auto& c : cases) {
        const auto gains = GainsOver([&] { game_->Restart(c.away); });
        ASSERT_TRUE(Shown()) << c.away;
        EXPECT_EQ(Summary().awayText->text, c.told);
        EXPECT_EQ(Gains(), Expected(gains)) << c.away;
        EXPECT_EQ(Summary().capText->text, "Time away counts up to 5 minutes");
    }
}

TEST_F(AwaySummaryTest, ComingBackFromTheBackgroundTellsWhatTheLiveMinesMade) {
    const auto gains = GainsOver([&] { game_->GoAway(240); });
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Summary().awayText->text, "You were away for 4m");
    EXPECT_EQ(Gains(), Expected(gains));
    EXPECT_EQ(Summary().capText->text, "");
}

TEST_F(AwaySummaryTest, TimeAwayUnderTheCapNeverSaysTheCapCutIt) {
    // Times away that a float holds only rounded, up or down: the credit is their float copy.
    for (const double away : {61.3, 75.1, 123.4, 187.7, 299.9}) {
        GainsOver([&] { game_->Restart(away); });
        ASSERT_TRUE(Shown()) << away;
        EXPECT_EQ(Summary().capText->text, "") << away;
        Summary().panel->SetActive(false);
        GainsOver([&] { game_->GoAway(away); });
        ASSERT_TRUE(Shown()) << away;
        EXPECT_EQ(Summary().capText->text, "") << away;
        Summary().panel->SetActive(false);
    }
}

TEST_F(AwaySummaryTest, NothingIsShownWhenNothingWasCredited) {
    // Under a minute away: a glance at another app, the mines' stock tells it.
    for (const double away : {0.5, 2.3, 59.5}) {
        game_->Restart(away);
        game_->Step();
        EXPECT_FALSE(Shown()) << away;
        game_->GoAway(away);
        game_->Step();
        EXPECT_FALSE(Shown()) << away;
    }
    // Mines that make nothing while away: a return brings nothing to tell.
    for (EntityType type : {EntityType::Copper, EntityType::Iron}) {
        Entity(type).SetMinedCountPerCycle(0);
    }
    game_->GoAway(200);
    game_->Step();
    EXPECT_FALSE(Shown());
}

TEST_F(AwaySummaryTest, ManyGainsShowAHandfulAndHowManyMore) {
    AwayCredit credit{120, 120, {}};
    const EntityType types[] = {EntityType::Copper, EntityType::Iron,  EntityType::Carbon, EntityType::Steel,
                                EntityType::Gear,   EntityType::Wheel, EntityType::Screw};
    std::int64_t amount = 700;
    for (EntityType type : types) {
        credit.gains.push_back({type, amount -= 90});
    }
    game_->GetScene().away.summary->Show(credit);
    const std::vector<std::string> lines = Gains();
    ASSERT_EQ(lines.size(), AwaySummary::kShownGains + 1);
    EXPECT_EQ(lines.front(), "+610 Copper");
    EXPECT_EQ(lines[4], "+250 Gear");
    EXPECT_EQ(lines.back(), "and 2 more");
}

}  // namespace
}  // namespace game
