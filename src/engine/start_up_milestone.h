#pragma once

#include <array>

namespace engine {

// How far a start has come, for whoever measures it (--frame-stats, the page's figures). The game
// reaches each through Engine::Reach; the frame driver stamps it on the first frame shown after that.
// The first frame shown is stamped by the driver itself.
enum class StartUpMilestone {
    SceneBuilt,  // the whole scene built, behind the splash
    Playable,    // what the player first needs is up: a new game's first tip, else the built scene
};

inline constexpr std::array kStartUpMilestones = {StartUpMilestone::SceneBuilt, StartUpMilestone::Playable};

// The milestone's name in a report.
constexpr const char* StartUpMilestoneName(StartUpMilestone milestone) {
    switch (milestone) {
        case StartUpMilestone::SceneBuilt:
            return "scene_built";
        case StartUpMilestone::Playable:
            return "playable";
    }
    return "";
}

}  // namespace engine
