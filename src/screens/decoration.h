#pragma once

#include "engine/scene_object.h"
#include "ui/floating_effect.h"

namespace game {

// Lets a decorative element drift gently around its place and breathe a little in size. Only for
// elements that nothing lays out and that take no presses: the drift moves them.
FloatingEffect& Float(engine::SceneObject& element, float horizontal, float vertical);

}  // namespace game
