#pragma once

#include <nlohmann/json.hpp>

#include "persistence/user_data.h"

namespace game {

// The record as JSON for people: fields in file order, entity types by name, maps keyed by type name.
nlohmann::ordered_json UserDataToJson(const UserData& data);

}  // namespace game
