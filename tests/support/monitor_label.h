#pragma once

#include "engine/engine.h"
#include "engine/widgets/graphic.h"
#include "monitor/monitor_controller.h"

namespace testing_support {

// A shown message monitor writing into a label the test can read.
inline engine::TextLabel& MakeMonitorLabel(engine::Engine& engine) {
    engine::SceneObject& object = engine.GetScene().CreateObject("Monitor");
    auto& label = object.AddComponent<engine::TextLabel>();
    object.AddComponent<game::MonitorController>().text = &label;
    return label;
}

}  // namespace testing_support
