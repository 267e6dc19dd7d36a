/*
 * Turns the loosely typed values of a graph into the classes, enums, lists and dictionaries a
 * caller expects, checking names and declared types on the way. Instance confirms that a value
 * refers to an object of the wanted class; Member then finds a field of that object, and Enum,
 * List and Dictionary build on these two. They share error_, which keeps the first failure: once
 * it is set, lookups come back empty, so several can be made in a row and tested once. Pointers
 * from Member lead into graph_ and hold only while it stays alive and unchanged.
 */
#include "nrbf/schema_reader.h"

#include <algorithm>
#include <unordered_set>

namespace engine::nrbf {

namespace {

// Follows a reference one step, so that an error message can name the class found there.
std::string WhatIs(const Graph& graph, const Value& value) {
    if (std::holds_alternative<Null>(value)) {
        return "a null";
    }
    const auto* ref = std::get_if<ObjectRef>(&value);
    if (ref == nullptr) {
        return "a primitive value";
    }
    const Object* object = graph.Find(*ref);
    if (object == nullptr) {
        return "a missing object";
    }
    if (const auto* instance = std::get_if<ClassObject>(&object->body)) {
        return "an instance of " + instance->layout->name;
    }
    return std::holds_alternative<StringObject>(object->body) ? "a string" : "an array";
}

// Null at any step gives null, so the result of Member can be passed in unchecked. An empty array
// gives a pointer to an empty vector, which keeps it apart from a missing one.
const std::vector<Value>* ElementsOf(const Graph& graph, const Value* value) {
    const auto* ref = value != nullptr ? std::get_if<ObjectRef>(value) : nullptr;
    const Object* object = ref != nullptr ? graph.Find(*ref) : nullptr;
    const auto* array = object != nullptr ? std::get_if<ArrayObject>(&object->body) : nullptr;
    return array != nullptr ? &array->elements : nullptr;
}

}  // namespace

// Later failures often follow from the first, so they are dropped. The caller still has to return
// by itself.
void SchemaReader::Fail(std::size_t offset, std::string reason) {
    if (!error_) {
        error_ = Error{offset, std::move(reason)};
    }
}

// The index is not checked: pass only references that Instance or Find has already resolved.
std::size_t SchemaReader::OffsetOf(ObjectRef object) const {
    return graph_.objects[object.index].offset;
}

// std::get throws if the object is not a class instance, so the reference should come from
// Instance.
const ClassObject& SchemaReader::ClassAt(ObjectRef object) const {
    return std::get<ClassObject>(graph_.objects[object.index].body);
}

// The offset in at serves values that lead to no object, such as a null; otherwise the error
// points at the object found.
std::optional<ObjectRef> SchemaReader::Instance(const Value& value, std::string_view name,
                                                std::string_view library, std::size_t at) {
    if (error_) {
        return std::nullopt;
    }
    if (const auto* ref = std::get_if<ObjectRef>(&value)) {
        if (const Object* object = graph_.Find(*ref)) {
            const auto* instance = std::get_if<ClassObject>(&object->body);
            if (instance != nullptr && instance->layout->name == name &&
                instance->layout->library == library) {
                return *ref;
            }
            // Without this case the message would name the same class as both found and expected.
            if (instance != nullptr && instance->layout->name == name) {
                Fail(object->offset, std::string(name) + " of the library \"" + instance->layout->library +
                                         "\" where the one of \"" + std::string(library) + "\" is expected");
                return std::nullopt;
            }
            at = object->offset;
        }
    }
    Fail(at, WhatIs(graph_, value) + " where an instance of " + std::string(name) + " is expected");
    return std::nullopt;
}

// The type compared is the declared one, so the value returned may still be null. With optional
// set, an absent member gives null without an error, but a wrongly declared one still fails.
const Value* SchemaReader::Member(ObjectRef object, std::string_view name, const MemberType& type,
                                  bool optional) {
    if (error_) {
        return nullptr;
    }
    const ClassObject& instance = ClassAt(object);
    const ClassLayout& layout = *instance.layout;
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
        if (layout.memberNames[i] != name) {
            continue;
        }
        if (layout.memberTypes[i] != type) {
            Fail(OffsetOf(object), layout.name + "." + std::string(name) + " is declared " +
                                       Describe(layout.memberTypes[i]) + " where " + Describe(type) +
                                       " is expected");
            return nullptr;
        }
        return &instance.values[i];
    }
    if (!optional) {
        Fail(OffsetOf(object), layout.name + " has no member " + std::string(name));
    }
    return nullptr;
}

// The 0 returned on failure can also be a real enum value, so test error_ before using it. The
// number is not compared with the enum's named constants.
std::int32_t SchemaReader::Enum(const Value& value, const EnumType& type, std::size_t at) {
    const auto instance = Instance(value, type.name, type.library, at);
    return instance ? Primitive<std::int32_t>(*instance, "value__") : 0;
}

// The array may be longer than the list: with _size 3 over an array of 4, the first three elements
// are copied out. What they hold is left to the caller to check.
std::vector<Value> SchemaReader::List(const Value& value, const DotNetType& element, std::size_t at) {
    const auto list = Instance(value, ListTypeName(element), "", at);
    if (!list) {
        return {};
    }
    const Value* items = Member(*list, "_items", ArrayFieldType(element));
    const auto size = Primitive<std::int32_t>(*list, "_size");
    Primitive<std::int32_t>(*list, "_version");
    if (error_) {
        return {};
    }
    const std::vector<Value>* array = ElementsOf(graph_, items);
    if (array == nullptr) {
        Fail(OffsetOf(*list), "a list without its items array");
        return {};
    }
    const auto& elements = *array;
    if (size < 0 || static_cast<std::size_t>(size) > elements.size()) {
        Fail(OffsetOf(*list), "a list of size " + std::to_string(size) + " over an array of " +
                                  std::to_string(elements.size()));
        return {};
    }
    return std::vector<Value>(elements.begin(), elements.begin() + size);
}

// Entries keep the order of the pairs in the array. Keys are decoded to numbers, while values are
// returned as found.
std::vector<std::pair<std::int32_t, Value>> SchemaReader::Dictionary(const Value& value, const EnumType& key,
                                                                     const DotNetType& valueType,
                                                                     std::size_t at) {
    const auto dictionary = Instance(value, DictionaryTypeName(key, valueType), "", at);
    if (!dictionary) {
        return {};
    }
    const std::size_t offset = OffsetOf(*dictionary);
    Primitive<std::int32_t>(*dictionary, "Version");
    const auto hashSize = Primitive<std::int32_t>(*dictionary, "HashSize");
    // Which comparer a dictionary holds depends on the .NET runtime that made it; any will do.
    const ClassLayout& layout = *ClassAt(*dictionary).layout;
    // Searched by hand because Member would demand one exact type, and here only the kind of type
    // matters.
    const auto comparer = std::find(layout.memberNames.begin(), layout.memberNames.end(), "Comparer");
    const std::string pairName = KeyValuePairTypeName(key, valueType);
    // Optional because a dictionary with a hash size of 0 may lack this member.
    const Value* pairs = Member(*dictionary, "KeyValuePairs", MemberType::SystemClass(pairName + "[]"), true);
    if (error_) {
        return {};
    }
    if (comparer == layout.memberNames.end() ||
        layout.memberTypes[comparer - layout.memberNames.begin()].binaryType != BinaryType::SystemClass) {
        Fail(offset, "a dictionary without a Comparer of a system class");
        return {};
    }
    const std::vector<Value>* elements = ElementsOf(graph_, pairs);
    if (hashSize < 0) {
        Fail(offset, "a dictionary with a hash size of " + std::to_string(hashSize));
        return {};
    }
    if (hashSize == 0) {
        // .NET reads no pairs from a dictionary without buckets: pairs there would be lost.
        if (elements != nullptr && !elements->empty()) {
            Fail(offset, "a dictionary with pairs but a hash size of 0");
        }
        return {};
    }
    // An empty array passes here and yields no entries.
    if (elements == nullptr) {
        Fail(offset, "a dictionary with buckets but no KeyValuePairs");
        return {};
    }
    std::vector<std::pair<std::int32_t, Value>> entries;
    std::unordered_set<std::int32_t> keys;
    // A non-null elements proves that pairs holds a resolved reference, so neither call can fail.
    const std::size_t arrayOffset = OffsetOf(std::get<ObjectRef>(*pairs));
    const MemberType keyField = FieldType(key);
    const MemberType valueField = FieldType(valueType);
    for (const Value& element : *elements) {
        // A null element has no offset of its own and is reported at the array's.
        const auto pair = Instance(element, pairName, "", arrayOffset);
        if (!pair) {
            return {};
        }
        const Value* pairKey = Member(*pair, "key", keyField);
        const Value* pairValue = Member(*pair, "value", valueField);
        if (pairKey == nullptr || pairValue == nullptr) {
            return {};
        }
        const std::int32_t number = Enum(*pairKey, key, OffsetOf(*pair));
        // For keys 3, 5, 3 the third insert returns false, and the error points at the third pair.
        if (!error_ && !keys.insert(number).second) {
            Fail(OffsetOf(*pair), "the key " + std::to_string(number) + " appears twice in a dictionary");
        }
        // Catches a failed Enum as well as a repeated key, so the 0 of a failure never becomes an
        // entry.
        if (error_) {
            return {};
        }
        entries.emplace_back(number, *pairValue);
    }
    return entries;
}

}  // namespace engine::nrbf
