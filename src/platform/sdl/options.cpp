/*
 * Turns command-line arguments into window options, and those into engine settings. Parsing runs
 * left to right and ends at the first mistake or request for help; the result then carries a text
 * instead of options, and its last field tells help from a mistake. Parsing touches no files: the
 * data folder is found or made only when the settings are built.
 */
#include "platform/sdl/options.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <set>
#include <system_error>

#include "engine/log.h"
#include "engine/option_values.h"

namespace engine::sdl {

namespace {

constexpr int kMaxWindowSide = 16384;
constexpr int kMinWindowSide = 64;

const char kUsage[] =
    "Options:\n"
    "  --size WxH          window size in screen points, e.g. 540x960\n"
    "  --font PATH         TrueType font for text labels\n"
    "  --data-dir DIR      private data folder (save file)\n"
    "  --frames N          run N frames, then quit\n"
    "  --screenshot PATH   write the last frame as a PNG file\n"
    "  --input FILE        replay a script of taps, drags and pinches\n"
    "  --fixed-dt SECONDS  fixed frame time, for repeatable runs\n"
    "  --frame-stats FILE  write frame times and peak memory when the run ends\n"
    "  --help              this text\n";

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    // The npos test has to come first, as npos + 1 would wrap to 0. The sizes may already be
    // written when this fails; the caller then discards the options.
    return x != std::string::npos && ParseInt(text.substr(0, x), width) &&
           ParseInt(text.substr(x + 1), height) && width >= kMinWindowSide && height >= kMinWindowSide &&
           width <= kMaxWindowSide && height <= kMaxWindowSide;
}

bool ParseSeconds(const std::string& text, float& seconds) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, seconds);
    // The whole text has to be used, so "0.016s" is refused. The finite test is needed because
    // from_chars also reads "inf" and "nan".
    return error == std::errc() && ptr == end && std::isfinite(seconds) && seconds > 0 && seconds <= 1;
}

ParsedWindowOptions Refuse(std::string message) {
    return {std::nullopt, std::move(message) + "\n" + kUsage, false};
}

}  // namespace

const char* WindowOptionsUsage() {
    return kUsage;
}

ParsedWindowOptions ParseWindowOptions(const std::vector<std::string>& args) {
    WindowOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value, hasValue] = SplitOption(args[i]);
        if (name == "--help" || name == "-h") {
            return {std::nullopt, kUsage, true};
        }
        static const std::set<std::string, std::less<>> kKnown{"--size",       "--frames",     "--fixed-dt",
                                                               "--font",       "--data-dir",   "--input",
                                                               "--screenshot", "--frame-stats"};
        // Names are checked before values, so a misspelt last option is reported as unknown, not
        // as missing its value. A name added to the set needs its own branch below, because the
        // final else takes whatever is left as the input script.
        if (!kKnown.contains(name)) {
            return Refuse("unknown option " + name);
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                return Refuse("missing value after " + name);
            }
            // Without an attached value the next argument is taken as it stands, and moving i on
            // keeps the loop from reading it as an option.
            value = args[++i];
        }
        if (name == "--size") {
            if (!ParseSize(value, options.width, options.height)) {
                return Refuse("--size wants WIDTHxHEIGHT, each from 64 to 16384, not \"" + value + "\"");
            }
        } else if (name == "--frames") {
            if (!ParseInt(value, options.frames) || options.frames <= 0) {
                return Refuse("--frames wants a positive whole number, not \"" + value + "\"");
            }
        } else if (name == "--fixed-dt") {
            if (!ParseSeconds(value, options.fixedDeltaTime)) {
                return Refuse("--fixed-dt wants seconds above 0 and at most 1, not \"" + value + "\"");
            }
        } else if (value.empty()) {
            // The options left from here on take paths, so one test for an empty value serves them
            // all.
            return Refuse(name + " wants a path");
        } else if (name == "--font") {
            options.fontPath = value;
        } else if (name == "--data-dir") {
            options.dataDir = value;
        } else if (name == "--screenshot") {
            options.screenshotPath = value;
        } else if (name == "--frame-stats") {
            options.frameStatsPath = value;
        } else {
            options.inputScript = value;
        }
    }
    // An option given twice keeps its later value, since each one overwrites the field.
    return {options, "", false};
}

ParsedWindowOptions ParseWindowOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseWindowOptions(args);
}

std::filesystem::path ResolveDataFolder(const WindowOptions& options) {
    if (!options.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(options.dataDir, error);
        // A folder that is already there is no error. One that cannot be made is logged and still
        // returned, so the choice on the command line is not silently replaced by another folder.
        if (error) {
            Log::Error("Cannot make the data folder " + options.dataDir.string() + ": " + error.message());
        }
        return options.dataDir;
    }
    char* pref = SDL_GetPrefPath("", "IdleIndustry");
    if (pref == nullptr) {
        Log::Error(std::string("No preferences folder (") + SDL_GetError() +
                   "); saving in the current folder");
        return ".";
    }
    // The path copies the string, which belongs to the caller and has to be released with
    // SDL_free.
    std::filesystem::path folder(pref);
    SDL_free(pref);
    return folder;
}

EngineSettings MakeEngineSettings(const WindowOptions& options) {
    EngineSettings settings;
    settings.dataFolder = ResolveDataFolder(options);
    return settings;
}

}  // namespace engine::sdl
