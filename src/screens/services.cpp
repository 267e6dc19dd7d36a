/*
 * Creates the managers that run without a picture, in two stages: the sounds, ads and booster
 * clock first, the store and the sleep service once the production containers exist. Each manager
 * is added to a switched-off object, given its fields and then switched on, so its start-up finds
 * the fields filled in.
 */
#include "screens/services.h"

#include "audio/clip_synth.h"
#include "boosters/global_timer.h"
#include "persistence/sleep_service.h"
#include "screens/entity_templates.h"
#include "screens/sound_bank.h"

namespace game {

namespace {

// Wraps the named interface sound in a list of one. A name the bank doesn't have gives an empty
// list rather than a list holding a null clip.
SoundManager::Clips Clip(const char* name) {
    engine::AudioClipRef clip = FindClip(GameSounds().interface, name);
    return clip != nullptr ? SoundManager::Clips{clip} : SoundManager::Clips{};
}

// The object is switched off before the component is added, and it is returned that way: the
// caller must switch it on after setting the fields, or the component stays idle.
template <class T>
T& OnItsOwnObject(engine::Scene& scene, const char* name) {
    engine::SceneObject& object = scene.CreateObject(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

Services BuildServices(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    Services services;
    SoundManager& sounds = OnItsOwnObject<SoundManager>(scene, "SoundManager");
    sounds.musicClips = GameSounds().music;
    sounds.clickBtnClips = Clip("click");
    sounds.clickMainBtnClips = Clip("click");
    sounds.clickMarketBtnClips = Clip("click");
    sounds.notificationClips = Clip("open");
    sounds.moneyClips = Clip("money");
    sounds.openClickClips = Clip("open");
    sounds.blockClickClips = Clip("block");
    sounds.updateClickClips = Clip("upgrade");
    sounds.closeClickClips = Clip("close");
    sounds.replaceClickClips = Clip("click");
    services.sounds = &sounds;
    services.ads = &OnItsOwnObject<AdService>(scene, "AdService");
    // The returned struct keeps a share in the video service, so the caller can reach the same
    // instance that the ad bridge uses.
    services.videos = std::make_shared<engine::LocalAdService>(engine);
    services.ads->SetService(services.videos);
    GlobalTimer& timer = OnItsOwnObject<GlobalTimer>(scene, "GlobalTimer");
    // The casts give the list a single element type, which a braced list in a range-for needs. The
    // objects wake in the order listed, the sounds first.
    for (engine::Behaviour* service :
         {static_cast<engine::Behaviour*>(services.sounds), static_cast<engine::Behaviour*>(services.ads),
          static_cast<engine::Behaviour*>(&timer)}) {
        service->GetSceneObject().SetActive(true);
    }
    return services;
}

Storage& BuildStorage(engine::Scene& scene, const Catalogue& catalogue,
                      const ProductionContainers& containers, AwaySummary& awaySummary) {
    Storage& storage = OnItsOwnObject<Storage>(scene, "Storage");
    storage.prefabs = MakeEntityTemplates(scene, catalogue);
    storage.oresFactory = containers.ores;
    storage.alloyFactory = containers.alloys;
    storage.simpleProductFacory = containers.simpleProducts;
    storage.smartProductFacory = containers.smartProducts;
    // Switching the store on starts the load, so the templates and all four containers must be set
    // above this line.
    storage.GetSceneObject().SetActive(true);

    SleepService& sleep = OnItsOwnObject<SleepService>(scene, "SleepService");
    sleep.oreMiningContainer = containers.ores;
    sleep.alloyMiningContainer = containers.alloys;
    sleep.simpleMiningContainer = containers.simpleProducts;
    sleep.smartMiningContainer = containers.smartProducts;
    sleep.awaySummary = &awaySummary;
    sleep.GetSceneObject().SetActive(true);
    return storage;
}

}  // namespace game
