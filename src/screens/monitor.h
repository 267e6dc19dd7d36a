#pragma once

#include "engine/scene.h"
#include "monitor/monitor_controller.h"

namespace game {

// The message monitor: a strip above the tabs where refusals and results appear and fade out one by one.
MonitorController& BuildMonitor(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace game
