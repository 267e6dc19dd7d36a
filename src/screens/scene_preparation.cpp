#include "screens/scene_preparation.h"

#include "engine/run_aside.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/sound_bank.h"
#include "screens/splash.h"

namespace game {

std::future<void> PrepareGameScene(const GameContent& content) {
    return engine::RunAside([&catalogue = content.catalogue] {
        auto sounds = engine::RunAside([] { GameSounds(); });
        art::Controls();
        for (const EntityTemplateData& entity : catalogue.entities) {
            art::EntityPicture(entity.entityType, entity.kind);
        }
        sounds.wait();
    });
}

void BuildSplashFirst(engine::Engine& engine, std::function<void()> buildTheRest) {
    BuildSplash(engine.GetScene());
    // What the first frame's start runs posts for the next frame's.
    engine.Post([&engine, buildTheRest = std::move(buildTheRest)] { engine.Post(buildTheRest); });
}

}  // namespace game
