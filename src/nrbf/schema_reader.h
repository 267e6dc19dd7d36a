#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "nrbf/dotnet_types.h"
#include "nrbf/graph.h"
#include "nrbf/result.h"

namespace engine::nrbf {

template <typename T>
constexpr PrimitiveType PrimitiveTypeFor() {
    if constexpr (std::is_same_v<T, bool>) {
        return PrimitiveType::Boolean;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return PrimitiveType::Int32;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return PrimitiveType::Int64;
    } else if constexpr (std::is_same_v<T, float>) {
        return PrimitiveType::Single;
    } else if constexpr (std::is_same_v<T, double>) {
        return PrimitiveType::Double;
    } else {
        static_assert(std::is_same_v<T, DateTime>);
        return PrimitiveType::DateTime;
    }
}

// Reads a graph along the shape a program expects of it: classes by name, members by name and declared
// type, enums, lists and dictionaries as .NET lays them out. The first mismatch is kept, with the offset
// of the object it was found in; after it every read returns an empty value, so a caller reads on and
// checks error() once at the end.
class SchemaReader {
  public:
    explicit SchemaReader(const Graph& graph) : graph_(graph) {}

    const std::optional<Error>& error() const { return error_; }
    void Fail(std::size_t offset, std::string reason);

    // The object a value refers to, if it is an instance of the class `name` of `library` (empty for the
    // system library). `at` is where the value stands, for the message.
    std::optional<ObjectRef> Instance(const Value& value, std::string_view name, std::string_view library,
                                      std::size_t at);

    // A member's value, checked against the declared type; nullptr when it is missing (a fault unless
    // `optional`) or declared as something else.
    const Value* Member(ObjectRef object, std::string_view name, const MemberType& type,
                        bool optional = false);

    template <typename T>
    T Primitive(ObjectRef object, std::string_view name) {
        const Value* value = Member(object, name, MemberType::Primitive(PrimitiveTypeFor<T>()));
        return value != nullptr ? As<T>(*value, OffsetOf(object)) : T{};
    }

    template <typename T>
    T As(const Value& value, std::size_t at) {
        if (const T* primitive = std::get_if<T>(&value)) {
            return *primitive;
        }
        Fail(at, "a value that is not the declared primitive");
        return T{};
    }

    std::int32_t Enum(const Value& value, const EnumType& type, std::size_t at);

    // The items of a List`1 of `element`.
    std::vector<Value> List(const Value& value, const DotNetType& element, std::size_t at);

    // The entries of a Dictionary`2 keyed by an enum, in stored order. A key stored twice is a fault, as
    // it is for .NET.
    std::vector<std::pair<std::int32_t, Value>> Dictionary(const Value& value, const EnumType& key,
                                                           const DotNetType& valueType, std::size_t at);

    std::size_t OffsetOf(ObjectRef object) const;

  private:
    const ClassObject& ClassAt(ObjectRef object) const;

    const Graph& graph_;
    std::optional<Error> error_;
};

}  // namespace engine::nrbf
