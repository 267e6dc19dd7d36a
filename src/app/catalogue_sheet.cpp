// Shows every entity's picture with its name on one screen, in the catalogue's order, for the README's
// catalogue sheet: `catalogue_sheet --size 1080x1920 --frames 2 --screenshot catalogue.png`.
#include <cstdio>

#include "content/game_content.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/grid_layout.h"
#include "platform/sdl/options.h"
#include "platform/sdl/run_windowed.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/node_kit.h"
#include "screens/theme.h"

namespace {

using game::node_kit::Place;

// Eight columns of 132 take 1056 units, which is 1080 less 12 on either side, the inset passed for
// the grid; a wider cell or another column needs a wider screen.
constexpr int kColumns = 8;
constexpr engine::Vec2 kCell{132, 170};

// Builds the tree from the canvas down: background, grid, then one cell per entity with a picture
// and a name. The canvas starts as a hidden node and is switched on last, once everything under it
// is in place.
void BuildSheet(engine::Engine& engine, const game::Catalogue& catalogue) {
    engine::Scene& scene = engine.GetScene();
    engine::SceneObject& canvas = game::node_kit::HiddenNode(scene, nullptr, "Sheet", Place::Fill());
    canvas.AddComponent<engine::Canvas>();
    game::node_kit::Picture(canvas, game::art::Controls().background);
    engine::SceneObject& grid = game::node_kit::Node(scene, &canvas, "Grid", Place::Fill(12));
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.cellSize = kCell;
    layout.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    layout.constraintCount = kColumns;
    for (const game::EntityTemplateData& entity : catalogue.entities) {
        // The cell's own placement is only a start, as the grid layout arranges its children by
        // cellSize.
        engine::SceneObject& cell = game::node_kit::Node(scene, &grid, entity.labelName, Place::Fill());
        game::node_kit::ImageNode(scene, cell, "Picture", Place::TopBand(6, 110),
                                  game::art::EntityPicture(entity.entityType, entity.kind))
            .GetComponent<engine::Image>()
            ->preserveAspect = true;
        game::node_kit::Label(scene, cell, "Name", Place::BottomBand(4, 52), entity.labelName,
                              {game::theme::kTinySize * 0.7f, game::theme::kText});
    }
    canvas.SetActive(true);
}

}  // namespace

// Returns 1 for unusable content, 2 for bad options and 0 after help; otherwise the window's run
// gives the exit code. Content is checked before the options are read.
int main(int argc, char** argv) {
    const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    if (!load.IsUsable()) {
        std::fprintf(stderr, "%s\n", game::DescribeFindings(load.findings).c_str());
        return 1;
    }
    const engine::sdl::ParsedWindowOptions parsed = engine::sdl::ParseWindowOptions(argc, argv);
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.helpAsked ? stdout : stderr);
        return parsed.helpAsked ? 0 : 2;
    }
    engine::sdl::WindowOptions options = *parsed.options;
    options.title = "Catalogue";
    engine::Engine engine(engine::sdl::MakeEngineSettings(options));
    // The lambda holds engine and load by reference, so both must outlive the run, as these locals
    // do.
    return engine::sdl::RunWindowed(engine, options, [&] { BuildSheet(engine, load.content.catalogue); });
}
