/*
 * Opens the SDL window with its renderer and turns SDL events into pointer, background and quit
 * state. Scripted gestures go from design units through pixels to window points and enter SDL as
 * ordinary events, so they come back through WindowInput::Handle by the same path as real input.
 * Handle turns positions back into design units with the geometry last given to SetGeometry, so
 * that has to follow each resize. AppEventFilter calls the same Handle from inside SDL for some
 * app events, ahead of the queue.
 */
#include "platform/sdl/window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/scene_object.h"

namespace engine::sdl {

namespace {

// Used when the display's usable bounds cannot be read or the design height is not positive.
constexpr int kFallbackWidth = 540;
constexpr int kFallbackHeight = 960;
constexpr float kDisplayShare = 0.9f;  // of the usable display height a default window takes
constexpr int kMouseFinger = PointerFeed::kMouseFinger;
constexpr SDL_TouchID kScriptTouch = 0x5C41;  // the touch device scripted fingers claim to be on

// SDL copies the event, so a local one may be passed. An installed event filter sees it first:
// while an AppEventFilter lives, a background event pushed on its thread is handled inside this
// call and never reaches the queue.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushPlain(SDL_EventType type) {
    SDL_Event event{};
    event.type = type;
    Push(event);
}

void PushWindowEvent(SDL_WindowEventID id, Uint32 windowId) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = windowId;
    event.window.event = static_cast<Uint8>(id);
    Push(event);
}

// The events a window system or a phone sends for these.
void PushSystem(ScriptAction::Kind kind, Uint32 windowId) {
    switch (kind) {
        case ScriptAction::Kind::Minimize:
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED, windowId);
            break;
        case ScriptAction::Kind::Restore:
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED, windowId);
            break;
        // Both halves are sent as a phone sends them, though Handle acts only on the first here,
        // and only on the second when coming to the foreground.
        case ScriptAction::Kind::Background:
            PushPlain(SDL_APP_WILLENTERBACKGROUND);
            PushPlain(SDL_APP_DIDENTERBACKGROUND);
            break;
        case ScriptAction::Kind::Foreground:
            PushPlain(SDL_APP_WILLENTERFOREGROUND);
            PushPlain(SDL_APP_DIDENTERFOREGROUND);
            break;
        case ScriptAction::Kind::Close:
            // The close button: the window's request, then SDL's own quit for the last window.
            PushWindowEvent(SDL_WINDOWEVENT_CLOSE, windowId);
            PushPlain(SDL_QUIT);
            break;
        default:
            PushPlain(SDL_QUIT);
            break;
    }
}

}  // namespace

// [SECTION] Window

std::unique_ptr<Window> Window::Open(const WindowOptions& options, Vec2 design) {
    int width = options.width;
    int height = options.height;
    // One missing dimension discards both. With 1000 usable points and a 1080x1920 design, the
    // height is 900 and the width 900 * 1080 / 1920 = 506.25, rounded to 506.
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && design.y > 0) {
            height = static_cast<int>(static_cast<float>(usable.h) * kDisplayShare);
            width = static_cast<int>(std::lround(static_cast<float>(height) * design.x / design.y));
        } else {
            width = kFallbackWidth;
            height = kFallbackHeight;
        }
    }
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Log::Error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // The software renderer is tried only after the accelerated one fails.
    if (renderer == nullptr) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Log::Error(std::string("No renderer: ") + SDL_GetError());
        // No Window owns it yet, so it has to be destroyed by hand on this path.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    // Read from what the renderer reports, since asking for vsync does not mean getting it.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // From here the Window owns both handles and its destructor frees them. The constructor is
    // private, which rules out std::make_unique.
    std::unique_ptr<Window> result(new Window(window, renderer, vsync));
    const Vec2 pixels = result->PixelSize();
    Log::Info("Window " + std::to_string(width) + "x" + std::to_string(height) + " points, " +
              std::to_string(static_cast<int>(pixels.x)) + "x" + std::to_string(static_cast<int>(pixels.y)) +
              " pixels, renderer " + info.name + (vsync ? " with vsync" : " without vsync"));
    return result;
}

Window::~Window() {
    // The renderer goes first because it draws into the window.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    // SDL gives a rate of 0 when it does not know it; that, like a failed query, falls through to
    // 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
        return mode.refresh_rate;
    }
    return 60;
}

// Points are the unit of SDL's mouse positions. On a high-DPI display they are fewer than the
// pixels PixelSize returns, so the two must not be mixed.
Vec2 Window::PointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

// Runs the conversion of WindowInput::PointToDesign backwards. The viewport must match the one
// given to SetGeometry, or the gesture lands somewhere else than the script says.
void Window::PushScripted(const ScriptEvent& scripted, const Viewport& viewport) const {
    using Kind = ScriptEvent::Kind;
    const Vec2 points = PointSize();
    const Vec2 pixels = PixelSize();
    const Vec2 pixel = viewport.ToPixels(scripted.position);
    // With 540 points across 1080 pixels, pixel 300 becomes point 150. A zero pixel size leaves
    // the position unscaled instead of dividing by zero.
    const Vec2 point{pixels.x > 0 ? pixel.x * points.x / pixels.x : pixel.x,
                     pixels.y > 0 ? pixel.y * points.y / pixels.y : pixel.y};
    const Uint32 windowId = SDL_GetWindowID(window_);
    SDL_Event event{};
    switch (scripted.kind) {
        case Kind::MouseDown:
        case Kind::MouseUp:
            // The event's mouse id stays 0, which is not SDL_TOUCH_MOUSEID, so Handle does not
            // drop it as an echo of a touch.
            event.type = scripted.kind == Kind::MouseDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            event.button.windowID = windowId;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = scripted.kind == Kind::MouseDown ? SDL_PRESSED : SDL_RELEASED;
            event.button.clicks = 1;
            event.button.x = static_cast<Sint32>(std::lround(point.x));
            event.button.y = static_cast<Sint32>(std::lround(point.y));
            Push(event);
            break;
        case Kind::MouseMove:
            event.type = SDL_MOUSEMOTION;
            event.motion.windowID = windowId;
            // Handle does not read this state: it asks the pointer feed whether the mouse is held,
            // so a scripted move without a press before it only hovers.
            event.motion.state = SDL_BUTTON_LMASK;
            event.motion.x = static_cast<Sint32>(std::lround(point.x));
            event.motion.y = static_cast<Sint32>(std::lround(point.y));
            Push(event);
            break;
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
            event.type = scripted.kind == Kind::FingerDown   ? SDL_FINGERDOWN
                         : scripted.kind == Kind::FingerMove ? SDL_FINGERMOTION
                                                             : SDL_FINGERUP;
            event.tfinger.touchId = kScriptTouch;
            event.tfinger.fingerId = scripted.finger;
            // SDL gives finger positions as fractions of the window, so point 150 of 540 is sent
            // as about 0.278. Handle multiplies by the window size to undo this.
            event.tfinger.x = points.x > 0 ? point.x / points.x : 0;
            event.tfinger.y = points.y > 0 ? point.y / points.y : 0;
            event.tfinger.pressure = scripted.kind == Kind::FingerUp ? 0.0f : 1.0f;
            event.tfinger.windowID = windowId;
            Push(event);
            break;
        case Kind::System:
            PushSystem(scripted.system, windowId);
            break;
        case Kind::Screenshot:
            break;  // the run loop takes the picture; the window feels nothing
    }
}

// Width and height are set even when the read fails. Call it before the frame is presented, as SDL
// does not promise the back buffer's contents afterwards.
std::vector<std::uint8_t> Window::ReadPixels(int& width, int& height) const {
    const Vec2 size = PixelSize();
    width = static_cast<int>(size.x);
    height = static_cast<int>(size.y);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // Rows are packed with no padding, so the pitch is width * 4, the same size the buffer was
    // made for.
    if (pixels.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0) {
        Log::Error(std::string("Cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;  // the window is opaque, whatever the back buffer keeps in alpha
    }
    return pixels;
}

// [SECTION] Input

void WindowInput::SetGeometry(Vec2 windowPoints, const Viewport& viewport) {
    windowPoints_ = windowPoints;
    viewport_ = viewport;
}

// Goes from points to pixels, then lets the viewport turn pixels into design units. A window 960
// points and 1920 pixels high has a ratio of 2, so point 100 is looked up as pixel 200. An axis
// with no size keeps a ratio of 1.
Vec2 WindowInput::PointToDesign(Vec2 point) const {
    const Vec2 ratio{windowPoints_.x > 0 ? viewport_.pixels.x / windowPoints_.x : 1,
                     windowPoints_.y > 0 ? viewport_.pixels.y / windowPoints_.y : 1};
    return viewport_.ToDesign(point * ratio);
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes mouse events out of touches. The finger events arrive as well, so
            // taking both would count each touch twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                break;
            }
            const Vec2 position =
                PointToDesign({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                pointers_.Press(kMouseFinger, position);
            } else {
                pointers_.Release(kMouseFinger, position);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                break;
            }
            const Vec2 position =
                PointToDesign({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            // The same motion is a drag while the left button is held and a hover otherwise.
            if (pointers_.IsHeld(kMouseFinger)) {
                pointers_.Move(kMouseFinger, position);
            } else {
                pointers_.Hover(position);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Vec2 position =
                PointToDesign({event.tfinger.x * windowPoints_.x, event.tfinger.y * windowPoints_.y});
            // The finger is named by device and finger id together, so equal ids on two touch
            // devices stay apart.
            pointers_.Finger({event.tfinger.touchId, event.tfinger.fingerId},
                             event.type == SDL_FINGERDOWN     ? PointerFeed::Phase::Down
                             : event.type == SDL_FINGERMOTION ? PointerFeed::Phase::Move
                                                              : PointerFeed::Phase::Up,
                             position);
            break;
        }
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        // The flag is raised at the first event of leaving and cleared at the last one of
        // returning, so the whole transition counts as background.
        case SDL_APP_WILLENTERBACKGROUND:
            appBackground_ = true;
            RefreshBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            appBackground_ = false;
            RefreshBackground();
            break;
        case SDL_APP_TERMINATING:
        case SDL_QUIT:
            // Only raises a flag, which nothing here lowers again; the owner reads it through
            // QuitRequested.
            quitRequested_ = true;
            break;
        default:
            break;
    }
}

// Cases that change a background flag break out to RefreshBackground at the end; the others return
// and leave the driver alone.
void WindowInput::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Not HIDDEN and SHOWN: X11 sends both while a window first maps.
        case SDL_WINDOWEVENT_MINIMIZED:
            minimized_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimized window can come back maximized, so this clears the flag too.
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimized_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = false;
            break;
        case SDL_WINDOWEVENT_LEAVE:
            pointers_.EndHover();
            return;
        case SDL_WINDOWEVENT_CLOSE:
            quitRequested_ = true;
            return;
        default:
            return;
    }
    RefreshBackground();
}

// Any one reason is enough. A window that lost focus and was minimized stays in the background
// after RESTORED until FOCUS_GAINED arrives. The driver can be told the same value twice in a row.
void WindowInput::RefreshBackground() {
    driver_.SetBackground(minimized_ || unfocused_ || appBackground_);
}

// [SECTION] App events on the spot

AppEventFilter::AppEventFilter(Engine& engine, WindowInput& input)
    : engine_(engine), input_(input), gameThread_(SDL_ThreadID()) {
    // SDL keeps the bare pointer, so this object must stay in place while installed. It has to be
    // built on the game's thread, because the constructor records the current thread as that one.
    SDL_SetEventFilter(&AppEventFilter::Filter, this);
}

AppEventFilter::~AppEventFilter() {
    // Without this SDL would go on calling Filter with a dead object.
    SDL_SetEventFilter(nullptr, nullptr);
}

int SDLCALL AppEventFilter::Filter(void* self, SDL_Event* event) {
    auto& filter = *static_cast<AppEventFilter*>(self);
    const bool appEvent = event->type == SDL_APP_WILLENTERBACKGROUND ||
                          event->type == SDL_APP_DIDENTERFOREGROUND || event->type == SDL_APP_TERMINATING;
    // Returning 1 lets the event into the queue. On a foreign thread, handling it here would
    // change input and driver state while the game may be using them.
    if (!appEvent || SDL_ThreadID() != filter.gameThread_) {
        return 1;
    }
    filter.input_.Handle(*event);
    if (filter.input_.QuitRequested()) {
        filter.engine_.SendQuit();
    }
    return 0;  // handled: kept out of the queue so it is not handled twice
}

}  // namespace engine::sdl
