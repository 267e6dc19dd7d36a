// The game. Windowed by default; `--headless [--frames N] [--data-dir DIR]` starts the same game with no
// window, runs N frames and quits through the normal quit path.
#include <cstdio>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "content/game_content.h"
#include "scene/game_scene.h"

#if INDUSTRY_WINDOWED
#include "platform/sdl/options.h"
#include "platform/sdl/run_windowed.h"
#include "scene/scene_preparation.h"
#endif

namespace {

struct HeadlessOptions {
    std::string dataDir = ".";
    int frames = 0;
};

int RunHeadless(const game::GameContent& content, const HeadlessOptions& options) {
    std::error_code ignored;
    std::filesystem::create_directories(options.dataDir, ignored);
    engine::Engine engine({.dataFolder = options.dataDir, .randomSeed = std::random_device{}()});
    const game::GameScene scene = game::BuildGameScene(engine, content);
    std::printf("The store is ready: %zu entities, %.0f money.\n",
                scene.storage->GetSceneObject().GetChildCount(), scene.storage->GetMoney());
    engine.RunFrames(options.frames, 1.0f / 60.0f);
    engine.SendQuit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    if (!load.IsUsable()) {
        std::fprintf(stderr, "The game's content is faulty; it will not start:\n%s\n",
                     game::DescribeFindings(load.findings).c_str());
        return 1;
    }
    bool headless = !INDUSTRY_WINDOWED;
    HeadlessOptions headlessOptions;
    std::vector<std::string> windowArgs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--headless") {
            headless = true;
        } else if (args[i] == "--frames" && i + 1 < args.size()) {
            headlessOptions.frames = std::stoi(args[i + 1]);
            windowArgs.insert(windowArgs.end(), {args[i], args[i + 1]});
            ++i;
        } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
            headlessOptions.dataDir = args[i + 1];
            windowArgs.insert(windowArgs.end(), {args[i], args[i + 1]});
            ++i;
        } else {
            windowArgs.push_back(args[i]);
        }
    }
    if (headless) {
        return RunHeadless(load.content, headlessOptions);
    }
#if INDUSTRY_WINDOWED
    const engine::sdl::ParsedWindowOptions parsed = engine::sdl::ParseWindowOptions(windowArgs);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.helpAsked ? stdout : stderr);
        return parsed.helpAsked ? 0 : 2;
    }
    engine::EngineSettings settings = engine::sdl::MakeEngineSettings(*parsed.options);
    settings.randomSeed = std::random_device{}();
    engine::Engine engine(settings);
    std::future<void> prepared = game::PrepareGameScene(load.content);
    return engine::sdl::RunWindowed(engine, *parsed.options, [&] {
        prepared.wait();
        game::BuildGameScene(engine, load.content);
    });
#else
    return 0;
#endif
}
