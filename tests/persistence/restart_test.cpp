/*
 * Plays a game, quits it and starts a second one on the same folder, so that state passes between
 * the two through the save file alone. StateOf reduces a line to plain values, which outlive the
 * scene they were read from and can be compared after it is gone. The clock is fixed and moved by
 * hand between the runs, so the time credited at the second start is known exactly.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/files/file_system.h"
#include "persistence/save_file.h"
#include "support/clock_fixture.h"
#include "support/production_scene.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

// What a line shows, slot by slot.
struct SlotState {
    bool open = false;
    EntityType item = EntityType::None;
    bool mining = false;
    // Stays 0 for an empty or waiting slot, so the comparison covers the time of running items
    // alone.
    float remaining = 0;

    // Compares the times exactly, which works because the tests use quarters of a second, and a
    // float holds those without rounding.
    bool operator==(const SlotState&) const = default;
};

std::vector<SlotState> StateOf(const testing_support::FactoryLine& line) {
    std::vector<SlotState> state;
    for (std::size_t i = 0; i < line.slots.size(); ++i) {
        const SmartMine* item = line.ItemIn(static_cast<int>(i));
        state.push_back({line.slots[i]->IsOpenFactory(),
                         item != nullptr ? item->GetEntityType() : EntityType::None,
                         item != nullptr && item->IsMining(),
                         item != nullptr && item->IsMining() ? item->GetRemainingTime() : 0});
    }
    return state;
}

struct RestartTest : testing_support::FixedClock {
    // Outlives both scenes, so the second finds the file the first one saved.
    testing_support::ScratchFolder folder;
    std::optional<testing_support::ProductionScene> scene;
};

TEST_F(RestartTest, AGameQuitAndStartedAgainKeepsEverySlotThroughTheSaveFile) {
    scene.emplace(folder.Path());
    testing_support::ProductionScene& game = *scene;
    game.SetStock(EntityType::Iron, 4);
    game.SetStock(EntityType::Carbon, 1);
    game.SetStock(EntityType::Steel, 1);
    game.alloys.slots[1]->OpenItemWithoutMoney();
    game.alloys.slots[2]->OpenItemWithoutMoney();
    game.components.slots[1]->OpenItemWithoutMoney();
    game.alloys.Place(0, EntityType::Steel);      // runs
    game.alloys.Place(1, EntityType::Steel);      // waits for Carbon
    game.alloys.Place(2, EntityType::Duralumin);  // runs
    game.components.Place(1, EntityType::SteamEngine);
    game.products.Place(0, EntityType::StanokI);  // waits for a SteamEngine
    // The 7 frames make 5.25 s: Steel goes from 60 to 54.75, Duralumin from 10 to 4.75 and the
    // SteamEngine from 30 to 24.75.
    game.engine.RunFrames(7, 0.75f);
    // Emptied so that the waiting Steel cannot start in the second run, where a waiting slot is
    // expected unchanged.
    game.SetStock(EntityType::Iron, 0);
    game.SetStock(EntityType::Carbon, 0);

    // Copied out now, since the reference named game is dangling once the scene is reset.
    const std::vector<SlotState> alloys = StateOf(game.alloys);
    const std::vector<SlotState> components = StateOf(game.components);
    const std::vector<SlotState> products = StateOf(game.products);
    ASSERT_EQ(alloys, (std::vector<SlotState>{{true, EntityType::Steel, true, 54.75f},
                                              {true, EntityType::Steel, false, 0},
                                              {true, EntityType::Duralumin, true, 4.75f}}));
    ASSERT_EQ(components[1], (SlotState{true, EntityType::SteamEngine, true, 24.75f}));
    const float copper = game.mines.at(EntityType::Copper)->GetRemainingTime();

    game.engine.SendQuit();
    scene.reset();
    // A negative count lies after the usual now, so the second game starts two seconds later.
    SetNow(testing_support::SecondsBefore(-2));
    scene.emplace(folder.Path());
    scene->engine.Step(0);  // the mines take their times when they start

    // Two seconds away: every running cycle is two seconds further on.
    auto advanced = [](std::vector<SlotState> state) {
        for (SlotState& slot : state) {
            // Nothing ends a cycle in two seconds: the shortest time left, Duralumin's 4.75, goes
            // to 2.75.
            slot.remaining -= slot.mining ? 2 : 0;
        }
        return state;
    };
    EXPECT_EQ(StateOf(scene->alloys), advanced(alloys));
    EXPECT_EQ(StateOf(scene->components), advanced(components));
    EXPECT_EQ(StateOf(scene->products), advanced(products));
    EXPECT_FLOAT_EQ(scene->mines.at(EntityType::Copper)->GetRemainingTime(), copper - 2);
    EXPECT_EQ(scene->Stock(EntityType::Steel), 0);  // taken by the running SteamEngine
}

// A quit, or a lost focus, before the first frame saves what was loaded: the mines have not taken up
// their times yet, and a save of less would start every mine's cycle again.
TEST_F(RestartTest, AQuitBeforeTheFirstFrameSavesTheMinesTimesAsLoaded) {
    // Reads the file afresh through its own SaveFile, so it shows what is on the disk and not what
    // the running scene holds.
    const auto saved = [&] {
        engine::PosixFileSystem files;
        return SaveFile(files, folder.Path().string()).Load().data.oresFactoryTime;
    };
    scene.emplace(folder.Path());
    scene->engine.RunFrames(7, 0.75f);
    scene->engine.SendQuit();
    const std::map<EntityType, float> before = saved();
    // Without a running time in the first save, the comparisons below could pass on empty maps.
    ASSERT_TRUE(before.contains(EntityType::Copper));
    ASSERT_GT(before.at(EntityType::Copper), 0);

    for (const bool quit : {true, false}) {
        scene.reset();
        // No frame is run after this, and the clock has not moved, so the times must match to the
        // last bit.
        scene.emplace(folder.Path());
        if (quit) {
            scene->engine.SendQuit();
        } else {
            scene->engine.SendBackground();
        }
        EXPECT_EQ(saved(), before) << (quit ? "quit" : "background");
    }
}

}  // namespace
}  // namespace game
