// The game in a browser page: the same content, scene and save as the windowed game, drawn and played
// through the web backend.
#include <cstdio>
#include <random>

#include "content/game_content.h"
#include "platform/web/run_in_browser.h"
#include "screens/game_scene.h"
#include "screens/scene_preparation.h"

int main() {
    static engine::Engine engine(
        {.dataFolder = engine::web::kDataFolder, .randomSeed = std::random_device{}()});
    // The splash needs no content: it is loaded after the first frame, with the rest it is for.
    engine::web::RunInBrowser(engine, [] {
        game::BuildSplashFirst(engine, [] {
            static const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
            if (!load.IsUsable()) {
                std::fprintf(stderr, "The game's content is faulty; it will not start:\n%s\n",
                             game::DescribeFindings(load.findings).c_str());
                return;
            }
            game::PrepareGameScene(load.content).wait();
            game::BuildSceneBehindSplash(engine, load.content);
        });
    });
    return 0;
}
