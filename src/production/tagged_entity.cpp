/*
 * Turns the Id component on a scene object into the store's entity, logging the object's name when
 * the component is missing.
 */
#include "production/tagged_entity.h"

#include "core/storage.h"
#include "engine/log.h"

namespace game {

BaseEntity* TaggedEntity(const engine::SceneObject& object) {
    const Id* tag = object.GetComponent<Id>();
    if (tag == nullptr) {
        engine::Log::Error(object.GetName() + " has no entity tag");
        return nullptr;
    }
    return Storage::Instance().GetEntity(tag->GetEntityType());
}

}  // namespace game
