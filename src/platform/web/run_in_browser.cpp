#include "platform/web/run_in_browser.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <utility>

#include "engine/frame_driver.h"
#include "engine/log.h"
#include "engine/pointer_feed.h"
#include "platform/draw/scene_renderer.h"
#include "platform/web/browser_calls.h"
#include "platform/web/browser_file_exchange.h"
#include "platform/web/browser_file_system.h"
#include "platform/web/web_audio_output.h"
#include "platform/web/web_draw_device.h"

namespace engine::web {

namespace {

// What the page reports, numbered as PointerFeed::Phase for the first three.
enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3, kHover = 4 };
// Pointer casts the page's number straight to a Phase, so a renumbering that moves Up must stop
// the build.
static_assert(static_cast<int>(PointerFeed::Phase::Up) == kUp);

// Animation frames come at the display's rate; the driver takes as many of them as it wants.
constexpr double kAsManyAsTheBrowserGives = 1000;

double PageSeconds() {
    return emscripten_get_now() / 1000.0;
}

// The page as the frame driver sees it: its events arrive on their own, so the pump has nothing to
// fetch; frames are drawn with WebGL and shown when the animation frame returns.
class BrowserGame final : public FrameBackend {
  public:
    BrowserGame(Engine& engine, std::function<void()> buildScene)
        : engine_(engine),
          buildScene_(std::move(buildScene)),
          driver_(engine,
                  {.openAudio = [] { return std::make_unique<WebAudioOutput>(); },
                   .files = &files_,
                   .exchange = &exchange_,
                   .wallSeconds = PageSeconds},
                  {.fullFramesPerSecond = kAsManyAsTheBrowserGives}),
          renderer_(device_) {}

    void Start() {
        FollowScreen();
        buildScene_();
        driver_.Start();
        running_ = true;
        // The splash is drawn at once rather than at the next animation frame, and that animation frame
        // is left to show it: the next frame builds everything else, which would hold the picture back.
        Frame();
        showingFirst_ = presented_;
        emscripten_request_animation_frame_loop(&BrowserGame::OnAnimationFrame, this);
    }

    // The first frame needs no saved game; the frames after it wait for the storage that holds it.
    void StorageReady() { storageReady_ = true; }

    void Pointer(int kind, int pointer, bool mouse, Vec2 pixel) {
        if (!running_ || driver_.InBackground() || contextLost_) {
            return;
        }
        driver_.Touched();
        PointerFeed& pointers = driver_.Pointers();
        const Vec2 position = viewport_.ToDesign(pixel);
        if (kind == kCancel) {
            pointers.ReleaseAll();
        } else if (kind == kHover) {
            pointers.Hover(position);
        } else if (kind < kDown || kind > kUp) {
            return;
        } else if (!mouse) {
            pointers.Finger({0, pointer}, static_cast<PointerFeed::Phase>(kind), position);
        } else if (kind == kDown) {
            pointers.Press(PointerFeed::kMouseFinger, position);
        } else if (kind == kMove) {
            pointers.Move(PointerFeed::kMouseFinger, position);
        } else {
            pointers.Release(PointerFeed::kMouseFinger, position);
        }
    }

    void Visibility(bool hidden) {
        if (running_) {
            driver_.SetBackground(hidden);
        }
    }

    // While the browser has taken the drawing context away the screen is black: the game plays on, but
    // nothing the player cannot see may be pressed. A context given back gets every picture and text
    // again from the scene.
    void DrawingLost() {
        contextLost_ = true;
        driver_.Pointers().ReleaseAll();
    }
    void DrawingRestored() {
        if (industry_gl_restore() == 0) {
            Log::Error("The drawing context came back but cannot be set up; the screen stays black");
            return;
        }
        renderer_.ForgetTextures();
        device_.ForgetTexts();
        contextLost_ = false;
    }

    // Plays an input script from now on; its times count from the start of the page's game.
    bool PlayScript(const char* text) {
        ParsedInputScript parsed = ParseInputScript(text);
        if (!parsed.error.empty()) {
            Log::Error("Input script not used: " + parsed.error);
            return false;
        }
        driver_.Play(std::move(parsed.actions));
        return true;
    }

    BrowserFileExchange& Exchange() { return exchange_; }

    void Close() {
        if (running_) {
            engine_.SendQuit();
            // Keeps a second close from sending quit again, and makes the next Frame return false,
            // which ends the animation loop.
            running_ = false;
        }
    }

    void PumpEvents(FrameDriver& /*driver*/) override { FollowScreen(); }

    bool Present(const PresentedFrame& frame) override {
        presented_ = true;
        if (contextLost_) {
            return false;
        }
        // The canvas keeps its last picture when nothing is drawn, so an unchanged frame is not drawn.
        const bool drawn = renderer_.DrawIfChanged(engine_.GetScene(), viewport_, frame.drawMotion);
        for (const std::string& shot : frame.screenshots) {
            Log::Warning("The script's screenshot " + shot +
                         " is not taken: a page's pictures are the browser's");
        }
        const double work =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame.workStart)
                .count();
        industry_frame_drawn(frame.deltaTime, frame.skipped, work, drawn ? 1 : 0, frame.framesPerSecond);
        if (drawn) {
            for (const StartUpMilestone milestone : frame.reached) {
                industry_milestone_shown(StartUpMilestoneName(milestone));
            }
        }
        return drawn;
    }

  private:
    // The design area follows the canvas's shape, and the bars keep out of the page's safe area.
    void FollowScreen() {
        int size[4] = {0, 0, 0, 0};  // width, height, safe top, safe bottom in canvas pixels
        industry_canvas_size(size);
        viewport_ =
            Viewport::Follow(designWidth_, {static_cast<float>(size[0]), static_cast<float>(size[1])});
        if (viewport_.design != reportedDesign_) {
            reportedDesign_ = viewport_.design;
            engine_.SetScreenSize(viewport_.design);
            industry_design_size(viewport_.design.x, viewport_.design.y);
        }
        if (viewport_.scale > 0) {
            engine_.SetSafeInsets({static_cast<float>(size[2]) / viewport_.scale,
                                   static_cast<float>(size[3]) / viewport_.scale});
        }
    }

    static EM_BOOL OnAnimationFrame(double /*now*/, void* self) {
        return static_cast<BrowserGame*>(self)->Frame() ? EM_TRUE : EM_FALSE;
    }

    bool Frame() {
        if (!running_ || driver_.Finished()) {
            return false;
        }
        if (std::exchange(showingFirst_, false)) {
            return true;
        }
        // The last frame stays on screen until the save is in IndexedDB, and the first (the splash) until
        // the saved game is read from there.
        if (industry_storage_busy() == 0 && (storageReady_ || !presented_)) {
            driver_.Tick(*this);
        }
        return true;
    }

    Engine& engine_;
    const float designWidth_ = engine_.ScreenSize().x;
    std::function<void()> buildScene_;
    BrowserFileSystem files_;
    BrowserFileExchange exchange_{engine_};
    FrameDriver driver_;
    WebDrawDevice device_;
    SceneRenderer renderer_;  // after the device: its textures go back to it
    Viewport viewport_;
    Vec2 reportedDesign_;
    bool running_ = false;
    bool contextLost_ = false;
    bool storageReady_ = false;
    bool presented_ = false;
    bool showingFirst_ = false;
};

// Empty until RunInBrowser has opened WebGL, which is why the exported functions test it: the page
// may send events earlier, or after a failed start.
std::unique_ptr<BrowserGame>& Game() {
    static std::unique_ptr<BrowserGame> game;
    return game;
}

void OnStorageReady(int persistent) {
    if (persistent == 0) {
        Log::Warning("The browser keeps no storage for the game; progress lasts only while the page is open");
    }
    Game()->StorageReady();
}

}  // namespace

void RunInBrowser(Engine& engine, const std::function<void()>& buildScene) {
    if (industry_gl_open() == 0) {
        Log::Error("This browser offers no WebGL; the game cannot draw");
        return;
    }
    Game() = std::make_unique<BrowserGame>(engine, buildScene);
    // The storage mounts while the first frame is made.
    industry_storage_mount(kDataFolder, &OnStorageReady);
    Game()->Start();
}

}  // namespace engine::web

// Called by the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE void industry_pointer(int kind, int pointer, int mouse, float x, float y) {
    if (auto& game = engine::web::Game()) {
        game->Pointer(kind, pointer, mouse != 0, {x, y});
    }
}

EMSCRIPTEN_KEEPALIVE void industry_visibility(int hidden) {
    if (auto& game = engine::web::Game()) {
        game->Visibility(hidden != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void industry_drawing_context(int restored) {
    if (auto& game = engine::web::Game()) {
        restored != 0 ? game->DrawingRestored() : game->DrawingLost();
    }
}

EMSCRIPTEN_KEEPALIVE void industry_page_closed() {
    if (auto& game = engine::web::Game()) {
        game->Close();
    }
}

// The player's pick in the page's file picker, for the file exchange.
EMSCRIPTEN_KEEPALIVE std::uint8_t* industry_file_room(int size) {
    auto& game = engine::web::Game();
    return game && size >= 0 ? game->Exchange().Room(static_cast<std::size_t>(size)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE void industry_file_picked(int pick, int size) {
    using Pick = engine::web::BrowserFileExchange::Pick;
    auto& game = engine::web::Game();
    if (!game || size < 0) {
        return;
    }
    const Pick known = pick == static_cast<int>(Pick::Read)       ? Pick::Read
                       : pick == static_cast<int>(Pick::TooLarge) ? Pick::TooLarge
                                                                  : Pick::Unreadable;
    game->Exchange().Picked(known, static_cast<std::size_t>(size));
}

// The same input scripts as the desktop's --input; 1 when it plays, 0 when it was refused (logged).
EMSCRIPTEN_KEEPALIVE int industry_play_script(const char* text) {
    auto& game = engine::web::Game();
    return game && game->PlayScript(text) ? 1 : 0;
}
}
