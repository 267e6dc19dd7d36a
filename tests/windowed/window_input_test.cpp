/*
 * Feeds hand-made SDL events to WindowInput and checks what reaches the engine: touches in design
 * units, button states and clicks, and pause, resume and quit messages. The fixture builds a scene
 * with a recorder, which writes the messages it gets into the journal, and a button at the centre.
 * Most tests call Handle directly through the small event helpers and need no real window. The
 * last one pushes events through SDL itself, to check the filter that acts before the queue is
 * read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "platform/sdl/window.h"
#include "support/recorder.h"

namespace engine::sdl {
namespace {

// A window of 270x480 points with twice as many pixels, showing the 1080x1920 design at half size.
struct WindowInputTest : testing::Test {
    // The order of these three matters: the driver is built on the engine and the input on the
    // driver.
    Engine engine;
    FrameDriver driver{engine, {}, {}};
    WindowInput input{driver};
    std::vector<std::string> journal;
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override {
        // Mouse positions come in points and the viewport is in pixels, so both sizes are given.
        // One point is two pixels or four design units.
        input.SetGeometry({270, 480}, Viewport::Fit(engine.ScreenSize(), {540, 960}));
        SceneObject& screen = engine.GetScene().CreateObject("screen");
        auto& rect = screen.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto& recorder = screen.AddComponent<testing_support::Recorder>();
        recorder.journal = &journal;
        recorder.tag = "game";
        SceneObject& object = engine.GetScene().CreateObject("button", &screen);
        object.AddComponent<RectTransform>().sizeDelta = {200, 200};  // at the centre: (540, 960)
        button = &object.AddComponent<Button>();
        button->targetGraphic = &object.AddComponent<Image>();
        button->onClick.AddListener([this] { ++clicks; });
        // Drops whatever was recorded during set-up, so a test sees only the messages it causes.
        journal.clear();
    }

    void Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 which_button = SDL_BUTTON_LEFT) {
        // SDL_Event is a union, so only the member that belongs to the type may be filled in; the
        // rest stays zero.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = which_button;
            event.button.x = x;
            event.button.y = y;
        }
        input.Handle(event);
    }
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        input.Handle(event);
    }
    void Window(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        input.Handle(event);
    }
    void App(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        input.Handle(event);
    }
};

TEST_F(WindowInputTest, TheMouseIsFingerZeroInDesignUnits) {
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240);
    ASSERT_EQ(engine.GetInput().TouchCount(), 1);
    EXPECT_EQ(engine.GetInput().GetTouch(0).fingerId, 0);
    // 135 * 4 = 540 across. Design y grows upwards while window y grows downwards, so it is (480 -
    // 240) * 4 = 960.
    EXPECT_EQ(engine.GetInput().GetTouch(0).position, (Vec2{540, 960}));
    EXPECT_EQ(button->GetState(), Selectable::State::Pressed);
    Mouse(SDL_MOUSEMOTION, 136, 239);  // within the drag threshold: still a tap
    // One point right and one up is four units each: 136 * 4 = 544 and (480 - 239) * 4 = 964.
    EXPECT_EQ(engine.GetInput().GetTouch(0).position, (Vec2{544, 964}));
    Mouse(SDL_MOUSEBUTTONUP, 136, 239);
    EXPECT_EQ(clicks, 1);

    // Mouse events SDL makes up from touches, and other buttons, are not a finger.
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONUP, 135, 240, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240, 0, SDL_BUTTON_RIGHT);
    Mouse(SDL_MOUSEBUTTONUP, 135, 240, 0, SDL_BUTTON_RIGHT);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInputTest, FingersAreTouchesOfTheirOwnWithSmallReusedIds) {
    // SDL gives finger positions as fractions of the window, from the top left: 0.25 * 1080 = 270
    // and (1 - 0.5) * 1920 = 960.
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f);
    const Input& touches = engine.GetInput();
    ASSERT_EQ(touches.TouchCount(), 2);
    // Ids start at 1 because 0 is the mouse's; SDL's own finger ids can be of any size.
    EXPECT_EQ(touches.GetTouch(0).fingerId, 1);
    EXPECT_EQ(touches.GetTouch(0).position, (Vec2{270, 960}));
    EXPECT_EQ(touches.GetTouch(1).fingerId, 2);
    EXPECT_EQ(touches.GetTouch(1).position, (Vec2{810, 960}));
    engine.Step(0.016f);
    Finger(SDL_FINGERMOTION, 1002, 0.75f, 0.25f);
    EXPECT_EQ(touches.FindTouch(2)->position, (Vec2{810, 1440}));
    EXPECT_EQ(touches.FindTouch(2)->phase, TouchPhase::Moved);
    Finger(SDL_FINGERMOTION, 5555, 0.1f, 0.1f);  // never went down
    Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f);
    engine.Step(0.016f);
    // The lifted finger is gone after the step, which frees its id 1.
    ASSERT_EQ(touches.TouchCount(), 1);
    Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f);
    // The new finger takes the freed id 1, although it comes second in the list, behind finger 2.
    // Look touches up by id, not by index.
    EXPECT_EQ(touches.GetTouch(1).fingerId, 1);
    Finger(SDL_FINGERUP, 1003, 0.5f, 0.5f);
    // The middle of the window is the button's centre. The earlier finger at x 270 was outside the
    // button, which spans 440 to 640, so its lifting didn't count.
    EXPECT_EQ(clicks, 1) << "a finger taps like the mouse";
}

TEST_F(WindowInputTest, LeavingAndComingBackAreSentOnceEachWhateverTheirCause) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);  // still minimised
    EXPECT_TRUE(input.InBackground());
    Window(SDL_WINDOWEVENT_RESTORED);
    App(SDL_APP_WILLENTERBACKGROUND);
    App(SDL_APP_DIDENTERBACKGROUND);
    App(SDL_APP_WILLENTERFOREGROUND);
    App(SDL_APP_DIDENTERFOREGROUND);
    Window(SDL_WINDOWEVENT_SHOWN);
    EXPECT_FALSE(input.InBackground());
    // The first pair comes from the window events and the second from the app events. Losing focus
    // and being minimised give one pause, and the resume waits until both are over.
    EXPECT_EQ(journal, (std::vector<std::string>{"game:pause", "game:resume", "game:pause", "game:resume"}));
    EXPECT_FALSE(input.QuitRequested());
}

TEST_F(WindowInputTest, FingersDownWhenTheGameLeavesAreLetGo) {
    Mouse(SDL_MOUSEBUTTONDOWN, 135, 240);
    Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_NE(button->GetState(), Selectable::State::Pressed);
    // Touches may be gone already or still be listed; those listed must have ended.
    for (int i = 0; i < engine.GetInput().TouchCount(); ++i) {
        EXPECT_EQ(engine.GetInput().GetTouch(i).phase, TouchPhase::Ended);
    }
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    // These releases belong to presses that were let go on leaving, so they must neither click nor
    // upset the input.
    Mouse(SDL_MOUSEBUTTONUP, 135, 240);
    Finger(SDL_FINGERUP, 9, 0.5f, 0.5f);
    EXPECT_EQ(clicks, 0) << "a press cut off by leaving is no tap";
}

// The parameter is an SDL event type. SDL_WINDOWEVENT stands for the window's close event, as its
// type alone doesn't say what happened to the window.
class QuitEvent : public WindowInputTest, public testing::WithParamInterface<Uint32> {};

TEST_P(QuitEvent, AsksToQuit) {
    EXPECT_FALSE(input.QuitRequested());
    if (GetParam() == SDL_WINDOWEVENT) {
        Window(SDL_WINDOWEVENT_CLOSE);
    } else {
        App(GetParam());
    }
    EXPECT_TRUE(input.QuitRequested());
    EXPECT_FALSE(engine.HasQuit()) << "the run loop sends the quit, once";
}

INSTANTIATE_TEST_SUITE_P(Causes, QuitEvent, testing::Values(SDL_QUIT, SDL_WINDOWEVENT, SDL_APP_TERMINATING),
                         [](const testing::TestParamInfo<Uint32>& info) {
                             switch (info.param) {
                                 case SDL_QUIT:
                                     return "Quit";
                                 case SDL_WINDOWEVENT:
                                     return "WindowClosed";
                                 default:
                                     return "AppTerminating";
                             }
                         });

TEST_F(WindowInputTest, TheMouseHighlightsWhatItHovers) {
    Mouse(SDL_MOUSEMOTION, 135, 240);
    EXPECT_EQ(button->GetState(), Selectable::State::Highlighted);
    // This point is (40, 1880) in design units, far outside the button.
    Mouse(SDL_MOUSEMOTION, 10, 10);
    EXPECT_EQ(button->GetState(), Selectable::State::Normal);
    Mouse(SDL_MOUSEMOTION, 135, 240);
    // No motion event follows when the mouse leaves the window, so leaving must end the highlight
    // by itself.
    Window(SDL_WINDOWEVENT_LEAVE);
    EXPECT_EQ(button->GetState(), Selectable::State::Normal);
}

TEST_F(WindowInputTest, PhoneAppEventsAreHandledTheMomentSdlReportsThem) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        // Lives only inside this block, so it is gone before the events subsystem is shut down.
        const AppEventFilter filter(engine, input);
        SDL_Event event{};
        event.type = SDL_APP_WILLENTERBACKGROUND;
        // SDL runs an event filter inside SDL_PushEvent, so the engine has been told by the time
        // this returns.
        SDL_PushEvent(&event);
        EXPECT_EQ(journal, (std::vector<std::string>{"game:pause"})) << "before the queue is looked at";
        event.type = SDL_APP_DIDENTERFOREGROUND;
        SDL_PushEvent(&event);
        event.type = SDL_APP_TERMINATING;
        SDL_PushEvent(&event);
        EXPECT_EQ(journal, (std::vector<std::string>{"game:pause", "game:resume", "game:quit"}));
        EXPECT_TRUE(engine.HasQuit());
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
        int queued = 0;
        while (SDL_PollEvent(&event) != 0) {
            // Any other event counts 100, so one that slipped into the queue can't pass for the
            // single user event.
            queued += event.type == SDL_USEREVENT ? 1 : 100;
        }
        EXPECT_EQ(queued, 1) << "handled events stay out of the queue, the others pass";
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace engine::sdl
