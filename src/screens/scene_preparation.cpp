#include "screens/scene_preparation.h"

#include <chrono>
#include <utility>

#include "engine/run_aside.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/sound_bank.h"
#include "screens/splash.h"

namespace game {

namespace {

// The entities' pictures are painted in this many parts, each on a thread of its own, beside the
// controls' pictures and the sounds on theirs: about a third of the preparation each.
constexpr std::size_t kEntityPictureParts = 3;

// Every part-th entity's picture, from the first-th.
void PaintEntities(const Catalogue& catalogue, std::size_t first) {
    for (std::size_t i = first; i < catalogue.entities.size(); i += kEntityPictureParts) {
        art::EntityPicture(catalogue.entities[i].entityType, catalogue.entities[i].kind);
    }
}

}  // namespace

std::future<void> PrepareSplash() {
    return engine::RunAside([] { art::SplashPictures(); });
}

std::future<void> PrepareGameScene(const GameContent& content) {
    return engine::RunAside([&catalogue = content.catalogue] {
        std::vector<std::future<void>> parts;
        parts.push_back(engine::RunAside([] { GameSounds(); }));
        parts.push_back(engine::RunAside([] { art::Controls(); }));
        for (std::size_t part = 1; part < kEntityPictureParts; ++part) {
            parts.push_back(engine::RunAside([&catalogue, part] { PaintEntities(catalogue, part); }));
        }
        PaintEntities(catalogue, 0);
        for (const std::future<void>& part : parts) {
            part.wait();
        }
    });
}

void BuildSplashFirst(engine::Engine& engine, std::function<void()> buildTheRest) {
    BuildSplash(engine.GetScene());
    // What the first frame's start runs posts for the next frame's.
    engine.Post([&engine, buildTheRest = std::move(buildTheRest)] { engine.Post(buildTheRest); });
}

void WhenDone(engine::Engine& engine, std::shared_future<void> work, std::function<void()> then) {
    if (work.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        then();
        return;
    }
    engine.Post([&engine, work = std::move(work), then = std::move(then)]() mutable {
        WhenDone(engine, std::move(work), std::move(then));
    });
}

}  // namespace game
