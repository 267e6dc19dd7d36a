#pragma once

#include <memory>

#include "audio/sound_manager.h"
#include "boosters/ad_service.h"
#include "content/entity_template.h"
#include "core/storage.h"
#include "engine/engine.h"
#include "engine/scene.h"
#include "services/local_ad_service.h"
#include "ui/away_summary.h"

namespace game {

// The managers that have no place on the screen: the sounds, the rewarded-video bridge and the booster
// clock (one, since each clock runs the countdowns), each on an object of its own so that a
// single-instance manager that finds itself second removes only its own object.
struct Services {
    SoundManager* sounds = nullptr;
    AdService* ads = nullptr;
    std::shared_ptr<engine::LocalAdService> videos;  // the stand-in for the advertising service
};

Services BuildServices(engine::Engine& engine);

// The factory containers the store restores the saved production into.
struct ProductionContainers {
    engine::SceneObject* ores = nullptr;
    engine::SceneObject* alloys = nullptr;
    engine::SceneObject* simpleProducts = nullptr;
    engine::SceneObject* smartProducts = nullptr;
};

// The store, made last: its creation step loads the save and puts the saved production back into the
// containers, which must stand shown by then. The sleep service tells the summary what each return
// from the background brought.
Storage& BuildStorage(engine::Scene& scene, const Catalogue& catalogue,
                      const ProductionContainers& containers, AwaySummary& awaySummary);

}  // namespace game
