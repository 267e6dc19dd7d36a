/*
 * Turns a save record into an ordered JSON tree. UserDataToJson builds the two maps as objects
 * first, then lists the record's fields in one initializer, with small helpers converting type
 * lists, time lists and single entities. The conversion goes one way and changes nothing in the
 * record.
 */
#include "persistence/user_data_json.h"

#include "nrbf/graph_json.h"

namespace game {

namespace {

// Starts from an explicit array because a default-made JSON value is null: a line without slots
// should show as [] and not as null.
nlohmann::ordered_json TypesToJson(const std::vector<EntityType>& types) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const EntityType type : types) {
        list.push_back(EntityTypeName(type));
    }
    return list;
}

// JSON has no literal for NaN or infinity, which a float can hold, so seconds pass through
// NumberToJson and are not pushed directly.
nlohmann::ordered_json TimesToJson(const std::vector<float>& times) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const float seconds : times) {
        list.push_back(engine::nrbf::NumberToJson(seconds));
    }
    return list;
}

nlohmann::ordered_json EntityToJson(const Entity& entity) {
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, and
    // ordered_json keeps the pairs in the order written here.
    return {{"entityType", EntityTypeName(entity.entityType)},
            {"currentCount", entity.currentCount},
            {"isOpen", entity.isOpen},
            {"minedCountPerCycle", entity.minedCountPerCycle},
            {"timePerCycle", engine::nrbf::NumberToJson(entity.timePerCycle)},
            {"times", entity.times},
            {"remainingTime", engine::nrbf::NumberToJson(entity.remainingTime)}};
}

}  // namespace

// The maps' keys are distinct types, so their names are new to the object: appended, not looked up, as a
// damaged save may hold many.
nlohmann::ordered_json UserDataToJson(const UserData& data) {
    // An explicit object, so that a record without entities gives {} and not null.
    nlohmann::ordered_json entities = nlohmann::ordered_json::object();
    for (const auto& [type, entity] : data.entities) {
        engine::nrbf::EntriesOf(entities).emplace_back(EntityTypeName(type), EntityToJson(entity));
    }
    nlohmann::ordered_json oreTimes = nlohmann::ordered_json::object();
    for (const auto& [type, seconds] : data.oresFactoryTime) {
        engine::nrbf::EntriesOf(oreTimes).emplace_back(EntityTypeName(type),
                                                       engine::nrbf::NumberToJson(seconds));
    }
    // The order of these pairs is the order of the output, so a new field belongs at the same
    // place here as in UserData. The flag lists convert by themselves into arrays of true and
    // false; types and times need the helpers to get names and number handling.
    return {
        {"dateTimeOfPause", engine::nrbf::DateToJson(data.dateTimeOfPause)},
        {"money", engine::nrbf::NumberToJson(data.money)},
        {"entities", std::move(entities)},
        {"playSoundFx", data.playSoundFx},
        {"playMusic", data.playMusic},
        {"learnStage0Finished", data.learnStage0Finished},
        {"learnStage1Finished", data.learnStage1Finished},
        {"learnStage2Finished", data.learnStage2Finished},
        {"learnStage3Finished", data.learnStage3Finished},
        {"learnStage4Finished", data.learnStage4Finished},
        {"learnStage5Finished", data.learnStage5Finished},
        {"oresFactoryTime", std::move(oreTimes)},
        {"alloysRemainingTime", TimesToJson(data.alloysRemainingTime)},
        {"simpleRemainingTime", TimesToJson(data.simpleRemainingTime)},
        {"smartRemainingTime", TimesToJson(data.smartRemainingTime)},
        {"alloyFactEntityType", TypesToJson(data.alloyFactEntityType)},
        {"alloyFactIsMining", data.alloyFactIsMining},
        {"simpleProductFactEntityType", TypesToJson(data.simpleProductFactEntityType)},
        {"simpleProductFactIsMining", data.simpleProductFactIsMining},
        {"smartProductFactEntityType", TypesToJson(data.smartProductFactEntityType)},
        {"smartProductFactIsMining", data.smartProductFactIsMining},
    };
}

}  // namespace game
