/*
 * Opens and closes the booster panels and checks which objects are active, what the caption says
 * and which interface sound was started. The panels are built by hand and assigned to the
 * BoosterUI instance, and each sound group holds a single named clip. Sounds are read from the
 * scene's audio sources, counting each source once. A separate test checks the caption at every
 * game level, with a new engine for each.
 */
#include "boosters/booster_ui.h"

#include <gtest/gtest.h>

#include <set>

#include "audio/sound_manager.h"
#include "support/level_store.h"

namespace game {
namespace {

engine::AudioClipRef Clip(const std::string& name) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->lengthSeconds = 0.5f;
    return clip;
}

// The offer panel with its two contents and caption, and the info panel, both hidden.
BoosterUI& BuildPanels(engine::Scene& scene) {
    BoosterUI& ui = BoosterUI::Instance();
    ui.boosterPanel = &scene.CreateObject("BoosterPanel");
    ui.speedParent = &scene.CreateObject("Speed", ui.boosterPanel);
    ui.moneyParent = &scene.CreateObject("Money", ui.boosterPanel);
    ui.moneyCaption = &scene.CreateObject("Caption", ui.moneyParent).AddComponent<engine::TextLabel>();
    ui.infoPanel = &scene.CreateObject("InfoPanel");
    // Hidden only after the contents are attached, so each test begins with both panels closed.
    ui.boosterPanel->SetActive(false);
    ui.infoPanel->SetActive(false);
    return ui;
}

class BoosterPanels : public testing::Test {
  protected:
    BoosterPanels() {
        // Runs after the member initialisers, so the panels in ui already exist when the store is
        // built.
        testing_support::BuildStoreAtLevel(engine, 1);
        SoundManager& sounds = SoundManager::Instance();
        sounds.clickBtnClips = {Clip("click")};
        sounds.closeClickClips = {Clip("close")};
    }

    // The interface sounds started since the last call, by clip name.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (engine::AudioSource* source : engine.GetScene().FindAll<engine::AudioSource>()) {
            // insert() reports true only for a source not seen before, so a sound from an earlier
            // step is not returned twice. This relies on no frame running between calls: sources
            // stay alive and no address is reused.
            if (heard.insert(source).second) {
                names.push_back(source->clip->name);
            }
        }
        return names;
    }

    engine::Engine engine;
    BoosterUI& ui = BuildPanels(engine.GetScene());
    // Compared by address only and never dereferenced.
    std::set<engine::AudioSource*> heard;
};

TEST_F(BoosterPanels, TheOfferPanelShowsOneContentAtATime) {
    ui.ShowSpeedPanel();
    EXPECT_TRUE(ui.boosterPanel->IsActiveSelf());
    EXPECT_TRUE(ui.speedParent->IsActiveSelf());
    EXPECT_FALSE(ui.moneyParent->IsActiveSelf());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});

    // Called with the speed content still open, so it must hide that one itself as well as show
    // its own.
    ui.ShowMoneyPanel();
    EXPECT_TRUE(ui.boosterPanel->IsActiveSelf());
    EXPECT_FALSE(ui.speedParent->IsActiveSelf());
    EXPECT_TRUE(ui.moneyParent->IsActiveSelf());
    // The level 1 reward of 50000, shortened to thousands.
    EXPECT_EQ(ui.moneyCaption->text, "to earn 50k $");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});

    ui.HideBosterPanel();
    EXPECT_FALSE(ui.boosterPanel->IsActiveSelf());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close"});
}

TEST_F(BoosterPanels, TheInfoPanelOpensAndClosesWithItsSounds) {
    ui.ShowInfoPanel();
    EXPECT_TRUE(ui.infoPanel->IsActiveSelf());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
    ui.HideInfoPanel();
    EXPECT_FALSE(ui.infoPanel->IsActiveSelf());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"close"});
}

TEST(BoosterCaption, NamesTheMoneyRewardOfTheGameLevel) {
    // Rewards below a million are shortened with k and larger ones with m: 430000 becomes 430k and
    // 14000000 becomes 14m.
    const std::pair<int, const char*> cases[] = {
        {1, "to earn 50k $"}, {2, "to earn 130k $"}, {3, "to earn 430k $"},
        {4, "to earn 14m $"}, {5, "to earn 66m $"},
    };
    for (const auto& [level, caption] : cases) {
        SCOPED_TRACE(level);
        engine::Engine engine;
        testing_support::BuildStoreAtLevel(engine, level);
        BoosterUI& ui = BuildPanels(engine.GetScene());
        // Called directly, without opening a panel, so the text depends only on the store's level.
        ui.SetMoneyCaptionText();
        EXPECT_EQ(ui.moneyCaption->text, caption);
    }
}

}  // namespace
}  // namespace game
