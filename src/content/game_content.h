#pragma once

#include <filesystem>
#include <string_view>

#include "content/content_finding.h"
#include "content/entity_template.h"
#include "content/scene_settings.h"

namespace game {

struct GameContent {
    Catalogue catalogue;
    SceneSettings settings;
};

// Content is usable only when `findings` is empty; otherwise the game must not start and shows them.
struct GameContentLoad {
    GameContent content;
    ContentFindings findings;

    bool IsUsable() const { return findings.empty(); }
};

// Names a content folder to use instead of the shipped one.
inline constexpr const char* kAssetDirVariable = "INDUSTRY_ASSETS";

// The folder the game's content files ship in: the one the variable above names, else `assets` found
// beside the program (engine::FindShippedFile).
std::filesystem::path ShippedAssetDir();

// Reads catalogue.json and scene_settings.json from `assetDir`, then validates them together.
GameContentLoad LoadGameContent(const std::filesystem::path& assetDir);

// The same for content held in memory.
GameContentLoad LoadGameContentFromText(std::string_view catalogueJson, std::string_view settingsJson);

}  // namespace game
