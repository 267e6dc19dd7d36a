/*
 * Turns the settings text into ore rows and factory lines, collecting findings on the way instead
 * of stopping at the first bad field. Control runs from the root object to each array element, and
 * for a line on to its slots, with one field reader per object. An element joins the result once
 * its key, the ore or the kind, is known; other unreadable fields leave defaults behind.
 */
#include "content/scene_settings_loader.h"

#include <nlohmann/json.hpp>

#include "content/json_field_reader.h"

namespace game {

namespace {

using nlohmann::json;

const std::string kSource(kSceneSettingsFileName);

void ReadOreRow(const json& object, std::size_t index, SceneSettingsParse& parse) {
    JsonFieldReader reader(object, kSource, ElementName("oreRows", index), parse.findings);
    if (!reader.RequireObject()) {
        return;
    }
    OreRowSettings row;
    // The ore is read first so that findings on the later fields can name the row by its ore
    // instead of its index.
    const bool hasOre = reader.ReadType("ore", row.ore, Presence::Required, false);
    if (hasOre) {
        reader.SetEntry(EntityTypeName(row.ore) + " row");
    }
    reader.ReadFloat("multiplier", row.multiplier, Presence::Required);
    reader.ReadFloat("firstTresholdMultiplier", row.firstTresholdMultiplier, Presence::Required);
    reader.ReadInt32("growthMultiplier", row.growthMultiplier, Presence::Required);
    reader.ReadFloat("growthTimeMultiplier", row.growthTimeMultiplier, Presence::Required);
    reader.ReadInt32("minedCountFirstTreshold", row.minedCountFirstTreshold, Presence::Required);
    // Read into a vector first because the row's array has a fixed size. A list of 5 values is
    // reported and leaves the six thresholds at zero; copying 7 would run past the array.
    std::vector<float> thresholds;
    if (reader.ReadFloatList("speedThresholds", thresholds, Presence::Required)) {
        if (thresholds.size() == row.speedThresholds.size()) {
            std::copy(thresholds.begin(), thresholds.end(), row.speedThresholds.begin());
        } else {
            reader.Report("speedThresholds", "has " + std::to_string(thresholds.size()) +
                                                 " values; the speed indicator has 6 steps");
        }
    }
    // Has to follow the last read, or fields not yet read would be reported too.
    reader.ReportUnreadFields("an ore row");
    if (hasOre) {
        parse.settings.oreRows.push_back(row);
    }
}

void ReadSlots(const json& list, JsonFieldReader& lineReader, FactoryLineSettings& line,
               ContentFindings& findings) {
    // An element that is not an object is dropped, so later slots move up: if element 1 is bad,
    // element 2 becomes slots[1].
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto prefix = ElementName("slots", i) + ".";
        // Slot findings carry the line's entry name plus the slot prefix, so the line reader must
        // have its final entry name before this runs.
        JsonFieldReader reader(list[i], kSource, lineReader.Entry(), findings, prefix);
        if (!reader.RequireObject()) {
            continue;
        }
        FactorySlotSettings slot;
        reader.ReadInt32("openPrice", slot.openPrice, Presence::Required);
        reader.ReadBool("isOpen", slot.isOpen, Presence::Optional);
        reader.ReportUnreadFields("a factory slot");
        line.slots.push_back(slot);
    }
}

void ReadFactoryLine(const json& object, std::size_t index, SceneSettingsParse& parse) {
    JsonFieldReader reader(object, kSource, ElementName("factoryLines", index), parse.findings);
    if (!reader.RequireObject()) {
        return;
    }
    FactoryLineSettings line;
    std::string makes;
    bool hasKind = false;
    if (reader.ReadText("makes", makes, Presence::Required)) {
        if (const auto kind = EntityKindFromName(makes)) {
            line.makes = *kind;
            hasKind = true;
            reader.SetEntry(makes + " line");
        } else {
            reader.Report("makes", "\"" + makes + "\" is not a kind");
        }
    }
    // Slots are read even when the kind is unknown, so their findings still come out in the same
    // pass.
    if (const json* slots = reader.ReadArray("slots", Presence::Required)) {
        ReadSlots(*slots, reader, line, parse.findings);
    }
    reader.ReportUnreadFields("a factory line");
    // A line starts out as Alloy; without this test a line of unreadable kind would pass for an
    // Alloy line.
    if (hasKind) {
        parse.settings.factoryLines.push_back(std::move(line));
    }
}

}  // namespace

SceneSettingsParse ParseSceneSettings(std::string_view text) {
    SceneSettingsParse parse;
    const auto root = ParseRootObject(text, kSource, "scene settings", parse.findings);
    // Returning here leaves isDocument false, with empty settings.
    if (root.is_discarded()) {
        return parse;
    }
    parse.isDocument = true;
    JsonFieldReader reader(root, kSource, "scene settings", parse.findings);
    if (const json* rows = reader.ReadArray("oreRows", Presence::Required)) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            ReadOreRow((*rows)[i], i, parse);
        }
    }
    if (const json* lines = reader.ReadArray("factoryLines", Presence::Required)) {
        for (std::size_t i = 0; i < lines->size(); ++i) {
            ReadFactoryLine((*lines)[i], i, parse);
        }
    }
    reader.ReportUnreadFields("the scene settings");
    return parse;
}

}  // namespace game
