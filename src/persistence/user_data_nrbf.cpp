/*
 * Converts UserData to and from the object graph of a .NET binary save. Two field tables pair each
 * member's name in the file with its C++ member, and the Codec of the member's type says how it is
 * declared, encoded and decoded, so layout, writing and reading follow from one list. Encoding
 * adds nested objects to the graph and makes the record its root. Decoding checks the root's
 * class, reads the members through a SchemaReader that holds on to an error until the end, and
 * then evens out factory lines whose lists differ in length.
 */
#include "persistence/user_data_nrbf.h"

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

#include "nrbf/dotnet_types.h"
#include "nrbf/reader.h"
#include "nrbf/schema_reader.h"
#include "nrbf/writer.h"
#include "persistence/factory_line_records.h"

namespace game {

namespace {

namespace nrbf = engine::nrbf;
using nrbf::Graph;
using nrbf::MemberType;
using nrbf::SchemaReader;
using nrbf::Value;

// The names a .NET reader would bind the save's types by.
const std::string kLibrary = "IdleIndustry, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// Written into the layout and compared with the root's class on reading, so changing it makes
// existing saves come back as NotUserData.
const std::string kUserDataClass = "IdleIndustry.UserData";
const nrbf::ClassType kEntityClass{"IdleIndustry.Entity", kLibrary};
const nrbf::EnumType kEntityTypeEnum{"IdleIndustry.EntityType", kLibrary};

// One row of a field table: the member's name in the file and where its value lives in the record.
// The member's type T selects the Codec.
template <typename Record, typename T>
struct Field {
    const char* name;
    T Record::*member;
};
// Lets a row leave out its types: Field{"money", &UserData::money} becomes Field<UserData,
// double>.
template <typename Record, typename T>
Field(const char*, T Record::*) -> Field<Record, T>;

// The order of the rows is the order in which members are declared and their values written.
// Renaming a row changes the name looked up in existing saves, even if the C++ member stays the
// same.
const auto kEntityFields = std::make_tuple(
    Field{"entityType", &Entity::entityType}, Field{"currentCount", &Entity::currentCount},
    Field{"isOpen", &Entity::isOpen}, Field{"minedCountPerCycle", &Entity::minedCountPerCycle},
    Field{"timePerCycle", &Entity::timePerCycle}, Field{"times", &Entity::times},
    Field{"remainingTime", &Entity::remainingTime});

// A member of UserData without a row here is neither saved nor loaded and keeps its default after
// a load.
const auto kUserDataFields = std::make_tuple(
    Field{"dateTimeOfPause", &UserData::dateTimeOfPause}, Field{"money", &UserData::money},
    Field{"entities", &UserData::entities}, Field{"playSoundFx", &UserData::playSoundFx},
    Field{"playMusic", &UserData::playMusic}, Field{"learnStage0Finished", &UserData::learnStage0Finished},
    Field{"learnStage1Finished", &UserData::learnStage1Finished},
    Field{"learnStage2Finished", &UserData::learnStage2Finished},
    Field{"learnStage3Finished", &UserData::learnStage3Finished},
    Field{"learnStage4Finished", &UserData::learnStage4Finished},
    Field{"learnStage5Finished", &UserData::learnStage5Finished},
    Field{"oresFactoryTime", &UserData::oresFactoryTime},
    Field{"alloysRemainingTime", &UserData::alloysRemainingTime},
    Field{"simpleRemainingTime", &UserData::simpleRemainingTime},
    Field{"smartRemainingTime", &UserData::smartRemainingTime},
    Field{"alloyFactEntityType", &UserData::alloyFactEntityType},
    Field{"alloyFactIsMining", &UserData::alloyFactIsMining},
    Field{"simpleProductFactEntityType", &UserData::simpleProductFactEntityType},
    Field{"simpleProductFactIsMining", &UserData::simpleProductFactIsMining},
    Field{"smartProductFactEntityType", &UserData::smartProductFactEntityType},
    Field{"smartProductFactIsMining", &UserData::smartProductFactIsMining});

// How one C++ field type is declared, written and read.
template <typename T>
struct Codec;

// Maps and lists may be null or missing, as in a save from before they existed: they read as empty.
template <typename T>
constexpr bool kOptional = false;
template <typename T>
constexpr bool kOptional<std::vector<T>> = true;
template <typename K, typename V>
constexpr bool kOptional<std::map<K, V>> = true;

// For values that sit directly in their owner: encoding adds no object to the graph, which is why
// that parameter has no name. The offset `at` tells the reader which place in the file to blame
// for a value of the wrong type.
template <typename T>
struct PrimitiveCodec {
    static nrbf::DotNetType DotNet() { return nrbf::PrimitiveTypeFor<T>(); }
    static Value Encode(Graph&, T value) { return value; }
    static T Decode(SchemaReader& in, const Value& value, std::size_t at) { return in.As<T>(value, at); }
};

// Codec itself is only declared, so a field of a type without a specialization fails to compile
// instead of being saved wrongly.
template <>
struct Codec<bool> : PrimitiveCodec<bool> {};
template <>
struct Codec<std::int32_t> : PrimitiveCodec<std::int32_t> {};
template <>
struct Codec<float> : PrimitiveCodec<float> {};
template <>
struct Codec<double> : PrimitiveCodec<double> {};
template <>
struct Codec<engine::DateTime> : PrimitiveCodec<engine::DateTime> {};

template <>
struct Codec<EntityType> {
    static nrbf::DotNetType DotNet() { return kEntityTypeEnum; }
    // An enum value is an object of its own in the graph, so the field holds a reference to it.
    // The layout is made once and shared by the values added later.
    static Value Encode(Graph& graph, EntityType type) {
        static const auto layout = nrbf::EnumLayout(kEntityTypeEnum);
        return nrbf::AddEnum(graph, layout, static_cast<std::int32_t>(type));
    }
    static EntityType Decode(SchemaReader& in, const Value& value, std::size_t at) {
        return static_cast<EntityType>(in.Enum(value, kEntityTypeEnum, at));
    }
};

// Made once per field type: each entity's record asks for it again.
template <typename T>
const MemberType& FieldTypeOf() {
    static const MemberType type = [] {
        // The codecs of lists and maps describe themselves with Type(), as system classes; the
        // others offer only DotNet(), from which the member type is derived.
        if constexpr (requires { Codec<T>::Type(); }) {
            return Codec<T>::Type();
        } else {
            return nrbf::FieldType(Codec<T>::DotNet());
        }
    }();
    return type;
}

template <typename Record, typename Fields>
std::shared_ptr<const nrbf::ClassLayout> LayoutOf(std::string name, const Fields& fields) {
    auto layout = std::make_shared<nrbf::ClassLayout>();
    layout->name = std::move(name);
    layout->library = kLibrary;
    // Both folds run through the table from left to right, so memberNames[i] and memberTypes[i]
    // describe the same field. EncodeRecord lists its values in that order too.
    std::apply(
        [&](const auto&... field) {
            (layout->memberNames.push_back(field.name), ...);
            (layout->memberTypes.push_back(
                 FieldTypeOf<std::remove_cvref_t<decltype(Record{}.*field.member)>>()),
             ...);
        },
        fields);
    return layout;
}

template <typename Record, typename Fields>
nrbf::ObjectRef EncodeRecord(Graph& graph, const std::shared_ptr<const nrbf::ClassLayout>& layout,
                             const Record& record, const Fields& fields) {
    std::vector<Value> values = std::apply(
        [&](const auto&... field) {
            // Elements of a braced list are evaluated from left to right, so the objects of
            // earlier fields enter the graph first. The record itself is added after its fields,
            // once their references are known.
            return std::vector<Value>{Codec<std::remove_cvref_t<decltype(record.*field.member)>>::Encode(
                graph, record.*field.member)...};
        },
        fields);
    return graph.Add(nrbf::Object{nrbf::ClassObject{layout, std::move(values)}});
}

template <typename Record, typename Fields>
void DecodeRecord(SchemaReader& in, nrbf::ObjectRef object, Record& record, const Fields& fields) {
    std::apply(
        [&](const auto&... field) {
            const auto decodeOne = [&](const auto& one) {
                using T = std::remove_cvref_t<decltype(record.*one.member)>;
                // Members are asked for by name and declared type. A null result, as for a list
                // missing from an older save, leaves the field with the default it was constructed
                // with.
                const Value* value = in.Member(object, one.name, FieldTypeOf<T>(), kOptional<T>);
                if (value != nullptr) {
                    record.*one.member = Codec<T>::Decode(in, *value, in.OffsetOf(object));
                }
            };
            (decodeOne(field), ...);
        },
        fields);
}

// Built on first use and then shared, so a save with many entities refers to one layout instead of
// carrying a copy per entity.
const std::shared_ptr<const nrbf::ClassLayout>& EntityLayout() {
    static const auto layout = LayoutOf<Entity>(kEntityClass.name, kEntityFields);
    return layout;
}

const std::shared_ptr<const nrbf::ClassLayout>& UserDataLayout() {
    static const auto layout = LayoutOf<UserData>(kUserDataClass, kUserDataFields);
    return layout;
}

template <>
struct Codec<Entity> {
    static nrbf::DotNetType DotNet() { return kEntityClass; }
    static Value Encode(Graph& graph, const Entity& entity) {
        return EncodeRecord(graph, EntityLayout(), entity, kEntityFields);
    }
    static Entity Decode(SchemaReader& in, const Value& value, std::size_t at) {
        Entity entity;
        // Without an instance the entity keeps its defaults. That value does not get out when the
        // reader has noted an error, since UserDataFromGraph then drops the whole record.
        if (const auto object = in.Instance(value, kEntityClass.name, kEntityClass.library, at)) {
            DecodeRecord(in, *object, entity, kEntityFields);
        }
        return entity;
    }
};

// The offset of the object a value refers to, or `fallback` for a value that is not an object.
std::size_t OffsetOfValue(SchemaReader& in, const Value& value, std::size_t fallback) {
    // Lets a problem inside a list or map be reported at the container's own place in the file,
    // and not at the record that holds it.
    const auto* ref = std::get_if<nrbf::ObjectRef>(&value);
    return ref != nullptr ? in.OffsetOf(*ref) : fallback;
}

template <typename T>
struct Codec<std::vector<T>> {
    static MemberType Type() { return MemberType::SystemClass(nrbf::ListTypeName(Codec<T>::DotNet())); }
    static Value Encode(Graph& graph, const std::vector<T>& items) {
        std::vector<Value> values;
        values.reserve(items.size());
        // Copies the item on purpose: a std::vector<bool> hands out proxies, not references to
        // bool, and the copy gives Encode a plain value for the other types as well.
        for (const T item : items) {
            values.push_back(Codec<T>::Encode(graph, item));
        }
        return nrbf::AddList(graph, Codec<T>::DotNet(), std::move(values));
    }
    static std::vector<T> Decode(SchemaReader& in, const Value& value, std::size_t at) {
        std::vector<T> items;
        // A null list is valid and reads as empty, so it has to be caught before in.List, which is
        // asked for a real list.
        if (std::holds_alternative<nrbf::Null>(value)) {
            return items;
        }
        const std::size_t listAt = OffsetOfValue(in, value, at);
        for (const Value& item : in.List(value, Codec<T>::DotNet(), at)) {
            items.push_back(Codec<T>::Decode(in, item, listAt));
        }
        return items;
    }
};

template <typename V>
struct Codec<std::map<EntityType, V>> {
    static MemberType Type() {
        return MemberType::SystemClass(nrbf::DictionaryTypeName(kEntityTypeEnum, Codec<V>::DotNet()));
    }
    static Value Encode(Graph& graph, const std::map<EntityType, V>& map) {
        std::vector<std::pair<Value, Value>> entries;
        // A std::map is walked in key order, so equal records give their entries in the same
        // order, whatever the order of insertion.
        for (const auto& [key, value] : map) {
            entries.emplace_back(Codec<EntityType>::Encode(graph, key), Codec<V>::Encode(graph, value));
        }
        return nrbf::AddDictionary(graph, kEntityTypeEnum, Codec<V>::DotNet(), std::move(entries));
    }
    static std::map<EntityType, V> Decode(SchemaReader& in, const Value& value, std::size_t at) {
        std::map<EntityType, V> map;
        if (std::holds_alternative<nrbf::Null>(value)) {
            return map;
        }
        const std::size_t mapAt = OffsetOfValue(in, value, at);
        for (const auto& [key, entry] : in.Dictionary(value, kEntityTypeEnum, Codec<V>::DotNet(), at)) {
            // emplace keeps the first entry if a file repeats a key; later ones are decoded but
            // dropped.
            map.emplace(static_cast<EntityType>(key), Codec<V>::Decode(in, entry, mapAt));
        }
        return map;
    }
};

// The parallel lists of each factory line must agree, or slot i of one would not be slot i of another.
// A line that does not keeps the slots all three describe; the rest of the record is worth keeping.
void TrimMismatchedLines(UserData& data, std::vector<std::string>& warnings) {
    for (const FactoryLineLists& line : FactoryLineListsOf(data)) {
        const std::size_t types = line.entityTypes.size();
        const std::size_t flags = line.isMining.size();
        const std::size_t times = line.remainingTimes.size();
        // The shortest list decides. With 4 types, 4 flags and 3 times, kept is 3 and the fourth
        // slot goes; if the times are missing altogether, kept is 0 and the line comes back
        // without slots.
        const std::size_t kept = std::min({types, flags, times});
        if (types == kept && flags == kept && times == kept) {
            continue;
        }
        // Composed from the sizes taken before the lists are cut, so the message gives the lengths
        // found in the file.
        warnings.push_back(std::string("the lists of the ") + line.name +
                           " line differ in length: " + std::to_string(types) + " types, " +
                           std::to_string(flags) + " flags, " + std::to_string(times) + " times; its first " +
                           std::to_string(kept) + " slots are kept");
        line.entityTypes.resize(kept);
        line.isMining.resize(kept);
        line.remainingTimes.resize(kept);
    }
}

// The data of a failed result is a default record, not the part that was decoded, so callers must
// look at the status before using it.
DecodedUserData Failure(DecodeStatus status, nrbf::Error error) {
    DecodedUserData result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

Graph UserDataToGraph(const UserData& data) {
    Graph graph;
    // The root is set last, from the reference EncodeRecord returns once everything the record
    // refers to is in the graph.
    graph.root = EncodeRecord(graph, UserDataLayout(), data, kUserDataFields);
    return graph;
}

nrbf::Result<std::vector<std::uint8_t>> EncodeUserData(const UserData& data) {
    return nrbf::Write(UserDataToGraph(data));
}

DecodedUserData UserDataFromGraph(const Graph& graph) {
    // A graph without a root has a status of its own, so a caller can tell a save with nothing in
    // it from a damaged one. The check also has to precede the use of the root's index below.
    if (!graph.root) {
        return DecodedUserData{DecodeStatus::Empty, {}, {}, {}};
    }
    const nrbf::Object& root = graph.objects[graph.root->index];
    const auto* instance = std::get_if<nrbf::ClassObject>(&root.body);
    // The library string is compared whole, version and key token included, so the same class name
    // from a different library is refused too.
    if (instance == nullptr || instance->layout->name != kUserDataClass ||
        instance->layout->library != kLibrary) {
        const std::string what = instance != nullptr ? "an instance of " + instance->layout->name
                                 : std::holds_alternative<nrbf::StringObject>(root.body) ? "a string"
                                                                                         : "an array";
        return Failure(DecodeStatus::NotUserData, {root.offset, "the root is " + what + ", not a UserData"});
    }
    SchemaReader in(graph);
    DecodedUserData result{DecodeStatus::Decoded, {}, {}, {}};
    DecodeRecord(in, *graph.root, result.data, kUserDataFields);
    // Looked at once, after all fields: the decoding code does not stop at an error by itself. The
    // lists are trimmed only past this point, on a record that was read without one.
    if (in.error()) {
        return Failure(DecodeStatus::Damaged, *in.error());
    }
    TrimMismatchedLines(result.data, result.warnings);
    return result;
}

DecodedUserData DecodeUserData(std::span<const std::uint8_t> bytes) {
    // Bytes that do not form a graph end as Damaged here, with the error of the graph reader; what
    // a readable graph contains is judged by UserDataFromGraph.
    const auto graph = nrbf::Read(bytes);
    if (!graph.ok()) {
        return Failure(DecodeStatus::Damaged, graph.error());
    }
    return UserDataFromGraph(graph.value());
}

}  // namespace game
