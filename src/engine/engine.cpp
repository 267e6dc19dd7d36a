#include "engine/engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/files/file_exchange.h"
#include "engine/files/file_system.h"
#include "engine/log.h"
#include "engine/widgets/pointer_router.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineSettings settings)
    : settings_(std::move(settings)),
      scene_(clock_),
      router_(std::make_unique<PointerRouter>(scene_)),
      random_(settings_.randomSeed),
      audioOutput_(std::make_unique<SilentAudioOutput>()),
      previous_(current) {
    current = this;
}

Engine::~Engine() {
    // Engines must be destroyed in the reverse order of their making, or current would name the
    // wrong one.
    current = previous_;
}

Engine& Engine::Current() {
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

void Engine::UsePlatform(PlatformServices services) {
    platform_ = std::move(services);
}

FileSystem& Engine::Files() {
    static PosixFileSystem disk;
    return platform_.files != nullptr ? *platform_.files : disk;
}

FileExchange& Engine::Exchange() {
    if (platform_.exchange != nullptr) {
        return *platform_.exchange;
    }
    // Built on first use and kept. It holds the file system that Files() returned then, so
    // UsePlatform has to come before the first call.
    if (besideFolder_ == nullptr) {
        besideFolder_ = std::make_unique<FileBesideFolder>(Files(), settings_.dataFolder.string());
    }
    return *besideFolder_;
}

void Engine::OpenAudio() {
    // A platform without sound, or one whose opening yields null, leaves the present output in
    // place.
    std::unique_ptr<AudioOutput> opened = platform_.openAudio ? platform_.openAudio() : nullptr;
    if (opened != nullptr) {
        audioOutput_ = std::move(opened);
    }
}

void Engine::CloseAudio() {
    audioOutput_ = std::make_unique<SilentAudioOutput>();
}

void Engine::RegisterAudioSource(AudioSource& source) {
    audioSources_.push_back(&source);
}

void Engine::UnregisterAudioSource(const AudioSource& source) {
    // The output lets go of the source before the list does, so neither keeps a pointer to it once
    // this returns.
    audioOutput_->Forget(source);
    std::erase(audioSources_, &source);
}

void Engine::Reach(StartUpMilestone milestone) {
    // exchange returns the old flag, so a milestone is queued the first time only, even after
    // TakeReached has emptied the queue.
    if (!std::exchange(everReached_[static_cast<std::size_t>(milestone)], true)) {
        reached_.push_back(milestone);
    }
}

std::vector<StartUpMilestone> Engine::TakeReached() {
    return std::exchange(reached_, {});
}

void Engine::Post(std::function<void()> task) {
    posted_.push_back(std::move(task));
}

void Engine::RunPosted() {
    // Tasks posted while these run wait for the next frame.
    auto tasks = std::move(posted_);
    // A moved-from vector is valid but of unspecified content, so it is emptied explicitly before
    // tasks post into it.
    posted_.clear();
    for (auto& task : tasks) {
        task();
    }
}

void Engine::StepAudio() {
    for (AudioSource* source : audioSources_) {
        source->Advance(clock_.DeltaTime());
    }
    // Clips are supplied before Update sees the sources. When the output needs no samples,
    // whatever is still held is let go.
    if (audioOutput_->NeedsSamples()) {
        clipMaker_.Supply(audioSources_);
    } else if (clipMaker_.HeldCount() > 0) {
        clipMaker_.LetGo(audioSources_);
    }
    audioOutput_->Update(audioSources_);
}

void Engine::Step(float deltaTime) {
    // Posted tasks run before the clock advances, so they still see the previous frame's time.
    RunPosted();
    clock_.Advance(deltaTime);
    scene_.RunStarts();
    scene_.RunUpdates();
    scene_.RunRoutines();
    StepAudio();
    input_.EndFrame();
    scene_.CollectGarbage();
}

void Engine::RunFrames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) {
        Step(deltaTime);
    }
}

void Engine::RunFor(float seconds, float deltaTime) {
    if (deltaTime <= 0) {
        return;
    }
    // The small slack absorbs float error: a quotient of 10.00001 gives 10 frames, not 11, while
    // 2.5 still rounds up to 3.
    RunFrames(static_cast<int>(std::ceil(seconds / deltaTime - 1e-4f)), deltaTime);
}

void Engine::SendBackground() {
    scene_.BroadcastPause(true);
    audioOutput_->SetBackground(true);
}

void Engine::SendForeground() {
    scene_.BroadcastPause(false);
    audioOutput_->SetBackground(false);
}

void Engine::SendTimeSkipped(float seconds) {
    scene_.BroadcastTimeSkipped(seconds);
}

void Engine::SendQuit() {
    if (quit_) {
        return;
    }
    // Set before the broadcast, so a handler that calls SendQuit again returns at once.
    quit_ = true;
    scene_.BroadcastQuit();
}

}  // namespace engine
