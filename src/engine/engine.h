#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/clip_maker.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/platform_services.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/start_up_milestone.h"

namespace engine {

class PointerRouter;  // the widgets' pointer routing, which the engine holds for its backends

// The bands at the screen's top and bottom that a notch, rounded corners or a home indicator cover, in
// design units: the interface keeps its bars out of them and only its background under them.
struct SafeInsets {
    float top = 0;
    float bottom = 0;
    friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

struct EngineSettings {
    std::filesystem::path dataFolder = ".";  // the game's private data folder
    std::uint32_t randomSeed = 1;
    Vec2 screenSize{1080, 1920};  // design units; the interface is laid out in these
    SafeInsets safeInsets{};
};

// One running game: the scene, the clock, input, audio, random numbers and the data folder. The
// engine made last is the current one, which behaviours and single-instance managers reach.
//
// A frame (Step): tasks posted from outside run, the clock advances, behaviours that became active
// start, every active behaviour updates, routines whose waits are over resume, audio advances, input
// phases age, and objects destroyed during the frame are freed.
class Engine {
  public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    Scene& GetScene() { return scene_; }
    const Clock& GetClock() const { return clock_; }
    Input& GetInput() { return input_; }
    PointerRouter& GetPointerRouter() { return *router_; }
    Random& GetRandom() { return random_; }
    const std::filesystem::path& DataFolder() const { return settings_.dataFolder; }
    Vec2 ScreenSize() const { return settings_.screenSize; }
    // The backends follow the screen's shape: the width stays, the height is the screen's.
    void SetScreenSize(Vec2 size) { settings_.screenSize = size; }
    SafeInsets GetSafeInsets() const { return settings_.safeInsets; }
    void SetSafeInsets(SafeInsets insets) { settings_.safeInsets = insets; }
    // A height of the layout that input scripts may count from by name, as it is on this screen: a bar
    // that moves when the screen is taller.
    void SetLayoutEdge(const std::string& name, float height) { layoutEdges_[name] = height; }
    const std::map<std::string, float, std::less<>>& LayoutEdges() const { return layoutEdges_; }

    // The backend's services, given once before the scene is built (the frame driver does it).
    void UsePlatform(PlatformServices services);
    const PlatformServices& Platform() const { return platform_; }
    // What the save reads and writes: the platform's, or the disk.
    FileSystem& Files();
    // Files for the player to keep and bring back: the platform's, or one beside the data folder.
    FileExchange& Exchange();
    // Opens the platform's sound output, if it has one; silent until then and after CloseAudio.
    void OpenAudio();
    void CloseAudio();
    void RegisterAudioSource(AudioSource& source);
    void UnregisterAudioSource(const AudioSource& source);
    // The clips made when played, for the output that is open.
    ClipMaker& GetClipMaker() { return clipMaker_; }

    // Runs a task on the game's thread before the next frame (callbacks from services arrive so).
    void Post(std::function<void()> task);

    void Step(float deltaTime);
    // The headless driver: count frames of deltaTime each, or as many as fit into seconds.
    void RunFrames(int count, float deltaTime);
    void RunFor(float seconds, float deltaTime);

    // Application events, delivered to every active behaviour.
    void SendBackground();
    void SendForeground();
    // Delivered once; a second quit is ignored.
    void SendQuit();
    // Time the frames did not play, as a stall longer than a frame may be.
    void SendTimeSkipped(float seconds);
    bool HasQuit() const { return quit_; }

    // How far the start has come, said once for each milestone; the frame driver takes what was reached
    // since it last looked and stamps it on the frame it shows next.
    void Reach(StartUpMilestone milestone);
    std::vector<StartUpMilestone> TakeReached();

  private:
    void RunPosted();
    void StepAudio();

    EngineSettings settings_;
    std::map<std::string, float, std::less<>> layoutEdges_;
    Clock clock_;
    Scene scene_;
    Input input_;
    std::unique_ptr<PointerRouter> router_;
    Random random_;
    PlatformServices platform_;
    std::unique_ptr<FileExchange> besideFolder_;
    std::unique_ptr<AudioOutput> audioOutput_;
    std::vector<AudioSource*> audioSources_;
    ClipMaker clipMaker_;
    std::vector<std::function<void()>> posted_;
    std::vector<StartUpMilestone> reached_;  // since the driver last looked
    std::array<bool, kStartUpMilestones.size()> everReached_{};
    Engine* previous_ = nullptr;
    bool quit_ = false;
};

}  // namespace engine
