#include "scene/scene_preparation.h"

#include "scene/art/control_art.h"
#include "scene/art/entity_art.h"
#include "scene/sound_bank.h"

namespace game {

std::future<void> PrepareGameScene(const GameContent& content) {
    return std::async(std::launch::async, [&catalogue = content.catalogue] {
        auto sounds = std::async(std::launch::async, [] { GameSounds(); });
        art::Controls();
        for (const EntityTemplateData& entity : catalogue.entities) {
            art::EntityPicture(entity.entityType, entity.kind);
        }
        sounds.wait();
    });
}

}  // namespace game
