#pragma once

#include <optional>

#include "support/clock_fixture.h"
#include "support/production_scene.h"
#include "support/scratch_folder.h"

namespace testing_support {

// A production scene over the test's own folder, on the fixed clock, that the test can start again
// from its save as the player's next launch would.
struct ProductionRestarts : FixedClock {
    ScratchFolder folder;
    std::optional<ProductionScene> scene;

    void SetUp() override {
        FixedClock::SetUp();
        Restart();
    }
    void Restart() {
        scene.reset();
        scene.emplace(folder.Path());
    }
};

}  // namespace testing_support
