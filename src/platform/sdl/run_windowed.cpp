#include "platform/sdl/run_windowed.h"

#include <SDL.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/frame_stats.h"
#include "engine/idle_frame_rate.h"
#include "engine/input_script.h"
#include "engine/log.h"
#include "engine/stall_credit.h"
#include "imaging/png_writer.h"
#include "platform/sdl/audio_output.h"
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

// Sleeps out the rest of each frame's share of a second.
class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond)
        : interval_(
              static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) / framesPerSecond)),
          deadline_(SDL_GetPerformanceCounter()) {}

    void Wait() {
        deadline_ += interval_;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now >= deadline_) {
            if (now - deadline_ > interval_) {
                deadline_ = now;  // far behind: start counting again instead of rushing to catch up
            }
            return;
        }
        const Uint64 milliseconds = (deadline_ - now) * 1000 / SDL_GetPerformanceFrequency();
        if (milliseconds > 0) {
            SDL_Delay(static_cast<Uint32>(milliseconds));
        }
    }
    void Restart() { deadline_ = SDL_GetPerformanceCounter(); }
    void SetFramesPerSecond(double framesPerSecond) {
        interval_ = static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) / framesPerSecond);
    }

  private:
    Uint64 interval_;
    Uint64 deadline_;
};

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

class FrameClock {
  public:
    explicit FrameClock(float fixed) : fixed_(fixed), last_(SDL_GetPerformanceCounter()) {}
    float Next() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const float measured = static_cast<float>(static_cast<double>(now - last_) /
                                                  static_cast<double>(SDL_GetPerformanceFrequency()));
        last_ = now;
        return fixed_ > 0 ? fixed_ : measured;
    }
    void Restart() { last_ = SDL_GetPerformanceCounter(); }

  private:
    float fixed_;
    Uint64 last_;
};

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

// Read before the frame is presented, while the back buffer still holds it.
void WriteScriptShot(const Window& window, const std::filesystem::path& screenshotPath,
                     const std::string& name) {
    if (screenshotPath.empty()) {
        Log::Warning("The script's screenshot " + name + " is not written: there is no --screenshot path");
        return;
    }
    WriteScreenshot(window, screenshotPath.parent_path() / (name + ".png"));
}

int Run(Engine& engine, const WindowOptions& options, const std::function<void()>& buildScene,
        std::optional<InputReplay>& replay) {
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
    TextCache text(window->GetRenderer(),
                   session.HasText() ? (options.fontPath.empty() ? FindDefaultFont() : options.fontPath)
                                     : std::filesystem::path());
    Renderer renderer(window->GetRenderer(), text);
    const float designWidth = engine.ScreenSize().x;
    engine.SetScreenSize(window->MakeViewport(designWidth).design);
    buildScene();

    // Opened after the first frame is shown: a system without a sound device can take a tenth of a
    // second to say so. A source already playing by then starts from its beginning.
    SdlAudioOutput* audio = nullptr;
    bool audioTried = false;

    const double fullRate = window->HasVsync() ? window->RefreshRate() * kVsyncGuard : kCapWithoutVsync;
    FramePacer pacer(fullRate);
    IdleFrameRate idleRate(fullRate);
    idleRate.Touched(WallSeconds());
    FrameClock clock(options.fixedDeltaTime);
    StallCredit stall;
    WindowInput input(engine);
    input.onBackground = [&](bool background) {
        if (audio != nullptr) {
            audio->SetBackground(background);
        }
        clock.Restart();
        pacer.Restart();
    };
    const AppEventFilter appEvents(engine, input);

    float runTime = 0;               // what the script's times count, background included
    std::vector<std::string> shots;  // the script's pictures of this frame
    int loops = 0;
    Viewport viewport;
    FrameStats stats;
    while (true) {
        const auto frameStart = std::chrono::steady_clock::now();
        viewport = window->MakeViewport(designWidth);
        engine.SetScreenSize(viewport.design);
        input.SetGeometry(window->PointSize(), viewport);
        if (replay) {
            for (const ScriptEvent& event : replay->Advance(runTime)) {
                if (event.kind == ScriptEvent::Kind::Screenshot) {
                    shots.push_back(event.name);
                } else {
                    window->PushScripted(event, viewport);
                }
            }
        }
        const bool automated = options.frames > 0 || (replay && !replay->Finished());
        SDL_Event event;
        if (input.InBackground() && !automated && SDL_WaitEvent(&event) != 0) {
            input.Handle(event);
        }
        bool touched = false;
        while (SDL_PollEvent(&event) != 0) {
            input.Handle(event);
            touched = touched || IsTouch(event);
        }
        // A finger held still sends nothing but is still a touch. A script plays at the full rate.
        const double now = WallSeconds();
        if (touched || engine.GetInput().TouchCount() > 0 || (replay && !replay->Finished())) {
            idleRate.Touched(now);
        }
        pacer.SetFramesPerSecond(idleRate.FramesPerSecond(now));
        if (input.QuitRequested() || engine.HasQuit()) {
            break;
        }
        // A fixed frame time is stepped as it is, for repeatable runs.
        const StallCredit::Split frame =
            options.fixedDeltaTime > 0 ? StallCredit::Split{clock.Next(), 0} : stall.Next(clock.Next());
        const float deltaTime = frame.step;
        if (!input.InBackground()) {
            if (frame.skipped > 0) {
                engine.SendTimeSkipped(frame.skipped);
            }
            const auto stepStart = std::chrono::steady_clock::now();
            engine.Step(deltaTime);
            const auto stepEnd = std::chrono::steady_clock::now();
            renderer.Draw(engine.GetScene(), viewport);
            for (const std::string& shot : std::exchange(shots, {})) {
                WriteScriptShot(*window, options.screenshotPath, shot);
            }
            SDL_RenderPresent(window->GetRenderer());
            stats.MarkFirstFrame();
            stats.AddFrame(stepEnd - stepStart, std::chrono::steady_clock::now() - frameStart);
            if (!std::exchange(audioTried, true)) {
                if (auto opened = SdlAudioOutput::Open()) {
                    audio = opened.get();
                    engine.SetAudioOutput(std::move(opened));
                }
            }
        }
        runTime += deltaTime;
        if (options.frames > 0 && ++loops >= options.frames) {
            break;
        }
        pacer.Wait();
    }

    // A picture or figures asked for and not written fail the run, as a script waits for them.
    bool written = true;
    if (!options.screenshotPath.empty()) {
        // Drawn again from the same state, as a presented back buffer cannot be read back.
        renderer.Draw(engine.GetScene(), viewport);
        written = WriteScreenshot(*window, options.screenshotPath);
    }
    engine.SendQuit();
    engine.SetAudioOutput(nullptr);  // closes the mixer while SDL still runs
    if (!options.frameStatsPath.empty()) {
        written = stats.Write(options.frameStatsPath) && written;
    }
    return written ? 0 : 1;
}

}  // namespace

int RunWindowed(Engine& engine, const WindowOptions& options, const std::function<void()>& buildScene) {
    std::optional<InputReplay> replay;
    int code = 0;
    if (!options.inputScript.empty()) {
        ParsedInputScript script = LoadInputScript(options.inputScript);
        if (!script.error.empty()) {
            Log::Error("Input script not used: " + script.error);
            code = 2;
        } else {
            replay.emplace(std::move(script.actions));
        }
    }
    bool built = false;
    const std::function<void()> buildOnce = [&] {
        if (!std::exchange(built, true)) {
            buildScene();
        }
    };
    if (code == 0) {
        code = Run(engine, options, buildOnce, replay);
    }
    buildOnce();        // a run that ends before its window opens still quits its scene
    engine.SendQuit();  // once, whichever way the run ended; the engine ignores a second call
    return code;
}

}  // namespace engine::sdl
