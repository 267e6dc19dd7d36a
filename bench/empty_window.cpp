// The floor of a cold start: the same window as the game's, opened and drawn with nothing in it.
#include <cstdio>

#include "platform/sdl/options.h"
#include "platform/sdl/run_windowed.h"

int main(int argc, char** argv) {
    const engine::sdl::ParsedWindowOptions parsed = engine::sdl::ParseWindowOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.helpAsked ? stdout : stderr);
        return parsed.helpAsked ? 0 : 2;
    }
    engine::Engine engine(engine::sdl::MakeEngineSettings(*parsed.options));
    return engine::sdl::RunWindowed(engine, *parsed.options, [] {});
}
