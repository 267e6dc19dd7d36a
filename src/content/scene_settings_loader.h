#pragma once

#include <string_view>

#include "content/content_finding.h"
#include "content/scene_settings.h"

namespace game {

inline constexpr std::string_view kSceneSettingsFileName = "scene_settings.json";

struct SceneSettingsParse {
    SceneSettings settings;
    ContentFindings findings;
    // False when the text is not a JSON object at all; nothing else is worth checking then.
    bool isDocument = false;
};

// Reads the ore-row and factory-line settings; faulty rows and lines are reported and left out.
SceneSettingsParse ParseSceneSettings(std::string_view text);

}  // namespace game
