#pragma once

#include "content/game_content.h"

namespace game {

// The shipped content, loaded and validated once for the whole test program: it does not change while
// the tests run.
inline const GameContentLoad& ShippedLoad() {
    static const GameContentLoad load = LoadGameContent(ShippedAssetDir());
    return load;
}

inline const GameContent& ShippedContent() {
    return ShippedLoad().content;
}

}  // namespace game
