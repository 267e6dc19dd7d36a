/*
 * Feeds deliberately broken game content to the parsers and the validator and checks that each
 * problem is reported as a finding instead of an exception. A small valid catalogue and settings
 * pair is the base; a table of patches damages one file at a time, and FindingsFor sends both
 * texts through parsing and validation and merges the results. The base has to stay free of
 * findings, or a table case could no longer be tied to its own patch. Other tests cover types
 * required by the code, the printed form of a finding, missing files and JSON of the wrong shape.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/catalogue_loader.h"
#include "content/content_validator.h"
#include "content/game_content.h"
#include "content/scene_settings_loader.h"

namespace game {
namespace {

using nlohmann::json;

// A small catalogue that passes every rule; each case below breaks one thing in it.
// Entities by index: 0 Copper, 1 Iron, 2 Steel, 3 FirstLawThermodynamics, 4 SteamEngine, 5 StanokII.
const json kCatalogue = json::parse(R"({
  "startingMoney": 150,
  "entities": [
    {"type": "Copper", "kind": "Ore", "labelName": "Copper", "price": 5, "isOpen": true,
     "minedCountPerCycle": 1, "timePerCycle": 3, "nextEntityType": "Iron"},
    {"type": "Iron", "kind": "Ore", "labelName": "Iron", "price": 8, "openPrice": 100,
     "minedCountPerCycle": 1, "timePerCycle": 4, "nextEntityType": "None"},
    {"type": "Steel", "kind": "Alloy", "labelName": "Steel", "price": 40, "openPrice": 500,
     "minedCountPerCycle": 1, "timePerCycle": 5, "ingredients": ["Copper", "Iron"], "ingredientCount": [1, 2]},
    {"type": "FirstLawThermodynamics", "kind": "Invention", "labelName": "First Law", "openPrice": 900,
     "parents": ["Steel"]},
    {"type": "SteamEngine", "kind": "SimpleProduct", "labelName": "Steam Engine", "price": 200, "openPrice": 1000,
     "minedCountPerCycle": 1, "timePerCycle": 8, "ingredients": ["Steel"], "ingredientCount": [2],
     "parents": ["FirstLawThermodynamics"]},
    {"type": "StanokII", "kind": "SmartProduct", "labelName": "Machine", "price": 900, "openPrice": 5000,
     "minedCountPerCycle": 1, "timePerCycle": 20, "ingredients": ["SteamEngine"], "ingredientCount": [2]}
  ]
})");

// Fits the catalogue above: one row for each of its two ores, and one line for each of the three
// kinds made in factories. The patches address entries by position, with oreRows 0 for Copper and
// 1 for Iron, and factoryLines 0 to 2 for Alloy, SimpleProduct and SmartProduct, so inserting or
// reordering entries here redirects them. Each row has six rising speed thresholds, and each line
// has its open slots before any closed one.
const json kSettings = json::parse(R"({
  "oreRows": [
    {"ore": "Copper", "multiplier": 1.2, "firstTresholdMultiplier": 1.3, "growthMultiplier": 1,
     "growthTimeMultiplier": 0.05, "minedCountFirstTreshold": 10, "speedThresholds": [0.5, 1, 2.5, 5, 7.5, 10]},
    {"ore": "Iron", "multiplier": 1.2, "firstTresholdMultiplier": 1.3, "growthMultiplier": 1,
     "growthTimeMultiplier": 0.05, "minedCountFirstTreshold": 10, "speedThresholds": [0.5, 1, 2.5, 5, 7.5, 10]}
  ],
  "factoryLines": [
    {"makes": "Alloy", "slots": [{"openPrice": 0, "isOpen": true}, {"openPrice": 100}]},
    {"makes": "SimpleProduct", "slots": [{"openPrice": 0, "isOpen": true}]},
    {"makes": "SmartProduct", "slots": [{"openPrice": 0, "isOpen": true}]}
  ]
})");

// Merges findings in a fixed order: catalogue parsing, settings parsing, then the rules that need
// both. The rules run even when parsing has already complained, working on whatever was parsed, so
// one fault can produce several findings.
ContentFindings FindingsFor(const std::string& catalogueText, const std::string& settingsText) {
    auto catalogue = ParseCatalogue(catalogueText);
    auto settings = ParseSceneSettings(settingsText);
    ContentFindings findings = catalogue.findings;
    findings.insert(findings.end(), settings.findings.begin(), settings.findings.end());
    // The empty last argument means that no type is required by name, so the base catalogue passes
    // without entities such as PaddleWheel.
    const auto rules = ValidateContent(catalogue.catalogue, settings.settings, {});
    findings.insert(findings.end(), rules.begin(), rules.end());
    return findings;
}

// Tells which text a case patches, and so which source file name its finding must carry.
enum class File { Catalogue, Settings };

struct BrokenCase {
    const char* name;
    File file;
    const char* patch;  // a JSON Patch on that file, or the whole file's text when it starts with '!'
    // The entity's type name when it has a usable one, otherwise its position, such as entities[5]
    // for an unknown type or None. Settings use forms like "Iron row" and "Alloy line", and
    // "catalogue" stands for that file as a whole.
    const char* entry;
    // May point inside a list, as in ingredientCount[0] or slots[1].isOpen. It is empty when the
    // entry as a whole is at fault, for example an ore that can never be bought or a row that is
    // missing.
    const char* field;
    const char* says;  // part of the message
};

// Paths count entities from 0, and "/entities/-" appends a new one. Some limits are tested right
// at the edge: a Machine priced 400 is refused because its two engines already fetch 2 x 200 =
// 400, so equal is not enough. Six Steel at 40 make 240, more than the engine's 200. In the steps
// 1, 2, 1.5 the third value falls below the second, so the finding names index 2. Two cases share
// one patch, since cutting Copper's link to Iron strands Iron and also the Steel made from it. The
// fifth case is also used by position in a later test, so add new cases after it.
const BrokenCase kCases[] = {
    {"unknown type", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/5/type", "value": "StanokIX"}])", "entities[5]", "type",
     "is not an entity type"},
    {"a template of None", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/5/type", "value": "None"}])", "entities[5]", "type",
     "None names no entity"},
    {"duplicate type", File::Catalogue, R"([{"op": "add", "path": "/entities/-", "value":
        {"type": "Iron", "kind": "Ore", "labelName": "Iron", "price": 8, "minedCountPerCycle": 1, "timePerCycle": 4}}])",
     "Iron", "type", "second template"},
    {"kind that does not exist", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/4/kind", "value": "Gadget"}])", "SteamEngine", "kind",
     "is not a kind"},
    {"recipe lists of different lengths", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/2/ingredientCount", "value": [1]}])", "Steel",
     "ingredientCount", "has 1 values but ingredients has 2"},
    {"ingredient count of zero", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/2/ingredientCount", "value": [0, 2]}])", "Steel",
     "ingredientCount[0]", "must be above 0"},
    {"mined ore without a cycle", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/1/timePerCycle", "value": 0}])", "Iron", "timePerCycle",
     "must be above 0"},
    {"produced item with a negative cycle", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/4/timePerCycle", "value": -2}])", "SteamEngine", "timePerCycle",
     "must be above 0"},
    {"produced item yielding nothing", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/2/minedCountPerCycle", "value": 0}])", "Steel",
     "minedCountPerCycle", "yields nothing"},
    {"ingredient without a template", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/4/ingredients", "value": ["Plastic"]}])", "SteamEngine",
     "ingredients[0]", "Plastic has no template"},
    {"parent without a template", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/3/parents", "value": ["Electricity"]}])",
     "FirstLawThermodynamics", "parents[0]", "Electricity has no template"},
    {"next ore without a template", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/1/nextEntityType", "value": "Carbon"}])", "Iron",
     "nextEntityType", "Carbon has no template"},
    {"next ore that is not an ore", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/1/nextEntityType", "value": "Steel"}])", "Iron",
     "nextEntityType", "is not an ore"},
    {"ore that follows two ores", File::Catalogue, R"([{"op": "add", "path": "/entities/-", "value":
        {"type": "Carbon", "kind": "Ore", "labelName": "Carbon", "price": 13, "minedCountPerCycle": 1,
         "timePerCycle": 5, "nextEntityType": "Iron"}}])",
     "Carbon", "nextEntityType", "already follows Copper"},
    {"ore chain that loops", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/1/nextEntityType", "value": "Copper"}])", "Iron",
     "nextEntityType", "loops"},
    {"prerequisites in a circle", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/3/parents", "value": ["SteamEngine"]}])", "SteamEngine",
     "parents", "circle"},
    {"ore that no chain reaches", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/0/nextEntityType", "value": "None"}])", "Iron", "",
     "can never be bought"},
    {"alloy that needs an ore no chain reaches", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/0/nextEntityType", "value": "None"}])", "Steel", "ingredients",
     "needs Iron, which can never be opened"},
    {"no ore open at the start", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/0/isOpen", "value": false}])", "catalogue", "entities",
     "no ore is open"},
    {"negative stock", File::Catalogue, R"([{"op": "add", "path": "/entities/0/currentCount", "value": -1}])",
     "Copper", "currentCount", "must not be negative"},
    {"stock beyond 32 bits", File::Catalogue,
     R"([{"op": "add", "path": "/entities/0/currentCount", "value": 3000000000}])", "Copper", "currentCount",
     "at most 2147483647"},
    {"negative price", File::Catalogue, R"([{"op": "replace", "path": "/entities/2/price", "value": -40}])",
     "Steel", "price", "must not be negative"},
    {"ore that sells for nothing", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/0/price", "value": 0}])", "Copper", "price",
     "base cost of its upgrades"},
    {"flag of the wrong type", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/0/isOpen", "value": "yes"}])", "Copper", "isOpen",
     "true or false"},
    {"misspelt field", File::Catalogue, R"([{"op": "add", "path": "/entities/0/timePerCylce", "value": 3}])",
     "Copper", "timePerCylce", "is not a field of the Ore kind"},
    {"recipe on an ore", File::Catalogue,
     R"([{"op": "add", "path": "/entities/0/ingredients", "value": ["Iron"]}])", "Copper", "ingredients",
     "is not a field of the Ore kind"},
    {"missing display name", File::Catalogue, R"([{"op": "remove", "path": "/entities/2/labelName"}])",
     "Steel", "labelName", "is missing"},
    {"a name too long to show", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/2/labelName", "value": "Steel of the very finest kind, forged by hand!!!!"}])",
     "Steel", "labelName", "has 49 characters; a name shown on a row has at most 48"},
    {"text that is not JSON", File::Catalogue, R"(!{"entities": [)", "catalogue", "", "is not valid JSON"},
    {"ore without its row", File::Settings, R"([{"op": "remove", "path": "/oreRows/1"}])", "Iron row", "",
     "is missing"},
    {"row for something that is not an ore", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/1/ore", "value": "Steel"}])", "Steel row", "ore",
     "is not an ore"},
    {"second row of one ore", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/1/ore", "value": "Copper"}])", "Copper row", "ore",
     "second row"},
    {"speed indicator with two steps", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/0/speedThresholds", "value": [1, 2]}])", "Copper row",
     "speedThresholds", "has 2 values"},
    {"speed steps out of order", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/0/speedThresholds", "value": [1, 2, 1.5, 5, 7, 9]}])",
     "Copper row", "speedThresholds[2]", "out of order"},
    {"upgrade step that could end the cycle", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/0/growthTimeMultiplier", "value": 1.5}])", "Copper row",
     "growthTimeMultiplier", "between 0 and 1"},
    {"upgrade prices that never grow", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/0/multiplier", "value": 1.0}])", "Copper row", "multiplier",
     "above 1"},
    {"yield that would overflow", File::Settings,
     R"([{"op": "replace", "path": "/oreRows/0/growthMultiplier", "value": 2000000000}])", "Copper row",
     "growthMultiplier", "32-bit range"},
    {"open slot after a closed one", File::Settings,
     R"([{"op": "replace", "path": "/factoryLines/0/slots/0/isOpen", "value": false},
         {"op": "add", "path": "/factoryLines/0/slots/1/isOpen", "value": true}])",
     "Alloy line", "slots[1].isOpen", "after a closed slot"},
    {"negative slot price", File::Settings,
     R"([{"op": "replace", "path": "/factoryLines/0/slots/1/openPrice", "value": -100}])", "Alloy line",
     "slots[1].openPrice", "must not be negative"},
    {"missing factory line", File::Settings, R"([{"op": "remove", "path": "/factoryLines/2"}])",
     "SmartProduct line", "", "is missing"},
    {"factory line for ores", File::Settings,
     R"([{"op": "replace", "path": "/factoryLines/2/makes", "value": "Ore"}])", "Ore line", "makes",
     "only those are made in factories"},
    // Steel takes ores worth 21 a cycle, the Steam Engine Steel worth 80, the Machine engines worth 400.
    {"alloy fetching less than its ores", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/2/price", "value": 20}])", "Steel", "price",
     "its ingredients would fetch"},
    {"component taking more Steel than it fetches", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/4/ingredientCount", "value": [6]}])", "SteamEngine", "price",
     "its ingredients would fetch"},
    {"product fetching just what its parts do", File::Catalogue,
     R"([{"op": "replace", "path": "/entities/5/price", "value": 400}])", "StanokII", "price",
     "making it must pay more"},
};

// The patch is applied to a copy, so the shared base documents stay unchanged from case to case.
std::string Apply(const json& base, const char* patch) {
    if (patch[0] == '!') {
        // Skips the marker and returns the rest as it is, which allows text that no patch could
        // produce because it does not parse as JSON.
        return patch + 1;
    }
    // The library throws when a replace or remove names a path that does not exist, so a patch
    // left behind by a change in the base documents stops the test instead of passing unnoticed.
    return base.patch(json::parse(patch)).dump();
}

// Guards the base for the table test below; the description of the findings is printed on failure
// to show which rule the base broke.
TEST(ContentFindings, TheBaseContentHasNone) {
    const auto findings = FindingsFor(kCatalogue.dump(), kSettings.dump());
    EXPECT_TRUE(findings.empty()) << DescribeFindings(findings);
}

TEST(ContentFindings, EachFaultIsNamedByEntryAndField) {
    for (const auto& broken : kCases) {
        const bool inCatalogue = broken.file == File::Catalogue;
        const auto catalogue = inCatalogue ? Apply(kCatalogue, broken.patch) : kCatalogue.dump();
        // The other file always keeps its valid text, so the damage comes from the patched one
        // alone.
        const auto settings = inCatalogue ? kSettings.dump() : Apply(kSettings, broken.patch);
        const auto findings = FindingsFor(catalogue, settings);
        const std::string source(inCatalogue ? kCatalogueFileName : kSceneSettingsFileName);
        // Looks for one match among the findings and allows others beside it, because a single
        // fault can have consequences. With Copper's link to Iron removed, Iron is reported and so
        // is Steel, which needs it.
        const bool named = std::any_of(findings.begin(), findings.end(), [&](const ContentFinding& finding) {
            return finding.source == source && finding.entry == broken.entry &&
                   finding.field == broken.field && !finding.message.empty();
        });
        EXPECT_TRUE(named) << broken.name << ": expected " << broken.entry << "." << broken.field
                           << " saying \"" << broken.says << "\", got\n"
                           << DescribeFindings(findings);
    }
}

TEST(ContentFindings, TypesTheCodeNamesMustHaveTemplates) {
    const auto catalogue = ParseCatalogue(kCatalogue.dump());
    const auto settings = ParseSceneSettings(kSettings.dump());
    // Steel has a template in the base catalogue and PaddleWheel has none, so exactly one finding
    // is expected: a required type that is present must stay silent.
    const EntityType required[] = {EntityType::Steel, EntityType::PaddleWheel};
    const auto findings = ValidateContent(catalogue.catalogue, settings.settings, required);
    ASSERT_EQ(findings.size(), 1u) << DescribeFindings(findings);
    // With an empty field the text goes straight from the entry to the message, without the dot
    // that joins entry and field.
    EXPECT_EQ(findings[0].Text(),
              "catalogue.json: PaddleWheel: has no template, but the game looks it up by name");
}

TEST(ContentFindings, TextNamesFileEntryAndField) {
    // Index 4 is the case with recipe lists of different lengths: Steel keeps two ingredients but
    // only one count. Moving that case within the table breaks this test. The size check below
    // also requires that this fault brings no further findings.
    const auto findings = FindingsFor(Apply(kCatalogue, kCases[4].patch), kSettings.dump());
    ASSERT_EQ(findings.size(), 1u) << DescribeFindings(findings);
    EXPECT_EQ(findings[0].Text(),
              "catalogue.json: Steel.ingredientCount: has 1 values but ingredients has 2; the two lists are "
              "matched "
              "by position");
}

// The directory does not exist, so both files fail to load. Each gives its own finding, catalogue
// first, which shows that the first failure does not stop the loader from trying the second file.
// The result is then marked as not usable.
TEST(ContentFindings, MissingFilesAreReportedNotThrown) {
    const auto load = LoadGameContent("/nonexistent/content");
    EXPECT_FALSE(load.IsUsable());
    ASSERT_EQ(load.findings.size(), 2u);
    EXPECT_EQ(load.findings[0].source, "catalogue.json");
    EXPECT_EQ(load.findings[1].source, "scene_settings.json");
}

TEST(ContentFindings, ValuesOfTheWrongShapeAnywhereAreReported) {
    // The wrong shape moves one level deeper each time: the document is a list instead of an
    // object, the entities are a number, the list items are not objects, and finally an entity is
    // an object whose fields have the wrong types.
    const char* catalogues[] = {
        "[]",
        R"({"startingMoney": 150, "entities": 7})",
        R"({"startingMoney": 150, "entities": [3, null, "Copper"]})",
        R"({"startingMoney": "lots", "entities": [{"type": 0, "kind": [], "labelName": {}}]})",
    };
    for (const char* text : catalogues) {
        const auto parse = ParseCatalogue(text);
        EXPECT_FALSE(parse.findings.empty()) << text;
        // An entity that cannot be read is left out, not kept half filled, so later rules never
        // meet it.
        EXPECT_TRUE(parse.catalogue.entities.empty()) << text;
    }
}

}  // namespace
}  // namespace game
