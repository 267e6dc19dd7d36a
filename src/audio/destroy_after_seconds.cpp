/*
 * Waits out the configured delay in a coroutine, then destroys its own scene object.
 */
#include "audio/destroy_after_seconds.h"

#include "engine/scene.h"

namespace game {

engine::Routine DestroyAfterSeconds::DestroyLater() {
    co_await engine::WaitSeconds(seconds);
    GetSceneObject().GetScene().Destroy(GetSceneObject());
}

}  // namespace game
