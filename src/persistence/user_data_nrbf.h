#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "nrbf/graph.h"
#include "nrbf/result.h"
#include "persistence/user_data.h"

namespace game {

// The save record as one MS-NRBF graph: the layout .NET's BinaryFormatter gives a [Serializable] class
// IdleIndustry.UserData with these fields, its maps as Dictionary`2, its lists as List`1, the entity
// type as the Int32 enum IdleIndustry.EntityType, all in the assembly "IdleIndustry".
engine::nrbf::Graph UserDataToGraph(const UserData& data);
engine::nrbf::Result<std::vector<std::uint8_t>> EncodeUserData(const UserData& data);

enum class DecodeStatus {
    Decoded,
    Empty,        // the graph of a null object
    NotUserData,  // a readable graph whose root is something else
    Damaged,      // not a readable graph, or a UserData of the wrong shape
};

struct DecodedUserData {
    DecodeStatus status = DecodeStatus::Damaged;
    UserData data;                      // when Decoded
    engine::nrbf::Error error;          // when NotUserData or Damaged
    std::vector<std::string> warnings;  // what was mended in a decoded record
};

// Members are found by name. A map or list that is null or missing reads as empty (a save from before
// the field existed); any other member must be there with its declared type. Unknown members are
// ignored. A factory line whose three lists differ in length keeps its first slots, as many as its
// shortest list describes, and says so in a warning.
DecodedUserData UserDataFromGraph(const engine::nrbf::Graph& graph);
DecodedUserData DecodeUserData(std::span<const std::uint8_t> bytes);

}  // namespace game
