#pragma once

#include <nlohmann/json.hpp>

#include "platform/date_time.h"
#include "platform/nrbf/graph.h"

namespace engine::nrbf {

// {"ticks": ..., "kind": "Local", "text": "2024-05-06 07:08:09.0000000"}
nlohmann::ordered_json DateToJson(DateTime date);

// A graph as JSON, flat: every object by its index with the byte offset of its record, references as
// {"$ref": index}. Flat, so that shared objects print once.
nlohmann::ordered_json GraphToJson(const Graph& graph);

}  // namespace engine::nrbf
