#pragma once

// Runs the engine's frames for a backend, the same way whichever backend it is: a backend pumps its
// events in, feels the script's gestures and presents each frame; the driver decides the rest.
//  [x] the frame step measured on the platform's clock, or fixed (--fixed-dt) for repeatable runs
//  [x] a stall stepped as at most StallCredit::kMaxStep, the rest credited as time skipped
//  [x] the idle rate (IdleFrameRate): full while touched, a finger down or a script playing and for a
//      moment after, fewer after that; a touch brings the full rate back at once
//  [x] left alone, slow motion shown less often than the game steps, other changes in their own frame
//  [x] the background and the foreground: the engine told once each, fingers let go, no frame stepped
//  [x] input-script replay, its screenshots asked of the backend, and a frame count (--frames)
//  [x] the audio opened once the first frame is shown; frame statistics, the start's milestones stamped
//      on the frame that first shows them

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/frame_pacer.h"
#include "engine/frame_stats.h"
#include "engine/idle_frame_rate.h"
#include "engine/input_script.h"
#include "engine/platform_services.h"
#include "engine/pointer_feed.h"
#include "engine/stall_credit.h"

namespace engine {

class FrameDriver;

struct FrameSettings {
    double fullFramesPerSecond = 60;
    float fixedDeltaTime = 0;               // > 0: every frame steps exactly this, and no stall is credited
    int frames = 0;                         // > 0: the run ends after this many frames
    std::vector<ScriptAction> script = {};  // replayed from the start of the run
};

// A frame as the backend shows it.
struct PresentedFrame {
    float deltaTime = 0;
    float skipped = 0;                                // stalled time credited before the step
    std::chrono::steady_clock::time_point workStart;  // when the frame's work began
    std::span<const std::string> screenshots;         // the script's pictures of this frame, by name
    // Whether what only moved or faded a little since the last frame shown is drawn now; when not, the
    // frame is drawn only if something else changed (IdleFrameRate::DrawsMotion).
    bool drawMotion = true;
    // The start's milestones reached and on no frame shown yet: this frame shows them if it is shown.
    std::span<const StartUpMilestone> reached;
    double framesPerSecond = 0;  // the rate the frames are paced at now: the full one, or the idle one
};

// What a backend writes: its event pump and its presenter.
class FrameBackend {
  public:
    virtual ~FrameBackend() = default;
    // Hands the driver what arrived since the last look: pointers, touches, background, quit.
    virtual void PumpEvents(FrameDriver& driver) = 0;
    // Draws the stepped scene and shows it, the screenshots taken of it first. False when the screen
    // was left as it was, nothing new on it to show.
    virtual bool Present(const PresentedFrame& frame) = 0;
    // A gesture or app event of the input script; by default straight into the driver, in design
    // units. A backend with an event queue may push it there instead, to be pumped as its own.
    virtual void Feel(FrameDriver& driver, const ScriptEvent& event);
};

class FrameDriver {
  public:
    // Hands the engine the platform's services; the scene is built after this.
    FrameDriver(Engine& engine, PlatformServices services, FrameSettings settings);
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    Engine& GetEngine() { return engine_; }

    // [SECTION] What the backend's pump hands in
    PointerFeed& Pointers() { return pointers_; }
    // The player did something: the full rate at once.
    void Touched();
    // Going to the background lets every finger go and tells the engine; coming back tells it too. Each
    // change is told once, whatever caused it.
    void SetBackground(bool background);
    bool InBackground() const { return background_; }
    void RequestQuit() { quitRequested_ = true; }
    // Replays these gestures from now on, their times counted from the start of the run.
    void Play(std::vector<ScriptAction> script);
    // A scripted gesture or app event fed straight in, as a backend without an event queue feels it.
    void FeelDirectly(const ScriptEvent& event);

    // [SECTION] The loop
    // Starts counting frame time (after the scene is built, so the build is not a frame's).
    void Start();
    // Takes the backend's events and, when a frame is due, replays the script, steps the engine and has
    // the backend present the frame. Call it as often as the backend can: each animation frame, or
    // whenever its wait for events ends.
    void Tick(FrameBackend& backend);
    // How long the backend may wait for its events before the next Tick; 0 when a frame is due.
    double SecondsToNextFrame() const;
    // Nothing is due until the backend's next event: in the background with nothing automated.
    bool Sleeping() const;
    // The quit was asked for, the engine quit, or the frame count ran out.
    bool Finished() const;
    const FrameStats& Stats() const { return stats_; }

  private:
    double Now() const;
    bool ScriptPlays() const { return replay_ && !replay_->Finished(); }
    bool Automated() const { return settings_.frames > 0 || ScriptPlays(); }
    void Frame(FrameBackend& backend, double now, std::chrono::steady_clock::time_point start);

    Engine& engine_;
    FrameSettings settings_;
    PointerFeed pointers_;
    std::optional<InputReplay> replay_;
    IdleFrameRate idleRate_;
    FramePacer pacer_;
    StallCredit stall_;
    FrameStats stats_;
    std::vector<std::string> shots_;
    double lastFrame_ = 0;
    float runTime_ = 0;  // what the script's times count, background included
    int frameCount_ = 0;
    int framesSinceShown_ = 0;
    std::vector<StartUpMilestone> unshownMilestones_;
    bool touched_ = false;
    bool background_ = false;
    bool quitRequested_ = false;
    bool audioOpened_ = false;
};

}  // namespace engine
