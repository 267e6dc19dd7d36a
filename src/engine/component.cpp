/*
 * Marks the life token dead when a component is destroyed, so handles sharing the token can tell.
 */
#include "engine/component.h"

namespace engine {

Component::~Component() {
    life_->alive = false;
}

}  // namespace engine
