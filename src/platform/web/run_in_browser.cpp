#include "platform/web/run_in_browser.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>

#include "engine/log.h"
#include "engine/pointer_feed.h"
#include "engine/stall_credit.h"
#include "platform/draw/scene_renderer.h"
#include "platform/web/browser_calls.h"
#include "platform/web/web_audio_output.h"
#include "platform/web/web_draw_device.h"

namespace engine::web {

namespace {

// What the page reports, numbered as PointerFeed::Phase for the first three.
enum PointerKind { kDown = 0, kMove = 1, kUp = 2, kCancel = 3, kHover = 4 };
static_assert(static_cast<int>(PointerFeed::Phase::Up) == kUp);

class BrowserGame {
  public:
    BrowserGame(Engine& engine, std::function<void()> buildScene)
        : engine_(engine), buildScene_(std::move(buildScene)), pointers_(engine), renderer_(device_) {}

    void Start() {
        FollowScreen();
        buildScene_();
        engine_.SetAudioOutput(std::make_unique<WebAudioOutput>());
        running_ = true;
        emscripten_request_animation_frame_loop(&BrowserGame::OnAnimationFrame, this);
    }

    void Pointer(int kind, int pointer, bool mouse, Vec2 pixel) {
        if (!running_ || background_ || contextLost_) {
            return;
        }
        const Vec2 position = viewport_.ToDesign(pixel);
        if (kind == kCancel) {
            pointers_.ReleaseAll();
        } else if (kind == kHover) {
            pointers_.Hover(position);
        } else if (kind < kDown || kind > kUp) {
            return;
        } else if (!mouse) {
            pointers_.Finger({0, pointer}, static_cast<PointerFeed::Phase>(kind), position);
        } else if (kind == kDown) {
            pointers_.Press(PointerFeed::kMouseFinger, position);
        } else if (kind == kMove) {
            pointers_.Move(PointerFeed::kMouseFinger, position);
        } else {
            pointers_.Release(PointerFeed::kMouseFinger, position);
        }
    }

    void Visibility(bool hidden) {
        if (!running_ || hidden == background_) {
            return;
        }
        background_ = hidden;
        if (hidden) {
            pointers_.ReleaseAll();
            engine_.SendBackground();
        } else {
            engine_.SendForeground();
        }
        lastFrame_ = 0;
    }

    // While the browser has taken the drawing context away the screen is black: the game plays on, but
    // nothing the player cannot see may be pressed. A context given back gets every picture and text
    // again from the scene.
    void DrawingLost() {
        contextLost_ = true;
        pointers_.ReleaseAll();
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

    void Close() {
        if (running_) {
            engine_.SendQuit();
            running_ = false;
        }
    }

  private:
    static EM_BOOL OnAnimationFrame(double now, void* self) {
        return static_cast<BrowserGame*>(self)->Frame(now) ? EM_TRUE : EM_FALSE;
    }

    bool Frame(double now) {
        if (!running_ || engine_.HasQuit()) {
            return false;
        }
        if (background_ || industry_storage_busy() != 0) {
            return true;  // the last frame stays on screen until the save is in IndexedDB
        }
        // Clamped as the desktop steps a frame; the time a stall loses is not credited here.
        const float deltaTime = lastFrame_ > 0 ? std::clamp(static_cast<float>((now - lastFrame_) / 1000.0),
                                                            0.0f, StallCredit::kMaxStep)
                                               : 0;
        lastFrame_ = now;
        FollowScreen();
        const double workStart = emscripten_get_now();
        engine_.Step(deltaTime);
        if (contextLost_) {
            return true;
        }
        renderer_.Draw(engine_.GetScene(), viewport_);
        industry_frame_drawn(deltaTime, emscripten_get_now() - workStart);
        return true;
    }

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

    Engine& engine_;
    const float designWidth_ = engine_.ScreenSize().x;
    std::function<void()> buildScene_;
    PointerFeed pointers_;
    WebDrawDevice device_;
    SceneRenderer renderer_;  // after the device: its textures go back to it
    Viewport viewport_;
    Vec2 reportedDesign_;
    double lastFrame_ = 0;
    bool running_ = false;
    bool background_ = false;
    bool contextLost_ = false;
};

std::unique_ptr<BrowserGame>& Game() {
    static std::unique_ptr<BrowserGame> game;
    return game;
}

void OnStorageReady(int persistent) {
    if (persistent == 0) {
        Log::Warning("The browser keeps no storage for the game; progress lasts only while the page is open");
    }
    Game()->Start();
}

}  // namespace

void RunInBrowser(Engine& engine, const std::function<void()>& buildScene) {
    if (industry_gl_open() == 0) {
        Log::Error("This browser offers no WebGL; the game cannot draw");
        return;
    }
    Game() = std::make_unique<BrowserGame>(engine, buildScene);
    industry_storage_mount(kDataFolder, &OnStorageReady);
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
}
