#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "nrbf/graph.h"

// .NET types as BinaryFormatter lays them out: enums, List`1 and Dictionary`2, with the names a .NET
// reader binds them by.
namespace engine::nrbf {

// The assembly that holds .NET's core types, as BinaryFormatter names it.
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// An enum whose underlying type is Int32. An empty library means a system enum.
struct EnumType {
    std::string name;
    std::string library;
};

// A class, held by reference. An empty library means a system class.
struct ClassType {
    std::string name;
    std::string library;
};

// The type of list elements or of dictionary keys and values.
using DotNetType = std::variant<PrimitiveType, EnumType, ClassType>;

// "System.Single, mscorlib, Version=...": how generic type names carry their arguments.
std::string AssemblyQualifiedName(const DotNetType& type);
// How a field of this type is declared.
MemberType FieldType(const DotNetType& type);
// How a field holding an array of this type is declared.
MemberType ArrayFieldType(const DotNetType& type);

std::string ListTypeName(const DotNetType& element);
std::string DictionaryTypeName(const DotNetType& key, const DotNetType& value);
std::string KeyValuePairTypeName(const DotNetType& key, const DotNetType& value);
// The comparer .NET gives a dictionary keyed by an Int32 enum.
std::string EnumComparerTypeName(const EnumType& key);

// The bucket count .NET gives a dictionary made for `count` entries; 0 when there are none.
std::int32_t DictionaryHashSize(std::size_t count);

// An enum value: an inline record of the enum's class with its one member, "value__".
Value AddEnum(Graph& graph, const EnumType& type, std::int32_t value);
// The same with the enum's class layout made once by EnumLayout, for a graph of many values.
std::shared_ptr<const ClassLayout> EnumLayout(const EnumType& type);
Value AddEnum(Graph& graph, std::shared_ptr<const ClassLayout> layout, std::int32_t value);

// A List`1: _items (an array as long as the list, the capacity a list made for its items has), _size,
// _version (one change per item added).
ObjectRef AddList(Graph& graph, const DotNetType& element, std::vector<Value> items);

// A Dictionary`2 with an enum key: Version, Comparer, HashSize and, unless it is empty, KeyValuePairs,
// an array of inline KeyValuePair`2 structs (key, value) in the order given.
ObjectRef AddDictionary(Graph& graph, const EnumType& key, const DotNetType& value,
                        std::vector<std::pair<Value, Value>> entries);

}  // namespace engine::nrbf
