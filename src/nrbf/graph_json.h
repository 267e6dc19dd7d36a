#pragma once

#include <nlohmann/json.hpp>

#include "engine/date_time.h"
#include "nrbf/graph.h"

namespace engine::nrbf {

// {"ticks": ..., "kind": "Local", "text": "2024-05-06 07:08:09.0000000"}
nlohmann::ordered_json DateToJson(DateTime date);

// A number as JSON, where no number and the endless ones have no form of their own: "NaN", "Infinity"
// and "-Infinity" (as .NET writes them), never the null they would otherwise print as.
nlohmann::ordered_json NumberToJson(double number);

// The entries of a JSON object, to append to without the walk over them that setting a key takes; for
// keys known to be new.
nlohmann::ordered_json::object_t::Container& EntriesOf(nlohmann::ordered_json& object);

// A graph as JSON, flat: every object by its index with the byte offset of its record, references as
// {"$ref": index}. Flat, so that shared objects print once.
nlohmann::ordered_json GraphToJson(const Graph& graph);

}  // namespace engine::nrbf
