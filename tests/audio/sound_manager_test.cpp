#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine.h"

namespace game {
namespace {

constexpr float kFrame = 0.05f;

engine::AudioClipRef Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->lengthSeconds = seconds;
    return clip;
}

class SoundManagerTest : public testing::Test {
  protected:
    std::size_t CountSoundObjects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < engine.GetScene().GetRootCount(); ++i) {
            count += engine.GetScene().GetRoot(i).GetName().starts_with("SoundFX") ? 1 : 0;
        }
        return count;
    }

    engine::Engine engine;
    SoundManager& sounds = engine.GetScene().CreateObject("SoundManager").AddComponent<SoundManager>();
};

TEST_F(SoundManagerTest, AnEffectPlaysFromItsOwnObjectUntilItsClipEnds) {
    engine::AudioSource* source = sounds.PlayClipAtPoint(Clip("coin", 1.0f), {3, 4, 0}, true, 0.7f, false);
    ASSERT_NE(source, nullptr);
    engine::SceneObject& object = source->GetSceneObject();
    EXPECT_EQ(object.GetName(), "SoundFXcoin");
    EXPECT_EQ(object.GetLocalPosition(), (engine::Vec3{3, 4, 0}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0.7f);
    EXPECT_EQ(source->pitch, 1.0f);

    const auto handle = object.Handle();
    engine.RunFor(0.9f, kFrame);
    EXPECT_TRUE(handle);
    engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(SoundManagerTest, ALowPitchKeepsTheObjectUntilTheSlowedClipEnds) {
    sounds.lowPitch = sounds.highPitch = 0.5f;
    engine::AudioSource* source = sounds.PlayClipAtPoint(Clip("hum", 1.0f), {}, true, 1, true);
    const auto handle = source->GetSceneObject().Handle();
    engine.RunFor(1.9f, kFrame);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(source->IsPlaying());
    engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(SoundManagerTest, RandomSoundsTakeARandomPitchWithinTheRange) {
    const SoundManager::Clips clips{Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)};
    std::set<std::string> played;
    bool pitchVaries = false;
    for (int i = 0; i < 60; ++i) {
        engine::AudioSource* source = sounds.PlayRandom(clips, {}, false, 0.4f);
        ASSERT_NE(source, nullptr);
        EXPECT_GE(source->pitch, 0.95f);
        EXPECT_LE(source->pitch, 1.05f);
        pitchVaries = pitchVaries || source->pitch != 1.0f;
        played.insert(source->clip->name);
    }
    EXPECT_TRUE(pitchVaries);
    EXPECT_EQ(played.size(), 3u);
    // Kept sources stay after their clip ends.
    engine.RunFor(1, kFrame);
    EXPECT_EQ(CountSoundObjects(), 60u);
}

TEST_F(SoundManagerTest, MissingClipsPlayNothing) {
    EXPECT_EQ(sounds.PlayClipAtPoint(nullptr, {}, true, 1, true), nullptr);
    EXPECT_EQ(sounds.PlayRandom({}, {}, true, 1), nullptr);
    EXPECT_EQ(sounds.PlayRandom({nullptr}, {}, true, 1), nullptr);
    EXPECT_EQ(CountSoundObjects(), 0u);
}

}  // namespace
}  // namespace game
