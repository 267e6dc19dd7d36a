// The game. Windowed by default; `--headless [--frames N] [--data-dir DIR]` starts the same game with no
// window, runs N frames and quits through the normal quit path.
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_options.h"
#include "content/game_content.h"
#include "engine/files/data_folder_lock.h"
#include "engine/log.h"
#include "screens/game_scene.h"

#if INDUSTRY_WINDOWED
#include "platform/sdl/options.h"
#include "platform/sdl/run_windowed.h"
#include "platform/sdl/sdl_session.h"
#include "screens/scene_preparation.h"
#endif

namespace {

constexpr int kUsageError = 2;

// Two copies on one data folder would tear each other's saves: the second one does not start. A folder
// where no lock can be made cannot hold a save either; the game starts and its saves say why they fail.
// Empty when the game must not start; else what holds the folder for the run, if anything can.
std::optional<engine::DataFolderLock::Attempt> UseDataFolder(const std::filesystem::path& folder) {
    engine::DataFolderLock::Attempt attempt = engine::DataFolderLock::Take(folder);
    if (attempt.heldByAnother) {
        std::fprintf(stderr, "The game will not start: %s.\n", attempt.error.c_str());
        return std::nullopt;
    }
    if (!attempt.lock) {
        engine::Log::Warning("The data folder is not locked: " + attempt.error);
    }
    return attempt;
}

int RunHeadless(const game::GameContent& content, const game::HeadlessOptions& options) {
    std::error_code ignored;
    std::filesystem::create_directories(options.dataDir, ignored);
    const auto folder = UseDataFolder(options.dataDir);
    if (!folder) {
        return 1;
    }
    engine::Engine engine({.dataFolder = options.dataDir, .randomSeed = std::random_device{}()});
    const game::GameScene scene = game::BuildGameScene(engine, content);
    std::printf("The store is ready: %zu entities, %.0f money.\n",
                scene.storage->GetSceneObject().GetChildCount(), scene.storage->GetMoney());
    engine.RunFrames(options.frames, 1.0f / 60.0f);
    engine.SendQuit();
    return 0;
}

std::optional<game::GameContent> LoadContent() {
    game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    if (!load.IsUsable()) {
        std::fprintf(stderr, "The game's content is faulty; it will not start:\n%s\n",
                     game::DescribeFindings(load.findings).c_str());
        return std::nullopt;
    }
    return std::move(load.content);
}

int Refused(const std::string& message, bool helpAsked) {
    std::fputs(message.c_str(), helpAsked ? stdout : stderr);
    return helpAsked ? 0 : kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!INDUSTRY_WINDOWED || game::AsksForHeadless(args)) {
        const game::ParsedHeadlessOptions parsed = game::ParseHeadlessOptions(args);
        if (!parsed.options) {
            return Refused(parsed.message, parsed.helpAsked);
        }
        const std::optional<game::GameContent> content = LoadContent();
        return content ? RunHeadless(*content, *parsed.options) : 1;
    }
#if INDUSTRY_WINDOWED
    const engine::sdl::ParsedWindowOptions parsed = engine::sdl::ParseWindowOptions(args);
    if (!parsed.options) {
        return Refused(parsed.message, parsed.helpAsked);
    }
    const std::optional<game::GameContent> content = LoadContent();
    if (!content) {
        return 1;
    }
    engine::EngineSettings settings = engine::sdl::MakeEngineSettings(*parsed.options);
    const auto folder = UseDataFolder(settings.dataFolder);
    if (!folder) {
        return 1;
    }
    settings.randomSeed = std::random_device{}();
    engine::Engine engine(settings);
    // Before any thread: SDL's start-up may fork.
    const engine::sdl::SdlSession sdl;
    // The splash's pictures are painted while the window opens, and the rest after the first frame: work
    // beside them slows the loading of the drawing drivers and the compiling of the renderer's
    // pipelines at the first present, most of the time to the first frame.
    std::future<void> splash = game::PrepareSplash();
    return engine::sdl::RunWindowed(engine, *parsed.options, [&] {
        splash.wait();
        // The pictures take tens of milliseconds on a loaded machine: the frames go on while they are
        // painted, rather than one frame waiting for them all. A replayed script's are painted before the
        // first frame instead, so its taps meet the scene in the same frame however fast they were painted.
        std::shared_future<void> prepared;
        if (!parsed.options->inputScript.empty()) {
            prepared = game::PrepareGameScene(*content).share();
            prepared.wait();
        }
        game::BuildSplashFirst(engine, [&, prepared] {
            game::WhenDone(engine, prepared.valid() ? prepared : game::PrepareGameScene(*content).share(),
                           [&] { game::BuildSceneBehindSplash(engine, *content); });
        });
    });
#else
    return 0;
#endif
}
