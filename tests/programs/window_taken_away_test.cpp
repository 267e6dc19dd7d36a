// The game's window taken away from outside, as a window manager's close or a killed connection does
// it: the game saves, stamped with the time it closed, and ends without an error, so that the next
// start credits the time away.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "program_run.h"
#include "support/scratch_folder.h"

// Last: its macros (None, Bool) would rename what the headers above declare.
#include <X11/Xlib.h>

namespace {

using testing_support::RunningProgram;

// The top-level window of that name, or 0.
Window FindWindow(Display* display, const std::string& name) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return 0;
    }
    for (unsigned int i = 0; i < count && found == 0; ++i) {
        char* title = nullptr;
        if (XFetchName(display, children[i], &title) != 0 && title != nullptr) {
            found = name == title ? children[i] : 0;
            XFree(title);
        }
    }
    XFree(children);
    return found;
}

bool WaitFor(const std::function<bool()>& done) {
    for (int tenth = 0; tenth < 150; ++tenth) {
        if (done()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return done();
}

TEST(WindowTakenAway, TheGameSavesItsTimeOfClosingAndEndsWithoutAnError) {
    const struct Case {
        const char* name;
        void (*takeAway)(Display*, Window);
    } cases[] = {
        {"destroyed", [](Display* display, Window window) { XDestroyWindow(display, window); }},
        {"its connection killed", [](Display* display, Window window) { XKillClient(display, window); }},
    };
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "no display";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScratchFolder folder;
        RunningProgram game(INDUSTRY, {"--size", "270x480", "--data-dir", folder.Path().string()});
        Window window = 0;
        ASSERT_TRUE(WaitFor([&] { return (window = FindWindow(display, "Idle Industry")) != 0; }));
        std::this_thread::sleep_for(std::chrono::seconds(2));  // its first frames are drawn
        ASSERT_TRUE(game.Running());
        // Found again: SDL may make the window anew as its renderer starts, and the first one is gone.
        window = FindWindow(display, "Idle Industry");
        ASSERT_NE(window, 0U);
        c.takeAway(display, window);
        XSync(display, False);
        ASSERT_TRUE(WaitFor([&] { return !game.Running(); }));
        EXPECT_EQ(game.ExitCode(), 0);
        const testing_support::ProgramRun save =
            testing_support::RunProgram(SAVE_INSPECTOR, {(folder.Path() / "UserData.dat").string()});
        ASSERT_EQ(save.exitCode, 0) << save.output;
        EXPECT_EQ(save.output.find("0001-01-01"), std::string::npos) << "not stamped: " << save.output;
    }
    XCloseDisplay(display);
}

}  // namespace
