#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/frame_driver.h"
#include "engine/scene_object.h"
#include "platform/sdl/event_queue.h"
#include "platform/sdl/window.h"

namespace engine::sdl {
namespace {

constexpr float kFrameTime = 0.02f;

// What the game sees of the fingers, frame by frame.
class TouchLog : public Behaviour {
  public:
    std::vector<std::string>* frames = nullptr;

    void OnUpdate() override {
        const Input& input = GetEngine().GetInput();
        if (input.TouchCount() == 0) {
            frames->push_back("-");
        } else {
            frames->push_back(input.GetTouch(0).phase == TouchPhase::Began ? "down" : "held or up");
        }
    }
};

// The script's gestures felt straight away, as a backend without an event queue feels them.
class DirectBackend final : public FrameBackend {
  public:
    explicit DirectBackend(FrameDriver& /*driver*/) {}
    void PumpEvents(FrameDriver& /*driver*/) override {}
    bool Present(const PresentedFrame& /*frame*/) override { return true; }
};

// The window's way: each tap pushed into SDL's queue as the mouse's events, the queue taken as the
// window takes it, in a window of the design's own size.
class QueueBackend final : public FrameBackend {
  public:
    explicit QueueBackend(FrameDriver& driver) : input_(driver) { input_.SetGeometry(kPoints, viewport_); }

    void PumpEvents(FrameDriver& /*driver*/) override {
        TakeQueuedEvents([this](const SDL_Event& event) { input_.Handle(event); });
    }
    bool Present(const PresentedFrame& /*frame*/) override { return true; }
    void Feel(FrameDriver& /*driver*/, const ScriptEvent& scripted) override {
        const bool down = scripted.kind == ScriptEvent::Kind::MouseDown;
        ASSERT_TRUE(down || scripted.kind == ScriptEvent::Kind::MouseUp) << "the script holds only taps";
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        const Vec2 pixel = viewport_.ToPixels(scripted.position);
        event.button.x = static_cast<Sint32>(std::lround(pixel.x));
        event.button.y = static_cast<Sint32>(std::lround(pixel.y));
        SDL_PushEvent(&event);
    }

  private:
    static constexpr Vec2 kPoints{540, 960};
    const Viewport viewport_ = Viewport::Fit({1080, 1920}, kPoints);
    WindowInput input_;
};

struct EventQueueTest : testing::Test {
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    static void Push() {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
    }
    static int Take() {
        int taken = 0;
        TakeQueuedEvents([&](const SDL_Event& event) { taken += event.type == SDL_USEREVENT ? 1 : 0; });
        return taken;
    }

    // Runs the script for a few frames as the window's run loop does, waiting between frames, and
    // says what the game saw of the fingers in each.
    template <class Backend>
    static std::vector<std::string> Play(const std::string& script) {
        Engine engine;
        std::vector<std::string> frames;
        SceneObject& object = engine.GetScene().CreateObject("log");
        object.AddComponent<TouchLog>().frames = &frames;
        const ParsedInputScript parsed = ParseInputScript(script);
        EXPECT_TRUE(parsed.error.empty()) << parsed.error;
        FrameDriver driver(engine, {},
                           {.fullFramesPerSecond = 100,
                            .fixedDeltaTime = kFrameTime,
                            .frames = 10,
                            .script = parsed.actions});
        Backend backend(driver);
        while (!driver.Finished()) {
            driver.Tick(backend);
            if (!driver.Finished()) {
                WaitForFrame(driver);
            }
        }
        return frames;
    }
};

TEST_F(EventQueueTest, WhatIsPushedAfterAWaitForEventsIsTakenAtTheNextLook) {
    Push();
    SDL_WaitEventTimeout(nullptr, 1);
    Push();
    Push();
    EXPECT_EQ(Take(), 3);
    EXPECT_EQ(Take(), 0) << "each event is taken once";
    SDL_WaitEventTimeout(nullptr, 1);
    Push();
    EXPECT_EQ(Take(), 1);
}

// Played back into SDL's queue, a tap comes down and up in the frames the script says, as it does
// headless, however the waits between the frames fall.
TEST_F(EventQueueTest, TheScriptsTapsReachTheFramesTheyAreDueIn) {
    const std::string script = "0.09 tap 540 960\n0.15 tap 540 960\n";  // frames 5 and 8, of 0.02 s
    const std::vector<std::string> direct = Play<DirectBackend>(script);
    ASSERT_EQ(direct, (std::vector<std::string>{"-", "-", "-", "-", "-", "down", "held or up", "-", "down",
                                                "held or up"}));
    EXPECT_EQ(Play<QueueBackend>(script), direct);
}

}  // namespace
}  // namespace engine::sdl
