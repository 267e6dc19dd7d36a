/*
 * Steps a splash screen through time and checks when its image fades, when it is switched off and
 * when its object is destroyed. The fixture owns an engine with one splash object that carries an
 * Image, and a weak handle tells whether that object still exists. Tests add the screen component,
 * advance the clock in fixed frames, then read the image and the handle.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "ui/first_screen.h"

namespace game {
namespace {

// Frames of 1/8 s keep the clock exact, so the frame a step lands on is certain.
constexpr float kFrame = 0.125f;

struct SplashTest : testing::Test {
    engine::Engine engine;
    engine::SceneObject& splash = engine.GetScene().CreateObject("splash");
    engine::Image& image = splash.AddComponent<engine::Image>();
    engine::WeakRef<engine::SceneObject> handle = splash.Handle();

    // The starting alpha is 0.8, not 1, so a fade that began from full opacity would show up in
    // the expected colours.
    FirstScreen& Make(float fadeDuration = 0.5f, bool destroyAfterFade = true, bool useFadeEffect = true) {
        image.color = {0.2f, 0.4f, 0.6f, 0.8f};
        auto& screen = splash.AddComponent<FirstScreen>();
        screen.targetImage = &image;
        screen.fadeDuration = fadeDuration;
        screen.destroyAfterFade = destroyAfterFade;
        screen.useFadeEffect = useFadeEffect;
        return screen;
    }
    void RunUntil(float time) {
        while (engine.GetClock().TimeSinceStart() < time) {
            engine.Step(kFrame);
        }
    }
};

TEST_F(SplashTest, FadesFromItsOwnColourAndIsGoneOneFrameAfterTwoAndAHalfSeconds) {
    Make();
    RunUntil(2.125f);  // the wait is over and the first fade step is drawn
    // One 0.125 s frame is a quarter of the 0.5 s fade, so alpha drops from 0.8 to 0.8 * 0.75 =
    // 0.6.
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.6f}));
    RunUntil(2.5f);
    ASSERT_TRUE(handle);
    EXPECT_EQ(image.color, (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    engine.Step(kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(SplashTest, WithoutDurationTheImageIsNeverFaded) {
    struct Case {
        bool destroyAfterFade;
        bool useFadeEffect;
        bool expectAlive;
        bool expectImageEnabled;
    };
    // Without a fade the image is hidden; a zero-length fade leaves it as it was.
    for (const Case c : {Case{true, true, false, true}, Case{false, true, true, true},
                         Case{false, false, true, false}, Case{true, false, false, false}}) {
        // A fresh engine for each case, because some cases destroy their object.
        engine::Engine local;
        engine::SceneObject& object = local.GetScene().CreateObject("splash");
        auto& picture = object.AddComponent<engine::Image>();
        auto alive = object.Handle();
        auto& screen = object.AddComponent<FirstScreen>();
        screen.targetImage = &picture;
        screen.fadeDuration = 0;
        screen.destroyAfterFade = c.destroyAfterFade;
        screen.useFadeEffect = c.useFadeEffect;
        local.RunFor(2.0f, kFrame);
        ASSERT_TRUE(alive);
        EXPECT_EQ(picture.color.a, 1.0f);
        local.Step(kFrame);
        EXPECT_EQ(static_cast<bool>(alive), c.expectAlive);
        // The picture belongs to the object, so it may be read only while the handle is live.
        if (alive) {
            EXPECT_EQ(picture.IsEnabled(), c.expectImageEnabled);
            EXPECT_EQ(picture.color.a, 1.0f);
        }
    }
}

TEST_F(SplashTest, WithoutAnImageItReportsAndStays) {
    engine::Log::Clear();
    // The object does have an Image, but targetImage stays unset, and that is enough for the
    // error.
    splash.AddComponent<FirstScreen>();
    engine.RunFor(5, kFrame);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Image component not found! "));
    EXPECT_TRUE(handle);
    EXPECT_EQ(image.color.a, 1.0f);
}

}  // namespace
}  // namespace game
