#pragma once

// The game's window and what arrives through it.
//  [x] a resizable, high-DPI aware window, of portrait phone proportions by default or --size WxH; the
//      design area follows its shape as it is resized (SDL 2 reports no safe area: a desktop window
//      has no notch)
//  [x] an accelerated renderer with vsync where there is one, the software renderer otherwise
//  [x] the mouse as finger 0 and SDL finger events as further fingers (real multi-touch: two fingers
//      pinch), fed to engine::Input (Press/Move/Release) and engine::PointerRouter (Down/Move/Up)
//      in design units, letterbox taken into account
//  [x] hover highlight for the selectable under the mouse
//  [x] minimising, restoring and focus changes on a desktop, and the phone's will-enter-background /
//      did-enter-foreground events, as Engine::SendBackground / SendForeground; fingers still down
//      when the game leaves are let go
//  [x] the phone's app events handled the moment SDL reports them, as iOS wants (it may suspend or
//      end the app as soon as its callback returns)
//  [x] the close button, SDL_QUIT (Ctrl-C and SIGTERM too) and the phone's terminating event as a
//      request to quit
//  [x] scripted gestures pushed as the SDL events a real mouse, finger or window would send
//  [ ] keyboard, text input, gamepads

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_driver.h"
#include "engine/input_script.h"
#include "engine/pointer_feed.h"
#include "platform/draw/viewport.h"
#include "platform/sdl/options.h"

namespace engine::sdl {

class Window {
  public:
    // Needs SDL's video started. Null, with a log line, when no window or renderer can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, Vec2 design);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* GetRenderer() const { return renderer_; }
    bool HasVsync() const { return vsync_; }
    int RefreshRate() const;
    Vec2 PointSize() const;
    Vec2 PixelSize() const;
    // The design area of this width that the window's shape asks for (Viewport::Follow).
    Viewport MakeViewport(float designWidth) const { return Viewport::Follow(designWidth, PixelSize()); }

    void PushScripted(const ScriptEvent& event, const Viewport& viewport) const;
    // What the renderer holds now, RGBA bytes row by row from the top; empty on failure.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
        : window_(window), renderer_(renderer), vsync_(vsync) {}

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool vsync_;
};

// Turns SDL events into the frame driver's pointer events, background and quit.
class WindowInput {
  public:
    explicit WindowInput(FrameDriver& driver) : driver_(driver), pointers_(driver.Pointers()) {}

    // Window size in points and where the design area lies in its pixels, for turning positions.
    void SetGeometry(Vec2 windowPoints, const Viewport& viewport);
    void Handle(const SDL_Event& event);

    bool QuitRequested() const { return quitRequested_; }
    bool InBackground() const { return driver_.InBackground(); }

  private:
    Vec2 PointToDesign(Vec2 point) const;
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void RefreshBackground();

    FrameDriver& driver_;
    PointerFeed& pointers_;
    Vec2 windowPoints_{1, 1};
    Viewport viewport_;
    bool minimized_ = false;
    bool unfocused_ = false;
    bool appBackground_ = false;
    bool quitRequested_ = false;
};

// While it lives, the phone's background, foreground and terminating events are handled as SDL
// reports them instead of waiting in the queue, when SDL reports them on the game's thread (as on
// iOS); reported from another thread (as on Android) they wait for the game's next look at the queue.
// A terminating app quits right there.
class AppEventFilter {
  public:
    AppEventFilter(Engine& engine, WindowInput& input);
    ~AppEventFilter();
    AppEventFilter(const AppEventFilter&) = delete;
    AppEventFilter& operator=(const AppEventFilter&) = delete;

  private:
    static int SDLCALL Filter(void* self, SDL_Event* event);

    Engine& engine_;
    WindowInput& input_;
    SDL_threadID gameThread_;
};

}  // namespace engine::sdl
