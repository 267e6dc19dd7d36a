/*
 * Calls the sound and picture makers ahead of the scene's building, drops what they return, and
 * finishes once both are done.
 */
#include "scene/scene_preparation.h"

#include "platform/run_aside.h"
#include "scene/art/control_art.h"
#include "scene/art/entity_art.h"
#include "scene/sound_bank.h"

namespace game {

std::future<void> PrepareGameScene(const GameContent& content) {
    // The catalogue is captured by reference, so the content has to outlive the returned future's
    // work.
    return engine::RunAside([&catalogue = content.catalogue] {
        auto sounds = engine::RunAside([] { GameSounds(); });
        art::Controls();
        for (const EntityTemplateData& entity : catalogue.entities) {
            art::EntityPicture(entity.entityType, entity.kind);
        }
        sounds.wait();
    });
}

}  // namespace game
