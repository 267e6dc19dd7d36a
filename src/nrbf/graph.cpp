/*
 * Implements the graph model: it makes and describes declared types, adds and finds objects, and
 * decides whether an object may stand where a type is declared. Objects sit in one vector and
 * refer to each other by index, which stays good while the vector grows. Fits compares declared
 * types field by field in places, so it depends on the factories leaving the fields a kind does
 * not use at their defaults.
 */
#include "nrbf/graph.h"

#include <string_view>
#include <utility>

namespace engine::nrbf {

namespace {

// A bare "[]" has no element name before it, so it does not count as an array.
bool EndsWithArrayBrackets(std::string_view name) {
    return name.size() > 2 && name.ends_with("[]");
}

// A class-typed member named "T[]" holds an array of T; any other holds a class instance of the same
// library kind (a system class, or one of a user library).
bool FitsClassType(const MemberType& type, const Object& object) {
    const bool system = type.binaryType == BinaryType::SystemClass;
    if (EndsWithArrayBrackets(type.className)) {
        const auto* array = std::get_if<ArrayObject>(&object.body);
        if (array == nullptr) {
            return false;
        }
        // The match goes by the element's name: a member "T[]" takes an array whose elements are
        // declared as class T, with either of the two class kinds. An array of primitives or
        // strings does not match.
        const BinaryType element = array->elementType.binaryType;
        return (element == BinaryType::SystemClass || element == BinaryType::Class) &&
               array->elementType.className + "[]" == type.className;
    }
    const auto* instance = std::get_if<ClassObject>(&object.body);
    // The class names are not compared, so a member may hold an instance of a derived class with
    // another name.
    return instance != nullptr && instance->layout->library.empty() == system;
}

}  // namespace

const char* PrimitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::DateTime:
            return "DateTime";
    }
    // Reached only by a number that is none of the enumerators.
    return "?";
}

// Sets only the fields this kind uses. The others must keep their defaults, because operator==
// compares them all.
MemberType MemberType::Primitive(PrimitiveType type) {
    MemberType member;
    member.binaryType = BinaryType::Primitive;
    member.primitive = type;
    return member;
}

MemberType MemberType::PrimitiveArray(PrimitiveType type) {
    MemberType member;
    member.binaryType = BinaryType::PrimitiveArray;
    member.primitive = type;
    return member;
}

MemberType MemberType::SystemClass(std::string name) {
    MemberType member;
    member.binaryType = BinaryType::SystemClass;
    member.className = std::move(name);
    return member;
}

MemberType MemberType::Class(std::string name, std::string library) {
    MemberType member;
    member.binaryType = BinaryType::Class;
    member.className = std::move(name);
    member.library = std::move(library);
    return member;
}

MemberType MemberType::Plain(BinaryType type) {
    MemberType member;
    member.binaryType = type;
    return member;
}

std::string Describe(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
            return std::string("Primitive ") + PrimitiveName(type.primitive);
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass " + type.className;
        case BinaryType::Class:
            return "Class " + type.className + " of " + type.library;
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return std::string("PrimitiveArray ") + PrimitiveName(type.primitive);
    }
    return "?";
}

// The numbers are the positions of the alternatives in Value, so a change to their order must be
// made here too. Null at 0 and ObjectRef at 7 hold no primitive and give nullopt.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value) {
    switch (value.index()) {
        case 1:
            return PrimitiveType::Boolean;
        case 2:
            return PrimitiveType::Int32;
        case 3:
            return PrimitiveType::Int64;
        case 4:
            return PrimitiveType::Single;
        case 5:
            return PrimitiveType::Double;
        case 6:
            return PrimitiveType::DateTime;
        default:
            return std::nullopt;
    }
}

// The returned index is that of the new last object. Growth may move the vector's contents, so
// pointers and references to objects must be fetched again after an Add; an ObjectRef stays good.
ObjectRef Graph::Add(Object object) {
    objects.push_back(std::move(object));
    return ObjectRef{static_cast<std::uint32_t>(objects.size() - 1)};
}

// The pointer holds only until the next Add.
const Object* Graph::Find(ObjectRef ref) const {
    return ref.index < objects.size() ? &objects[ref.index] : nullptr;
}

bool Fits(const MemberType& type, const Object& object) {
    const auto* array = std::get_if<ArrayObject>(&object.body);
    switch (type.binaryType) {
        case BinaryType::Primitive:
            // A primitive sits in the Value itself and is no object of the graph.
            return false;
        case BinaryType::String:
            return std::holds_alternative<StringObject>(object.body);
        case BinaryType::Object:
            return true;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return FitsClassType(type, object);
        case BinaryType::ObjectArray:
            return array != nullptr && array->elementType.binaryType == BinaryType::Object;
        case BinaryType::StringArray:
            return array != nullptr && array->elementType.binaryType == BinaryType::String;
        case BinaryType::PrimitiveArray:
            // Compares the whole element type, so an Int32 array does not fit where a Single array
            // is declared.
            return array != nullptr && array->elementType == MemberType::Primitive(type.primitive);
    }
    return false;
}

}  // namespace engine::nrbf
