/*
 * Turns a graph and its values into ordered JSON. GraphToJson makes one entry per object, in index
 * order, so a reference needs to print no more than its index and the walk never follows one.
 * Values go through ValueToJson, which hands dates and floating-point numbers to functions that
 * can also be called on their own.
 */
#include "nrbf/graph_json.h"

#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>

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
    return "?";
}

// The branch is chosen at compile time for each alternative; booleans and integers fall through to
// the last one. A float is widened to double, so 0.1f prints as 0.10000000149011612.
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
            } else if constexpr (std::is_floating_point_v<T>) {
                return NumberToJson(held);
            } else {
                return held;
            }
        },
        value);
}

nlohmann::ordered_json ValuesToJson(const std::vector<Value>& values) {
    // Made as an array from the start, because a default JSON value is null and an empty list
    // would print that way.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Value& value : values) {
        list.push_back(ValueToJson(value));
    }
    return list;
}

// The members in layout order. An ordered object finds a key by walking its entries, so each member is
// placed at its name's known position: a class of many members costs no walk per member. A name that
// comes twice keeps its last value, as setting the key again would.
nlohmann::ordered_json MembersToJson(const ClassObject& instance) {
    // Must be an object already, since EntriesOf throws on a JSON value of another type, null
    // included.
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    auto& entries = EntriesOf(members);
    // The views point into the layout's names, which outlive this map.
    std::unordered_map<std::string_view, std::size_t> placed;
    for (std::size_t i = 0; i < instance.values.size(); ++i) {
        const std::string& name = instance.layout->memberNames[i];
        nlohmann::ordered_json value = ValueToJson(instance.values[i]);
        // For the names a, b, a the third is not fresh: its value replaces the one at position 0,
        // and the order stays a, b.
        if (const auto [at, fresh] = placed.emplace(name, entries.size()); !fresh) {
            entries[at->second].second = std::move(value);
            continue;
        }
        entries.emplace_back(name, std::move(value));
    }
    return members;
}

}  // namespace

// The library's ordered object is a vector of key and value pairs, and this returns it as such.
// Nothing here checks for a key that is already present. The reference is good as long as the JSON
// object itself.
nlohmann::ordered_json::object_t::Container& EntriesOf(nlohmann::ordered_json& object) {
    return object.get_ref<nlohmann::ordered_json::object_t&>();
}

nlohmann::ordered_json NumberToJson(double number) {
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        // Only the infinities are left here, so the sign is enough to tell them apart.
        return number > 0 ? "Infinity" : "-Infinity";
    }
    return number;
}

nlohmann::ordered_json DateToJson(DateTime date) {
    char text[40];
    // The remainder of the ticks within the second is padded to seven digits. A date with a
    // four-digit year takes 27 characters and the closing zero, well within the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%07lld", date.Year(), date.Month(),
                  date.Day(), date.Hour(), date.Minute(), date.Second(),
                  static_cast<long long>(date.Ticks() % DateTime::kTicksPerSecond));
    return {{"ticks", date.Ticks()}, {"kind", KindName(date.Kind())}, {"text", text}};
}

nlohmann::ordered_json GraphToJson(const Graph& graph) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    for (const Object& object : graph.objects) {
        // Every entry starts with its offset; the other keys depend on which of the three bodies
        // the object has.
        nlohmann::ordered_json entry = {{"offset", object.offset}};
        if (const auto* instance = std::get_if<ClassObject>(&object.body)) {
            entry["class"] = instance->layout->name;
            entry["library"] = instance->layout->library;
            entry["members"] = MembersToJson(*instance);
        } else if (const auto* text = std::get_if<StringObject>(&object.body)) {
            entry["string"] = text->value;
        } else {
            const auto& array = std::get<ArrayObject>(object.body);
            entry["array of"] = Describe(array.elementType);
            entry["elements"] = ValuesToJson(array.elements);
        }
        objects.push_back(std::move(entry));
    }
    // Both sides of the choice are wrapped as JSON so that they have one type. A graph without a
    // root prints null there.
    return {
        {"root", graph.root ? nlohmann::ordered_json(graph.root->index) : nlohmann::ordered_json(nullptr)},
        {"objects", std::move(objects)}};
}

}  // namespace engine::nrbf
