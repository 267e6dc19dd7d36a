// Shows the demonstration scene in a window; the windowed tests drive it through --input.
#include <cstdio>

#include "app/demo_scene.h"
#include "platform/sdl/options.h"
#include "platform/sdl/run_windowed.h"

int main(int argc, char** argv) {
    const engine::sdl::ParsedWindowOptions parsed = engine::sdl::ParseWindowOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.helpAsked ? stdout : stderr);
        return parsed.helpAsked ? 0 : 2;
    }
    engine::sdl::WindowOptions options = *parsed.options;
    options.title = "Widget demo";
    engine::Engine engine(engine::sdl::MakeEngineSettings(options));
    return engine::sdl::RunWindowed(engine, options, [&] { game::BuildDemoScene(engine); });
}
