#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// `industry --headless [--frames N] [--data-dir DIR]`: the game with no window.
struct HeadlessOptions {
    std::string dataDir = ".";
    int frames = 0;
};

struct ParsedHeadlessOptions {
    std::optional<HeadlessOptions> options;  // empty when refused or when help was asked for
    std::string message;                     // what was wrong, or the usage text
    bool helpAsked = false;
};

// Whether the arguments ask for the game without a window.
bool AsksForHeadless(const std::vector<std::string>& args);
// Every argument must be one of the headless options; values may also follow an equals sign.
ParsedHeadlessOptions ParseHeadlessOptions(const std::vector<std::string>& args);

}  // namespace game
