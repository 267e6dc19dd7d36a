#pragma once

#include "support/store_fixture.h"

namespace testing_support {

// A store at the given game level (1..5): opening one of these products raises the level, none is 1.
inline game::Storage& BuildStoreAtLevel(engine::Engine& engine, int level) {
    constexpr game::EntityType levelProducts[] = {game::EntityType::Engine, game::EntityType::ElectroEngine,
                                                  game::EntityType::CPU, game::EntityType::JetEngine};
    StoreBuilder builder(engine);
    for (int i = 0; i < 4; ++i) {
        builder.Template<game::SimpleProduct>(levelProducts[i], i + 2 == level);
    }
    return builder.Build();
}

}  // namespace testing_support
