// screenshot_save DIR [SECONDS]: writes DIR/UserData.dat, a game some way in for the screenshots of the
// panels: the tutorial done, three ores open and upgraded by taps on their rows, stock to sell, Steel open
// and money for the next technology. The time away is marked as credited, so a start from it owes
// nothing; or, given SECONDS, the game left that long ago, so a start from it credits them.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/game_content.h"
#include "engine/widgets/pointer_router.h"
#include "screens/game_scene.h"

namespace {

using game::EntityType;

struct OreStart {
    EntityType ore;
    int upgrades;
    int stock;
};

constexpr OreStart kOres[] = {
    {EntityType::Copper, 11, 340}, {EntityType::Iron, 6, 260}, {EntityType::Carbon, 3, 120}};
constexpr double kMoney = 36500;

// A press and a release at the button's centre, as a finger gives them.
void Tap(engine::Engine& engine, engine::Button& button) {
    engine.Step(0.05f);
    const auto corners = button.GetSceneObject().GetRectTransform()->GetWorldCorners();
    const engine::Vec2 centre = (corners[0].xy() + corners[2].xy()) * 0.5f;
    engine.GetPointerRouter().Down(0, centre);
    engine.GetPointerRouter().Up(0, centre);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fputs("usage: screenshot_save DIR [SECONDS_AWAY]\n", stderr);
        return 2;
    }
    const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    if (!load.IsUsable()) {
        std::fputs(game::DescribeFindings(load.findings).c_str(), stderr);
        return 1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(argv[1], ignored);
    engine::Engine engine({.dataFolder = argv[1], .randomSeed = 1});
    const game::GameScene scene = game::BuildGameScene(engine, load.content);
    game::Storage& store = *scene.storage;
    game::UserData& record = store.GetUserData();
    record.learnStage0Finished = record.learnStage1Finished = record.learnStage2Finished = true;
    record.learnStage3Finished = record.learnStage4Finished = record.learnStage5Finished = true;
    for (EntityType open : {EntityType::Iron, EntityType::Carbon, EntityType::Steel}) {
        store.GetEntity(open)->SetOpen();
    }
    engine.RunFor(3, 0.05f);  // past the splash

    store.AddMoney(1e6);  // for the upgrades; the money is set below
    for (const OreStart& start : kOres) {
        for (int i = 0; i < start.upgrades; ++i) {
            Tap(engine, *scene.ores.rows.at(start.ore).upgrade);
        }
        store.GetEntity(start.ore)->SetCurrentCount(start.stock);
    }
    store.money = kMoney;
    record.dateTimeOfPause = {};
    if (argc == 3) {
        const engine::DateTime now = engine::DateTime::Now();
        const auto away = static_cast<std::int64_t>(std::stod(argv[2]) * engine::DateTime::kTicksPerSecond);
        record.dateTimeOfPause = engine::DateTime(now.Ticks() - away, now.Kind());
    }
    store.SaveStorageEntities();
    std::printf("A save for the screenshots is in %s\n", argv[1]);
    return 0;
}
