#include "core/storage.h"
#include "tutorial/training.h"

// The step script of the tutorial: which click shows which tip, and which stage flag it stores.

namespace game {

void Training::OnStart() {
    Storage& storage = Storage::Instance();
    iron = storage.GetEntity(EntityType::Iron);
    steel = storage.GetEntity(EntityType::Steel);
    carbon = storage.GetEntity(EntityType::Carbon);
    cutter = storage.GetEntity(EntityType::Cutter);
    fLawTermodynemics = storage.GetEntity(EntityType::FirstLawThermodynamics);
    stanokII = storage.GetEntity(EntityType::StanokII);
    CaptureParents();
}

void Training::buttonCallBack(engine::Button*) {}

}  // namespace game
