/*
 * Turns a decoded object graph into JSON for reading. GraphToJson walks the objects once in order
 * and writes one entry for each, while values that refer to other objects become index references
 * instead of being followed. Cycles therefore cannot cause endless recursion, and ordered_json
 * keeps keys in the order they were added.
 */
#include "platform/nrbf/graph_json.h"

#include <cstdio>

namespace engine::nrbf {

namespace {

const char* KindName(DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Unspecified:
            return "Unspecified";
        case DateTimeKind::Utc:
            return "Utc";
        case DateTimeKind::Local:
            return "Local";
    }
    // Reached only by a kind outside the three named values.
    return "?";
}

nlohmann::ordered_json ValueToJson(const Value& value) {
    return std::visit(
        [](const auto& held) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, Null>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return DateToJson(held);
            } else if constexpr (std::is_same_v<T, ObjectRef>) {
                return {{"$ref", held.index}};
            } else {
                // The remaining alternatives convert through the JSON library's own constructors,
                // so a new one must be convertible or get a branch above.
                return held;
            }
        },
        value);
}

nlohmann::ordered_json ValuesToJson(const std::vector<Value>& values) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Value& value : values) {
        list.push_back(ValueToJson(value));
    }
    return list;
}

}  // namespace

nlohmann::ordered_json DateToJson(DateTime date) {
    char text[40];
    // The last field is the remainder below one second, padded to seven digits: 5 ticks past a
    // second print as .0000005.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%07lld", date.Year(), date.Month(),
                  date.Day(), date.Hour(), date.Minute(), date.Second(),
                  static_cast<long long>(date.Ticks() % DateTime::kTicksPerSecond));
    return {{"ticks", date.Ticks()}, {"kind", KindName(date.Kind())}, {"text", text}};
}

nlohmann::ordered_json GraphToJson(const Graph& graph) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    // The index is not written out: it is the position in this array, so each object must add
    // exactly one entry or the references would point wrongly.
    for (const Object& object : graph.objects) {
        nlohmann::ordered_json entry = {{"offset", object.offset}};
        if (const auto* instance = std::get_if<ClassObject>(&object.body)) {
            entry["class"] = instance->layout->name;
            entry["library"] = instance->layout->library;
            nlohmann::ordered_json members = nlohmann::ordered_json::object();
            for (std::size_t i = 0; i < instance->values.size(); ++i) {
                // Names and values run in parallel, so the layout needs at least as many names as
                // there are values. A repeated name keeps its first place but takes the later
                // value.
                members[instance->layout->memberNames[i]] = ValueToJson(instance->values[i]);
            }
            entry["members"] = std::move(members);
        } else if (const auto* text = std::get_if<StringObject>(&object.body)) {
            entry["string"] = text->value;
        } else {
            // std::get throws if the body is none of the three kinds handled here.
            const auto& array = std::get<ArrayObject>(object.body);
            entry["array of"] = Describe(array.elementType);
            entry["elements"] = ValuesToJson(array.elements);
        }
        objects.push_back(std::move(entry));
    }
    return {
        {"root", graph.root ? nlohmann::ordered_json(graph.root->index) : nlohmann::ordered_json(nullptr)},
        {"objects", std::move(objects)}};
}

}  // namespace engine::nrbf
