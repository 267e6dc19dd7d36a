/*
 * Builds the .NET type names, declared member types and graph objects for enums, List`1 and
 * Dictionary`2. A DotNetType is first reduced to a name and a library, from which come both the
 * assembly-qualified text inside generic names and the MemberType of a field. The functions that
 * add to the graph put in what an object refers to before the object itself, so the ObjectRef to
 * store is known by then. Layouts are shared pointers, so the pairs of one dictionary share a
 * single layout.
 */
#include "nrbf/dotnet_types.h"

#include <array>
#include <memory>

namespace engine::nrbf {

namespace {

// An empty library marks a system type, as in EnumType and ClassType.
struct NamedType {
    std::string name;
    std::string library;
};

// Int32 gives "System.Int32" with an empty library. Once the first two alternatives are ruled out,
// only ClassType is left, so the std::get at the end needs no check.
NamedType NameOf(const DotNetType& type) {
    if (const auto* primitive = std::get_if<PrimitiveType>(&type)) {
        return {std::string("System.") + PrimitiveName(*primitive), ""};
    }
    if (const auto* enumType = std::get_if<EnumType>(&type)) {
        return {enumType->name, enumType->library};
    }
    const auto& classType = std::get<ClassType>(type);
    return {classType.name, classType.library};
}

// The empty library decides the kind here, and Fits later compares that kind with the library of
// the instance, so the two must agree.
MemberType ClassMemberType(std::string name, const std::string& library) {
    return library.empty() ? MemberType::SystemClass(std::move(name))
                           : MemberType::Class(std::move(name), library);
}

// The outer brackets hold the argument list and the inner ones a single argument, because an
// assembly-qualified name has commas of its own. Int32 gives "[[System.Int32, mscorlib, ...]]".
std::string GenericArguments(const DotNetType& first) {
    return "[[" + AssemblyQualifiedName(first) + "]]";
}

std::string GenericArguments(const DotNetType& first, const DotNetType& second) {
    return "[[" + AssemblyQualifiedName(first) + "],[" + AssemblyQualifiedName(second) + "]]";
}

// Members and types must have the same length and order, since a layout is read by position. The
// empty second field marks the system library.
std::shared_ptr<const ClassLayout> SystemLayout(std::string name, std::vector<std::string> members,
                                                std::vector<MemberType> types) {
    return std::make_shared<const ClassLayout>(
        ClassLayout{std::move(name), "", std::move(members), std::move(types)});
}

// The bucket counts .NET's hash tables take, smallest first.
constexpr std::array<std::int32_t, 72> kPrimes = {
    3,      7,       11,      17,      23,      29,      37,      47,      59,      71,      89,      107,
    131,    163,     197,     239,     293,     353,     431,     521,     631,     761,     919,     1103,
    1327,   1597,    1931,    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,  14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,   62851,   75431,   90523,
    108631, 130363,  156437,  187751,  225307,  270371,  324449,  389357,  467237,  560689,  672827,  807403,
    968897, 1162687, 1395263, 1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369,
};

// Tries odd divisors only, so the candidate must be odd and above 1: 8 would pass as a prime. The
// 64-bit type keeps divisor * divisor from overflowing for candidates near the Int32 limit.
bool IsPrime(std::int64_t candidate) {
    for (std::int64_t divisor = 3; divisor * divisor <= candidate; divisor += 2) {
        if (candidate % divisor == 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

// This is where the empty library of a system type is written out as kSystemLibrary.
std::string AssemblyQualifiedName(const DotNetType& type) {
    const NamedType named = NameOf(type);
    return named.name + ", " + (named.library.empty() ? std::string(kSystemLibrary) : named.library);
}

// An enum is declared like a class, as SystemClass or Class by its library; primitives have a kind
// of their own.
MemberType FieldType(const DotNetType& type) {
    if (const auto* primitive = std::get_if<PrimitiveType>(&type)) {
        return MemberType::Primitive(*primitive);
    }
    const NamedType named = NameOf(type);
    return ClassMemberType(named.name, named.library);
}

// For enums and classes the "[]" at the end of the name is what tells Fits that the member holds
// an array and not an instance.
MemberType ArrayFieldType(const DotNetType& type) {
    if (const auto* primitive = std::get_if<PrimitiveType>(&type)) {
        return MemberType::PrimitiveArray(*primitive);
    }
    const NamedType named = NameOf(type);
    return ClassMemberType(named.name + "[]", named.library);
}

// The number after the backtick is .NET's count of generic arguments: 1 for a list, 2 for a
// dictionary or a pair.
std::string ListTypeName(const DotNetType& element) {
    return "System.Collections.Generic.List`1" + GenericArguments(element);
}

std::string DictionaryTypeName(const DotNetType& key, const DotNetType& value) {
    return "System.Collections.Generic.Dictionary`2" + GenericArguments(key, value);
}

std::string KeyValuePairTypeName(const DotNetType& key, const DotNetType& value) {
    return "System.Collections.Generic.KeyValuePair`2" + GenericArguments(key, value);
}

std::string EnumComparerTypeName(const EnumType& key) {
    return "System.Collections.Generic.EnumEqualityComparer`1" + GenericArguments(key);
}

std::int32_t DictionaryHashSize(std::size_t count) {
    if (count == 0) {
        return 0;
    }
    // The table is ascending, so the first prime that is large enough is the smallest: 11 entries
    // give 11, and 12 give 17.
    for (const std::int32_t prime : kPrimes) {
        if (static_cast<std::size_t>(prime) >= count) {
            return prime;
        }
    }
    // Past the table .NET takes the next odd prime that is not one more than a multiple of 101.
    for (auto candidate = static_cast<std::int64_t>(count | 1);; candidate += 2) {
        // The search starts at count | 1 and steps by 2, so IsPrime gets odd numbers only: 7199370
        // entries start at 7199371. The result must still fit an Int32.
        if (IsPrime(candidate) && (candidate - 1) % 101 != 0) {
            return static_cast<std::int32_t>(candidate);
        }
    }
}

std::shared_ptr<const ClassLayout> EnumLayout(const EnumType& type) {
    return std::make_shared<const ClassLayout>(
        ClassLayout{type.name, type.library, {"value__"}, {MemberType::Primitive(PrimitiveType::Int32)}});
}

Value AddEnum(Graph& graph, const EnumType& type, std::int32_t value) {
    return AddEnum(graph, EnumLayout(type), value);
}

// The layout is moved into the object, so a caller that passes a copy of its pointer shares one
// layout among many values.
Value AddEnum(Graph& graph, std::shared_ptr<const ClassLayout> layout, std::int32_t value) {
    return graph.Add(Object{ClassObject{std::move(layout), {value}, true}});
}

ObjectRef AddList(Graph& graph, const DotNetType& element, std::vector<Value> items) {
    // Taken before the items are moved into the array, which leaves the vector without them.
    const auto size = static_cast<std::int32_t>(items.size());
    const ObjectRef array = graph.Add(Object{ArrayObject{FieldType(element), std::move(items)}});
    auto layout = SystemLayout(ListTypeName(element), {"_items", "_size", "_version"},
                               {ArrayFieldType(element), MemberType::Primitive(PrimitiveType::Int32),
                                MemberType::Primitive(PrimitiveType::Int32)});
    // The size goes in twice, as _size and as _version: three items give {array, 3, 3}.
    return graph.Add(Object{ClassObject{std::move(layout), {array, size, size}}});
}

ObjectRef AddDictionary(Graph& graph, const EnumType& key, const DotNetType& value,
                        std::vector<std::pair<Value, Value>> entries) {
    const MemberType int32 = MemberType::Primitive(PrimitiveType::Int32);
    const std::string comparerName = EnumComparerTypeName(key);
    // The comparer has no members, but the dictionary refers to it, so it is still an object in
    // the graph.
    const ObjectRef comparer = graph.Add(Object{ClassObject{SystemLayout(comparerName, {}, {}), {}}});
    const std::string name = DictionaryTypeName(key, value);
    if (entries.empty()) {
        // A dictionary that never held an entry has no buckets, and .NET leaves the pairs out.
        auto layout = SystemLayout(name, {"Version", "Comparer", "HashSize"},
                                   {int32, MemberType::SystemClass(comparerName), int32});
        return graph.Add(Object{ClassObject{std::move(layout), {0, comparer, 0}}});
    }
    const std::string pairName = KeyValuePairTypeName(key, value);
    const auto pairLayout = SystemLayout(pairName, {"key", "value"}, {FieldType(key), FieldType(value)});
    std::vector<Value> pairs;
    pairs.reserve(entries.size());
    for (auto& [entryKey, entryValue] : entries) {
        // Each pair is an object of its own, marked as a value type, and holds a pointer to the
        // common pairLayout.
        pairs.push_back(graph.Add(Object{ClassObject{pairLayout, {entryKey, entryValue}, true}}));
    }
    const auto count = static_cast<std::int32_t>(entries.size());
    const ObjectRef array =
        graph.Add(Object{ArrayObject{MemberType::SystemClass(pairName), std::move(pairs)}});
    // The name pairName + "[]" must match the element class of the array added above, or Fits
    // would refuse the array as this member's value.
    auto layout = SystemLayout(
        name, {"Version", "Comparer", "HashSize", "KeyValuePairs"},
        {int32, MemberType::SystemClass(comparerName), int32, MemberType::SystemClass(pairName + "[]")});
    // Version is the entry count, as if each entry had been one change: four entries give version
    // 4 and hash size 7.
    return graph.Add(
        Object{ClassObject{std::move(layout), {count, comparer, DictionaryHashSize(entries.size()), array}}});
}

}  // namespace engine::nrbf
