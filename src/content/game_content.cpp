/*
 * Finds the content folder, reads its two JSON files and turns them into one GameContent with a
 * list of everything wrong with it. LoadGameContent does the disk work and hands the texts to
 * LoadGameContentFromText, which parses each and then validates them together. Faults come back as
 * findings beside the content, so a caller must check IsUsable before using it.
 */
#include "content/game_content.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "content/catalogue_loader.h"
#include "content/content_validator.h"
#include "content/scene_settings_loader.h"
#include "content/types_named_by_code.h"
#include "engine/files/shipped_files.h"

namespace game {

namespace {

// Far above what the content needs; a file beyond it is not ours.
constexpr std::uintmax_t kMaxContentFileBytes = 4 * 1024 * 1024;

// Gives no value exactly when it has added a finding.
std::optional<std::string> ReadContentFile(const std::filesystem::path& path, std::string_view name,
                                           ContentFindings& findings) {
    // Returns nullopt so that each failure can be reported and returned in one statement.
    const auto fail = [&](std::string message) {
        findings.push_back({std::string(name), "file", "", std::move(message) + " (" + path.string() + ")"});
        return std::nullopt;
    };
    // With an error code, file_size reports a missing file here instead of throwing.
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return fail("cannot be read: " + error.message());
    }
    if (size > kMaxContentFileBytes) {
        return fail("is larger than " + std::to_string(kMaxContentFileBytes) + " bytes");
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        return fail("cannot be read");
    }
    return text.str();
}

}  // namespace

std::filesystem::path ShippedAssetDir() {
    // A variable set to an empty string counts as unset. The folder is not checked here; a wrong
    // one shows up when its files are read.
    if (const char* chosen = std::getenv(kAssetDirVariable); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    const std::filesystem::path found = engine::FindShippedFile("assets");
    // Named even when absent, so that the refusal to start says where the content was looked for.
    return found.empty() ? engine::ProgramFolder().parent_path() / "share" / "idle-industry" / "assets"
                         : found;
}

GameContentLoad LoadGameContent(const std::filesystem::path& assetDir) {
    ContentFindings findings;
    const auto catalogue = ReadContentFile(assetDir / kCatalogueFileName, kCatalogueFileName, findings);
    const auto settings =
        ReadContentFile(assetDir / kSceneSettingsFileName, kSceneSettingsFileName, findings);
    // Tested only after both reads, so two missing files are both named in one run.
    if (!catalogue || !settings) {
        return {{}, std::move(findings)};
    }
    return LoadGameContentFromText(*catalogue, *settings);
}

GameContentLoad LoadGameContentFromText(std::string_view catalogueJson, std::string_view settingsJson) {
    auto catalogue = ParseCatalogue(catalogueJson);
    auto settings = ParseSceneSettings(settingsJson);
    GameContentLoad load{{std::move(catalogue.catalogue), std::move(settings.settings)},
                         std::move(catalogue.findings)};
    // Only the settings member was moved from above, so these findings are still intact.
    load.findings.insert(load.findings.end(), settings.findings.begin(), settings.findings.end());
    // Faults found by the loaders do not prevent this step; only a text that is no JSON object
    // does.
    if (catalogue.isDocument && settings.isDocument) {
        const auto rules = ValidateContent(load.content.catalogue, load.content.settings, kTypesNamedByCode);
        load.findings.insert(load.findings.end(), rules.begin(), rules.end());
    }
    return load;
}

}  // namespace game
