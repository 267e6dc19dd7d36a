#include "platform/sdl/run_windowed.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame_driver.h"
#include "engine/input_script.h"
#include "engine/log.h"
#include "imaging/png_writer.h"
#include "platform/sdl/audio_output.h"
#include "platform/sdl/event_queue.h"
#include "platform/sdl/sdl_draw_device.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/window.h"
#include "platform/sdl/x_errors.h"

namespace engine::sdl {

namespace {

constexpr int kCapWithoutVsync = 60;
// With vsync the present already waits; this only bites where vsync is claimed but does not block.
constexpr float kVsyncGuard = 1.5f;

// What the player does with the window; anything else (a timer, the window's own events) lets it idle.
bool IsTouch(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
            return true;
        default:
            return false;
    }
}

double WallSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

bool WriteScreenshot(const Window& window, const std::filesystem::path& path) {
    int width = 0;
    int height = 0;
    const std::vector<std::uint8_t> pixels = window.ReadPixels(width, height);
    if (pixels.empty() || !WritePng(path, width, height, pixels)) {
        Log::Error("Screenshot not written to " + path.string());
        return false;
    }
    Log::Info("Screenshot written to " + path.string());
    return true;
}

// The window as the frame driver sees it: SDL's queue pumped in, the script's gestures pushed into that
// queue as the SDL events a real mouse, finger or window would send, and frames drawn and presented.
class WindowBackend final : public FrameBackend {
  public:
    WindowBackend(Engine& engine, Window& window, WindowInput& input, const WindowOptions& options,
                  const std::filesystem::path& fontPath)
        : engine_(engine),
          designWidth_(engine.ScreenSize().x),
          window_(window),
          input_(input),
          text_(window.GetRenderer(), fontPath),
          renderer_(window.GetRenderer(), text_),
          screenshotPath_(options.screenshotPath) {}

    void PumpEvents(FrameDriver& driver) override {
        RefreshGeometry();
        TakeQueuedEvents([&](const SDL_Event& event) {
            input_.Handle(event);
            if (event.type == SDL_WINDOWEVENT) {
                renderer_.RedrawNextFrame();  // exposed, resized, shown again: what it showed may be gone
            }
            if (IsTouch(event)) {
                driver.Touched();
            }
        });
        if (input_.QuitRequested()) {
            driver.RequestQuit();
        }
    }

    void Feel(FrameDriver& /*driver*/, const ScriptEvent& event) override {
        RefreshGeometry();
        window_.PushScripted(event, viewport_);
    }

    // A frame that would show just what the window shows, or only motion that may wait, is neither
    // drawn nor presented; the game stepped all the same. A screenshot always gets its frame drawn.
    bool Present(const PresentedFrame& frame) override {
        if (!frame.screenshots.empty()) {
            renderer_.RedrawNextFrame();
        }
        if (!renderer_.DrawIfChanged(engine_.GetScene(), viewport_, frame.drawMotion)) {
            return false;
        }
        // Read before the frame is presented, while the back buffer still holds it.
        for (const std::string& shot : frame.screenshots) {
            if (screenshotPath_.empty()) {
                Log::Warning("The script's screenshot " + shot +
                             " is not written: there is no --screenshot path");
            } else {
                WriteScreenshot(window_, screenshotPath_.parent_path() / (shot + ".png"));
            }
        }
        SDL_RenderPresent(window_.GetRenderer());
        return true;
    }

    // The design area keeps its width and follows the window's shape.
    void RefreshGeometry() {
        viewport_ = window_.MakeViewport(designWidth_);
        engine_.SetScreenSize(viewport_.design);
        input_.SetGeometry(window_.PointSize(), viewport_);
    }

    // The last frame drawn again from the same state, as a presented back buffer cannot be read back.
    bool WriteLastFrame() {
        renderer_.Draw(engine_.GetScene(), viewport_);
        return WriteScreenshot(window_, screenshotPath_);
    }

  private:
    Engine& engine_;
    const float designWidth_;
    Window& window_;
    WindowInput& input_;
    TextCache text_;
    Renderer renderer_;
    std::filesystem::path screenshotPath_;
    Viewport viewport_;
};

int Run(Engine& engine, const WindowOptions& options, const std::function<void()>& buildScene,
        std::vector<ScriptAction> script) {
    SdlSession session;
    if (!session.HasVideo()) {
        return 1;
    }
    std::unique_ptr<Window> window = Window::Open(options, engine.ScreenSize());
    if (window == nullptr) {
        return 1;
    }
    // A display lost under the game still ends in its quit, which saves.
    const LastWordsOnLostDisplay lastWords([&engine] { engine.SendQuit(); });
    FrameDriver driver(
        engine,
        {.openAudio = []() -> std::unique_ptr<AudioOutput> { return SdlAudioOutput::Open(); },
         .wallSeconds = WallSeconds},
        {.fullFramesPerSecond = window->HasVsync() ? window->RefreshRate() * kVsyncGuard : kCapWithoutVsync,
         .fixedDeltaTime = options.fixedDeltaTime,
         .frames = options.frames,
         .script = std::move(script)});
    WindowInput input(driver);
    WindowBackend backend(engine, *window, input, options,
                          session.HasText()
                              ? (options.fontPath.empty() ? FindDefaultFont() : options.fontPath)
                              : std::filesystem::path());
    buildScene();
    const AppEventFilter appEvents(engine, input);
    driver.Start();
    while (true) {
        driver.Tick(backend);
        if (driver.Finished()) {
            break;  // before a wait, which in the background would be for an event that may never come
        }
        WaitForFrame(driver);
    }

    // A picture or figures asked for and not written fail the run, as a script waits for them.
    bool written = options.screenshotPath.empty() || backend.WriteLastFrame();
    engine.SendQuit();
    engine.CloseAudio();  // closes the mixer while SDL still runs
    if (!options.frameStatsPath.empty()) {
        written = driver.Stats().Write(options.frameStatsPath) && written;
    }
    return written ? 0 : 1;
}

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options, const std::function<void()>& buildScene) {
    std::vector<ScriptAction> script;
    int code = 0;
    if (!options.inputScript.empty()) {
        ParsedInputScript parsed = LoadInputScript(options.inputScript);
        if (!parsed.error.empty()) {
            Log::Error("Input script not used: " + parsed.error);
            code = 2;
        } else {
            script = std::move(parsed.actions);
        }
    }
    bool built = false;
    const std::function<void()> buildOnce = [&] {
        if (!std::exchange(built, true)) {
            buildScene();
        }
    };
    if (code == 0) {
        code = Run(engine, options, buildOnce, std::move(script));
    }
    buildOnce();        // a run that ends before its window opens still quits its scene
    engine.SendQuit();  // once, whichever way the run ended; the engine ignores a second call
    return code;
}

}  // namespace engine::sdl
