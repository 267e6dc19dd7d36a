/*
 * Turns a backend's repeated calls to Tick into paced engine frames. A tick feeds the script's
 * events if a frame is due, pumps the backend's events, updates the rate from what those did, and
 * then either returns or runs one frame: measure the time, step the engine, present, record
 * statistics. Screenshots and start milestones queue up in members until a presentation takes
 * them. Pacing and frame time read the platform's clock through the engine, while work durations
 * use the steady clock, so readings of the two must not be mixed.
 */
#include "engine/frame_driver.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

namespace {

// A frame due this soon is run now: animation frames come at the display's pace, a little early or
// late, and a wait for events can end a moment before its time.
constexpr double kEarlySeconds = 0.004;
constexpr std::int64_t kScriptDevice = 0x5C41;  // the device scripted fingers claim to be on

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void FrameBackend::Feel(FrameDriver& driver, const ScriptEvent& event) {
    driver.FeelDirectly(event);
}

// settings_ must stay declared before idleRate_ and pacer_: members are built in declaration order
// and both read it, the parameter having been moved from by then.
FrameDriver::FrameDriver(Engine& engine, PlatformServices services, FrameSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      pointers_(engine),
      idleRate_(settings_.fullFramesPerSecond),
      pacer_(settings_.fullFramesPerSecond) {
    // Now() reads the clock through the engine, so the fallback goes in before the services are
    // handed over, and that before Start() asks for the time.
    if (!services.wallSeconds) {
        services.wallSeconds = SteadySeconds;
    }
    engine_.UsePlatform(std::move(services));
    if (!settings_.script.empty()) {
        Play(std::exchange(settings_.script, {}));
    }
    Start();
}

double FrameDriver::Now() const {
    return engine_.Platform().wallSeconds();
}

void FrameDriver::Start() {
    const double now = Now();
    lastFrame_ = now;
    pacer_.Restart(now);
    idleRate_.Touched(now);  // the first screen comes at the full rate
}

void FrameDriver::Touched() {
    touched_ = true;
    const double now = Now();
    // Checked before the touch is noted, since noting it can raise the rate and hide that the
    // pacer still waits on a long interval.
    if (idleRate_.FramesPerSecond(now) < settings_.fullFramesPerSecond) {
        pacer_.Restart(now);  // woken from the idle rate: this frame, not the idle one's
    }
    idleRate_.Touched(now);
}

void FrameDriver::SetBackground(bool background) {
    if (background == background_) {
        return;
    }
    background_ = background;
    if (background) {
        pointers_.ReleaseAll();
        engine_.SendBackground();
    } else {
        engine_.SendForeground();
    }
    // The time in the background is the sleep's to credit, not a frame's.
    const double now = Now();
    lastFrame_ = now;
    pacer_.Restart(now);
}

void FrameDriver::Play(std::vector<ScriptAction> script) {
    replay_.emplace(std::move(script));
}

void FrameDriver::FeelDirectly(const ScriptEvent& event) {
    using Kind = ScriptEvent::Kind;
    const int mouse = PointerFeed::kMouseFinger;
    switch (event.kind) {
        case Kind::MouseDown:
            pointers_.Press(mouse, event.position);
            break;
        case Kind::MouseMove:
            if (pointers_.IsHeld(mouse)) {
                pointers_.Move(mouse, event.position);
            } else {
                pointers_.Hover(event.position);
            }
            break;
        case Kind::MouseUp:
            pointers_.Release(mouse, event.position);
            break;
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
            pointers_.Finger({kScriptDevice, event.finger},
                             event.kind == Kind::FingerDown   ? PointerFeed::Phase::Down
                             : event.kind == Kind::FingerMove ? PointerFeed::Phase::Move
                                                              : PointerFeed::Phase::Up,
                             event.position);
            break;
        case Kind::System:
            switch (event.system) {
                case ScriptAction::Kind::Minimize:
                case ScriptAction::Kind::Background:
                    SetBackground(true);
                    break;
                case ScriptAction::Kind::Restore:
                case ScriptAction::Kind::Foreground:
                    SetBackground(false);
                    break;
                default:
                    RequestQuit();
                    break;
            }
            break;
        case Kind::Screenshot:
            shots_.push_back(event.name);
            break;
    }
}

double FrameDriver::SecondsToNextFrame() const {
    // With a frame due in 10 ms this answers 6 ms, and in 3 ms it answers 0. Running early does
    // not raise the rate, as the pacer counts the next deadline from the last one and not from
    // when the frame ran.
    return std::max(0.0, pacer_.SecondsToNextFrame(Now()) - kEarlySeconds);
}

bool FrameDriver::Sleeping() const {
    // A script or a frame limit keeps the ticks going in the background, so a script can reach its
    // own event that brings the app back.
    return background_ && !Automated();
}

bool FrameDriver::Finished() const {
    return quitRequested_ || engine_.HasQuit() || (settings_.frames > 0 && frameCount_ >= settings_.frames);
}

void FrameDriver::Tick(FrameBackend& backend) {
    if (Finished()) {
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // Settled before any event is handled: a touch pumped below can restart the pacer and make a
    // frame due, which the test further down must tell from one due already.
    const bool due = SecondsToNextFrame() <= 0;
    if (due && replay_) {
        const SafeInsets insets = engine_.GetSafeInsets();
        ScriptScreen screen = ScreenEdges(engine_.ScreenSize().y, insets.top, insets.bottom);
        screen.edges.insert(engine_.LayoutEdges().begin(), engine_.LayoutEdges().end());
        // runTime_ has not yet had this frame's step added, so the first frame asks the replay for
        // time 0.
        for (const ScriptEvent& event : replay_->Advance(runTime_, screen)) {
            if (event.kind == ScriptEvent::Kind::Screenshot) {
                shots_.push_back(event.name);
            } else {
                backend.Feel(*this, event);
            }
        }
    }
    backend.PumpEvents(*this);
    // Read after the pump, as SetBackground may have moved lastFrame_ meanwhile; an earlier
    // reading could make the frame's time negative.
    const double now = Now();
    idleRate_.Note(now, {.touched = std::exchange(touched_, false),
                         .fingersDown = engine_.GetInput().TouchCount(),
                         .scriptPlays = ScriptPlays()});
    pacer_.SetFramesPerSecond(idleRate_.FramesPerSecond(now));
    // A frame that came due only while the events were pumped runs now, unless a script plays: its
    // events were fed only for a frame due at the tick's start, and a replay lands each in its own frame.
    if (Finished() || (!due && (ScriptPlays() || SecondsToNextFrame() > 0))) {
        return;
    }
    Frame(backend, now, start);
}

void FrameDriver::Frame(FrameBackend& backend, double now, std::chrono::steady_clock::time_point start) {
    const float measured = static_cast<float>(now - lastFrame_);
    lastFrame_ = now;
    // A fixed frame time is stepped as it is, for repeatable runs.
    const StallCredit::Split split = settings_.fixedDeltaTime > 0
                                         ? StallCredit::Split{settings_.fixedDeltaTime, 0}
                                         : stall_.Next(measured);
    // In the background nothing is stepped or presented, yet the script's time and the frame count
    // below still advance; screenshots asked for meanwhile wait for the next foreground frame.
    if (!background_) {
        if (split.skipped > 0) {
            engine_.SendTimeSkipped(split.skipped);
        }
        const auto stepStart = std::chrono::steady_clock::now();
        engine_.Step(split.step);
        const auto stepEnd = std::chrono::steady_clock::now();
        ++framesSinceShown_;
        const std::vector<StartUpMilestone> reached = engine_.TakeReached();
        unshownMilestones_.insert(unshownMilestones_.end(), reached.begin(), reached.end());
        // The frame holds views of shots_ and unshownMilestones_, valid only until those are
        // cleared below, so a backend must copy what it wants to keep.
        const bool shown = backend.Present({split.step, split.skipped, start, shots_,
                                            idleRate_.DrawsMotion(now, framesSinceShown_), unshownMilestones_,
                                            idleRate_.FramesPerSecond(now)});
        if (shown) {
            framesSinceShown_ = 0;
            for (const StartUpMilestone milestone : std::exchange(unshownMilestones_, {})) {
                stats_.Mark(milestone);
            }
        }
        shots_.clear();
        stats_.MarkFirstFrame();
        stats_.AddFrame(stepEnd - stepStart, std::chrono::steady_clock::now() - start, shown);
        if (!std::exchange(audioOpened_, true)) {
            engine_.OpenAudio();
        }
    }
    // Skipped time is left out, so a stall delays the script instead of jumping past several of
    // its events at once.
    runTime_ += split.step;
    ++frameCount_;
    pacer_.FrameDone(Now());
}

}  // namespace engine
