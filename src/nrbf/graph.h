#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/date_time.h"

// An object graph in the shape MS-NRBF (the .NET Remoting Binary Format) stores: class instances with
// named, typed members, strings and arrays, linked by references. The writer and the reader turn it into
// bytes and back; ids and records are theirs, the graph links objects by their place in `objects`.
namespace engine::nrbf {

// The deepest nesting of objects the writer and the reader accept, counted along references too; the
// game's save is six deep.
inline constexpr int kMaxDepth = 32;

// The primitive types handled here, numbered as in the stream (PrimitiveTypeEnumeration).
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
    DateTime = 13,
};

// "Int32", "DateTime": the name .NET gives the type after "System.".
const char* PrimitiveName(PrimitiveType type);

// How a member is declared, numbered as in the stream (BinaryTypeEnumeration).
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The declared type of a member or of the elements of an array.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray only
    std::string className;                           // SystemClass and Class only
    std::string library;                             // Class only: the full assembly name

    static MemberType Primitive(PrimitiveType type);
    static MemberType PrimitiveArray(PrimitiveType type);
    static MemberType SystemClass(std::string name);
    static MemberType Class(std::string name, std::string library);
    // String, Object, ObjectArray or StringArray, which carry nothing more.
    static MemberType Plain(BinaryType type);

    bool operator==(const MemberType&) const = default;
};

// "Primitive Single", "SystemClass System.Collections.Generic.List`1[...]", for messages.
std::string Describe(const MemberType& type);

struct Null {
    bool operator==(const Null&) const = default;
};

// An object of the graph by its place in Graph::objects.
struct ObjectRef {
    std::uint32_t index = 0;
    bool operator==(const ObjectRef&) const = default;
};

using Value = std::variant<Null, bool, std::int32_t, std::int64_t, float, double, DateTime, ObjectRef>;

// The primitive type a value holds, if it holds one.
std::optional<PrimitiveType> PrimitiveTypeOf(const Value& value);

// The member list of a class, shared by all its instances.
struct ClassLayout {
    std::string name;     // full type name
    std::string library;  // full assembly name; empty for the system library (mscorlib)
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;

    bool operator==(const ClassLayout&) const = default;
};

struct ClassObject {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> values;  // one per member, in layout order
    // Structs and enums: written inline wherever they are used, as .NET writes value types.
    bool isValueType = false;
};

struct StringObject {
    std::string value;
};

struct ArrayObject {
    MemberType elementType;
    std::vector<Value> elements;
};

struct Object {
    std::variant<ClassObject, StringObject, ArrayObject> body;
    std::size_t offset = 0;  // where the reader found the object's record
};

struct Graph {
    std::vector<Object> objects;
    std::optional<ObjectRef> root;  // none: the graph of a null object

    ObjectRef Add(Object object);
    // The object at `ref`, or nullptr when there is none.
    const Object* Find(ObjectRef ref) const;
};

// Whether an object may be the value of a member declared with this type.
bool Fits(const MemberType& type, const Object& object);

}  // namespace engine::nrbf
