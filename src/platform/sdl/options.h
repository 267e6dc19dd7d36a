#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine::sdl {

// How the windowed game starts, from its command line:
//   --size WxH            window size in screen points (default: a portrait window fitting the display)
//   --font PATH           the font for text labels (default: DejaVu Sans, found at start)
//   --data-dir DIR        the private data folder (default: the platform's preferences folder)
//   --frames N            run N frames, then quit through the normal quit path (frames spent in
//                         the background count too, so such a run always ends)
//   --screenshot PATH     write the last frame as a PNG
//   --input FILE          replay a script of taps, drags and pinches (see input_script.h)
//   --fixed-dt SECONDS    step every frame by this time instead of the measured one
//   --frame-stats FILE    write frame times, the first frame's time and peak memory when it ends
// Each value may also follow an equals sign (--frames=60).
struct WindowOptions {
    std::string title = "Idle Industry";
    int width = 0;  // 0: chosen from the display
    int height = 0;
    std::filesystem::path fontPath;  // empty: looked up at start
    std::filesystem::path dataDir;   // empty: the platform's preferences folder
    int frames = 0;                  // 0: run until the window is closed
    std::filesystem::path screenshotPath;
    std::filesystem::path inputScript;
    float fixedDeltaTime = 0;              // 0: measured frame times
    std::filesystem::path frameStatsPath;  // empty: none written
};

struct ParsedWindowOptions {
    std::optional<WindowOptions> options;  // empty when the command line was refused or asked for help
    std::string message;                   // what was wrong, or the usage text for --help
    bool helpAsked = false;
};

ParsedWindowOptions ParseWindowOptions(const std::vector<std::string>& args);
ParsedWindowOptions ParseWindowOptions(int argc, const char* const* argv);
const char* WindowOptionsUsage();

// The data folder the options name (made when missing), else the platform's preferences folder.
std::filesystem::path ResolveDataFolder(const WindowOptions& options);
EngineSettings MakeEngineSettings(const WindowOptions& options);

}  // namespace engine::sdl
