// The widget demonstration scene as a page, built as the game's page is, to measure the web backend.
#include "app/demo_scene.h"
#include "platform/web/run_in_browser.h"

int main() {
    static engine::Engine engine({.dataFolder = engine::web::kDataFolder});
    engine::web::RunInBrowser(engine, [] { game::BuildDemoScene(engine); });
    return 0;
}
