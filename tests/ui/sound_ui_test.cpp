/*
 * Checks a sound panel whose two icon images follow the music and sound-effect flags. The fixture
 * builds a store, and StartPanel then wires the panel's pointers by hand and runs one frame. The
 * store's record, the saved record and the panel's own userData are separate copies, and the tests
 * tell which of them a click changes.
 */
#include "ui/sound_ui.h"

#include <gtest/gtest.h>

#include "engine/widgets/graphic.h"
#include "persistence/save_serial.h"
#include "support/store_fixture.h"

namespace game {
namespace {

class SoundSettings : public testing::Test {
  protected:
    SoundSettings() {
        testing_support::StoreBuilder builder(engine);
        builder.Template<Ore>(EntityType::Copper, true);
        storage = &builder.Build();
    }

    // The panel as the scene builds it: hidden, with an icon image on each of its two buttons.
    void StartPanel() {
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& holder = scene.CreateObject("SoundUI");
        ui = &holder.AddComponent<SoundUI>();
        ui->soundPanel = &scene.CreateObject("SoundPanel");
        ui->music = &scene.CreateObject("MusicIcon", ui->soundPanel);
        musicIcon = &ui->music->AddComponent<engine::Image>();
        ui->sound = &scene.CreateObject("SoundIcon", ui->soundPanel);
        soundIcon = &ui->sound->AddComponent<engine::Image>();
        ui->soundPanel->SetActive(false);
        // Runs only after the pointers are set, so the component's first frame finds the panel and
        // both icons in place.
        engine.RunFrames(1, 0.1f);
    }

    engine::Engine engine;
    Storage* storage = nullptr;
    // This and the two icons stay null until StartPanel has run, which lets a test change the save
    // first.
    SoundUI* ui = nullptr;
    engine::Image* musicIcon = nullptr;
    engine::Image* soundIcon = nullptr;
};

TEST_F(SoundSettings, TheViewStartsFromTheSaveFile) {
    storage->GetUserData().playMusic = false;
    // Must come before StartPanel, so that the flag is already in the save when the panel's first
    // frame runs.
    SaveSerial::Instance().SaveUserData(storage->GetUserData());
    StartPanel();
    ui->ShowSoundPanel();
    EXPECT_TRUE(ui->soundPanel->IsActiveSelf());
    EXPECT_FALSE(musicIcon->IsEnabled());
    EXPECT_TRUE(soundIcon->IsEnabled());
}

TEST_F(SoundSettings, AMusicClickFlipsOnlyTheMusicIconAndView) {
    StartPanel();
    // The panel is still hidden here: the flag flips at once, and the icon is looked at after the
    // panel is shown.
    ui->ClickMusicBtn();
    EXPECT_FALSE(ui->userData.playMusic);
    ui->ShowSoundPanel();
    EXPECT_FALSE(musicIcon->IsEnabled());
    EXPECT_TRUE(soundIcon->IsEnabled());

    ui->ClickMusicBtn();
    EXPECT_TRUE(ui->userData.playMusic);
    EXPECT_TRUE(musicIcon->IsEnabled());
}

TEST_F(SoundSettings, ShowingTwiceRestoresThePanelWithFreshIcons) {
    StartPanel();
    ui->ShowSoundPanel();
    // Both flags are still on, so this puts the icons out of step with them; the second call has
    // to hide the panel and still set both icons from the flags.
    soundIcon->SetEnabled(false);
    musicIcon->SetEnabled(false);
    ui->ShowSoundPanel();
    EXPECT_FALSE(ui->soundPanel->IsActiveSelf());
    EXPECT_TRUE(soundIcon->IsEnabled());
    EXPECT_TRUE(musicIcon->IsEnabled());
}

TEST_F(SoundSettings, ASoundClickSavesTheStoresRecordNotTheLiveStateOrTheView) {
    StartPanel();
    // A copy, so that nothing done to the store later can change what the save is compared with.
    const UserData recordBefore = storage->GetUserData();
    // Bought and sold since the last full save: only the next full save may write this.
    storage->money = 987654;
    storage->AddMinedResource(EntityType::Copper, 40);

    ui->ClickSoundBtn();
    EXPECT_FALSE(ui->userData.playSoundFx);
    EXPECT_FALSE(soundIcon->IsEnabled());

    const UserData saved = SaveSerial::Instance().LoadUserData();
    // Had the click taken in the live state first, 987654 and the 40 mined copper would show up
    // here.
    EXPECT_EQ(saved.money, recordBefore.money);
    EXPECT_EQ(saved.entities, recordBefore.entities);
    EXPECT_TRUE(saved.playSoundFx) << "the panel's view is never written";
}

}  // namespace
}  // namespace game
