/*
 * Reads the command line in one pass from left to right, splitting each argument into a name and
 * an optional value. The first bad argument or request for help ends the pass, so the result holds
 * either options or a text to print.
 */
#include "app/headless_options.h"

#include <algorithm>

#include "engine/option_values.h"

namespace game {

namespace {

const char kUsage[] =
    "usage: industry --headless [--frames N] [--data-dir DIR]\n"
    "  --frames N      run N frames, then quit as closing the window does\n"
    "  --data-dir DIR  private data folder holding the save file (default: the current folder)\n";

ParsedHeadlessOptions Refuse(const std::string& message) {
    return {std::nullopt, message + "\n" + kUsage, false};
}

}  // namespace

bool AsksForHeadless(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--headless") != args.end();
}

ParsedHeadlessOptions ParseHeadlessOptions(const std::vector<std::string>& args) {
    HeadlessOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto [name, value, hasValue] = engine::SplitOption(args[i]);
        if (name == "--help" || name == "-h") {
            return {std::nullopt, kUsage, true};
        }
        // With a value attached, as in --headless=1, the flag gets past this test and is refused
        // below as unknown.
        if (name == "--headless" && !hasValue) {
            continue;
        }
        if (name != "--frames" && name != "--data-dir") {
            return Refuse("unknown option " + name + " for the game without a window");
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                return Refuse("missing value after " + name);
            }
            // The next argument is taken whatever it looks like: --data-dir --frames names a
            // folder "--frames".
            value = args[++i];
        }
        if (name == "--frames") {
            // Zero is refused, so frames == 0 in the result means that the option was not given.
            if (!engine::ParseInt(value, options.frames) || options.frames <= 0) {
                return Refuse("--frames wants a positive whole number, not \"" + value + "\"");
            }
        } else if (value.empty()) {
            return Refuse("--data-dir wants a path");
        } else {
            options.dataDir = value;
        }
    }
    return {options, "", false};
}

}  // namespace game
