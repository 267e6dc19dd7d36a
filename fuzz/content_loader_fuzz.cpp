// Feeds the content loaders outside text: the catalogue and the scene settings, split at the first NUL
// byte; without one, the input stands for each file in turn beside the shipped other. Loading ends in
// content or findings, never a crash; content found usable builds the game's scene and runs it.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "content/game_content.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "screens/game_scene.h"
#include "support/memory_save_folder.h"

namespace {

std::string Shipped(const char* name) {
    std::ifstream in(game::ShippedAssetDir() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void LoadAndRun(std::string_view catalogue, std::string_view settings) {
    const game::GameContentLoad load = game::LoadGameContentFromText(catalogue, settings);
    if (!load.IsUsable()) {
        return;
    }
    fuzzing::MemorySaveFolder folder;
    const std::unique_ptr<engine::Engine> engine = folder.MakeEngine();
    game::BuildGameScene(*engine, load.content);
    engine->RunFrames(4, 0.5f);
    engine->SendQuit();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::WarmUpTheGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string catalogue = Shipped("catalogue.json");
    static const std::string settings = Shipped("scene_settings.json");
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto split = input.find('\0'); split != std::string_view::npos) {
        LoadAndRun(input.substr(0, split), input.substr(split + 1));
        return 0;
    }
    LoadAndRun(input, settings);
    LoadAndRun(catalogue, input);
    return 0;
}
