/*
 * Decodes a stream of .NET binary records into a Graph, or into an Error with a byte offset and a
 * reason. The work runs in stages: header, records, end of input, references, root and shape, and
 * the first failure stops the rest. Records nest, so ReadValue and ReadObject call each other by
 * way of the class and array readers, passing the depth along. An object enters the graph before
 * its values are read, and references wait in a list until the records are done, because their
 * target may come later. Counts from the stream are checked before storage is sized by them.
 */
#include "nrbf/reader.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "nrbf/wire.h"

namespace engine::nrbf {

namespace {

using wire::RecordType;

std::string Bytes(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// The lead byte gives the number of bytes that follow, and the code point is rebuilt from their
// low bits. E2 82 AC has two followers: 0x2 becomes 0x82 and then 0x20AC, which is accepted.
bool IsValidUtf8(std::span<const std::uint8_t> text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint8_t lead = text[i];
        std::size_t extra = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // What is left counts the lead byte too, so with two followers at least three bytes must
        // remain.
        if (text.size() - i <= extra) {
            return false;
        }
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((text[i + k] & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (text[i + k] & 0x3F);
        }
        // Indexed by the number of followers: the smallest code point that needs that many. It
        // turns away overlong forms, such as C0 80 for 0. The surrogates and anything above
        // 0x10FFFF are refused as well.
        constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

// CheckPrimitiveLength divides by this, so the result must not be zero, which the last return also
// keeps to.
std::size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::Double:
        case PrimitiveType::DateTime:
            return 8;
    }
    return 1;
}

// Words for error messages, made to stand before "where ... is declared".
std::string KindOf(const Object& object) {
    if (const auto* instance = std::get_if<ClassObject>(&object.body)) {
        return "an instance of " + instance->layout->name;
    }
    return std::holds_alternative<StringObject>(object.body) ? "a string" : "an array";
}

// A string has no values, so it gives nullptr and CheckShape treats it as an object without
// children.
const std::vector<Value>* ValuesOf(const Object& object) {
    if (const auto* instance = std::get_if<ClassObject>(&object.body)) {
        return &instance->values;
    }
    if (const auto* array = std::get_if<ArrayObject>(&object.body)) {
        return &array->elements;
    }
    return nullptr;
}

// The object must be a class instance or an array, for std::get throws on a string. The owners in
// pending_ meet this, since only those two kinds read values.
std::vector<Value>& MutableValuesOf(Object& object) {
    if (auto* instance = std::get_if<ClassObject>(&object.body)) {
        return instance->values;
    }
    return std::get<ArrayObject>(object.body).elements;
}

// The declared type of the value at `index` of an object.
const MemberType& DeclaredType(const Object& object, std::size_t index) {
    if (const auto* instance = std::get_if<ClassObject>(&object.body)) {
        return instance->layout->memberTypes[index];
    }
    // The elements of an array share one type, so the index matters for class instances only.
    return std::get<ArrayObject>(object.body).elementType;
}

// These are the record types ReadObject can take. Its switch treats whatever it does not name as a
// BinaryArray, so callers must ask here first.
bool IsObjectRecord(std::uint8_t type) {
    switch (static_cast<RecordType>(type)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::BinaryObjectString:
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            return true;
        default:
            return false;
    }
}

// Good for one Run, which moves the graph out. The methods that read take the next bytes at pos_,
// which Take alone advances, and return false once Fail has recorded why; callers just pass the
// false on.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // The order matters: references can be filled in only when the records are all read, and
    // CheckShape can follow them only when they are filled in. A stage gives false only after Fail
    // has set error_, so there is an error to return.
    Result<Graph> Run() {
        std::int32_t rootId = 0;
        if (ReadHeader(rootId) && ReadRecords() && CheckEnd() && ResolveReferences() && FindRoot(rootId) &&
            CheckShape()) {
            return std::move(graph_);
        }
        return *error_;
    }

  private:
    // Where a value waits for the object a MemberReference names.
    struct Pending {
        // The owner is kept by index, not by pointer, because graph_.objects moves its contents as
        // it grows.
        std::uint32_t object;
        std::uint32_t index;
        // The number the stream uses, which objectsById_ turns into a place in the graph.
        std::int32_t id;
        // Where the reference record starts, so that an error found later can still point at it.
        std::size_t offset;
    };

    // Keeps the first error and ignores later ones. It returns false so that a caller can fail in
    // one return statement.
    bool Fail(std::size_t offset, std::string reason) {
        if (!error_) {
            error_ = Error{offset, std::move(reason)};
        }
        return false;
    }

    std::size_t Remaining() const { return bytes_.size() - pos_; }

    // Hands out a view into the input without copying, and leaves pos_ where it was when there is
    // too little left. `what` completes the error message.
    bool Take(std::size_t count, const char* what, std::span<const std::uint8_t>& out) {
        // Compared with what is left, since pos_ + count could overflow for a huge count.
        if (count > Remaining()) {
            return Fail(pos_, std::string("the stream ends inside ") + what);
        }
        out = bytes_.subspan(pos_, count);
        pos_ += count;
        return true;
    }

    bool ReadByte(const char* what, std::uint8_t& out) {
        std::span<const std::uint8_t> bytes;
        if (!Take(1, what, bytes)) {
            return false;
        }
        out = bytes[0];
        return true;
    }

    // Little-endian, the lowest byte first: 2C 01 00 00 gives 0x2C + (0x01 << 8), which is 300.
    // The size may be at most 8, the width of the result.
    bool ReadUInt(std::size_t size, const char* what, std::uint64_t& out) {
        std::span<const std::uint8_t> bytes;
        if (!Take(size, what, bytes)) {
            return false;
        }
        out = 0;
        for (std::size_t i = 0; i < size; ++i) {
            out |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
        }
        return true;
    }

    bool ReadInt32(const char* what, std::int32_t& out) {
        std::uint64_t raw = 0;
        if (!ReadUInt(4, what, raw)) {
            return false;
        }
        // Cut to 32 bits before the sign is applied, so FF FF FF FF gives -1 and not 4294967295.
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
        return true;
    }

    // A count or length: not negative, and each item needs `bytesEach` of what is left.
    bool ReadCount(const char* what, std::size_t bytesEach, std::int32_t& out) {
        // Kept so that an error points at the count itself and not at the byte after it.
        const std::size_t start = pos_;
        if (!ReadInt32(what, out)) {
            return false;
        }
        if (out < 0) {
            return Fail(start, std::string("a negative ") + what + " of " + std::to_string(out));
        }
        // Divides what is left where a multiplication could overflow. With three bytes for each
        // item and ten left, a count of 3 passes and 4 fails. The negative case must be ruled out
        // first, as the cast would make it huge.
        if (static_cast<std::size_t>(out) > Remaining() / bytesEach) {
            return Fail(start, std::string("a ") + what + " of " + std::to_string(out) + " with only " +
                                   Bytes(Remaining()) + " left");
        }
        return true;
    }

    // The length comes before the text, seven bits to a byte with the lowest group first; a set
    // high bit means that another byte follows. AC 02 gives 0x2C + (2 << 7), which is 300. The
    // length counts bytes, not characters.
    bool ReadString(const char* what, std::string& out) {
        const std::size_t start = pos_;
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            std::uint8_t byte = 0;
            if (!ReadByte(what, byte)) {
                return false;
            }
            // Four groups have filled 28 bits, so the fifth byte may add three more. A value above
            // 7 would either pass 31 bits or ask for a sixth byte.
            if (group == 4) {
                if (byte > 0x07) {
                    return Fail(pos_ - 1, std::string("the length of ") + what + " has more than 31 bits");
                }
                length |= static_cast<std::uint32_t>(byte) << 28;
                break;
            }
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        std::span<const std::uint8_t> text;
        if (length > Remaining()) {
            return Fail(start, std::string(what) + " of " + Bytes(length) + " with only " +
                                   Bytes(Remaining()) + " left");
        }
        // Cannot fail, since the length was just compared with what is left.
        Take(length, what, text);
        if (!IsValidUtf8(text)) {
            return Fail(start, std::string(what) + " that is not valid UTF-8");
        }
        out.assign(text.begin(), text.end());
        return true;
    }

    // Accepts the codes that PrimitiveType has, so the cast gives a real enumerator. Other codes
    // from 2 to 18 are reported as unsupported, and those outside that range as unknown.
    bool ReadPrimitiveType(PrimitiveType& out) {
        std::uint8_t code = 0;
        if (!ReadByte("a primitive type", code)) {
            return false;
        }
        switch (code) {
            case 1:
            case 6:
            case 8:
            case 9:
            case 11:
            case 13:
                out = static_cast<PrimitiveType>(code);
                return true;
            default:
                return Fail(pos_ - 1, (code >= 2 && code <= 18 ? "unsupported primitive type "
                                                               : "unknown primitive type ") +
                                          std::to_string(code));
        }
    }

    // Reads the bytes of the type as one unsigned number and then reinterprets them. The type must
    // be one that ReadPrimitiveType accepted or a layout holds.
    bool ReadPrimitive(PrimitiveType type, Value& out) {
        const std::size_t start = pos_;
        std::uint64_t raw = 0;
        if (!ReadUInt(PrimitiveSize(type), "a primitive value", raw)) {
            return false;
        }
        switch (type) {
            case PrimitiveType::Boolean:
                // Only 0 and 1 are taken; another byte is an error and is not read as true.
                if (raw > 1) {
                    return Fail(start, "a Boolean of " + std::to_string(raw));
                }
                out = raw == 1;
                return true;
            case PrimitiveType::Int32:
                out = static_cast<std::int32_t>(static_cast<std::uint32_t>(raw));
                return true;
            case PrimitiveType::Int64:
                out = static_cast<std::int64_t>(raw);
                return true;
            case PrimitiveType::Single:
                // Copies the bit pattern, so NaN and the infinities come through as they were
                // stored.
                out = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
                return true;
            case PrimitiveType::Double:
                out = std::bit_cast<double>(raw);
                return true;
            case PrimitiveType::DateTime:
                return ReadDate(start, raw, out);
        }
        return false;
    }

    bool ReadDate(std::size_t start, std::uint64_t raw, Value& out) {
        // One 64-bit number carries both parts of a date: the mask takes the ticks and the shift
        // takes the kind. The ticks are checked before a DateTime is made from them.
        const auto ticks = static_cast<std::int64_t>(raw & wire::kDateTicksMask);
        if (ticks > DateTime::kMaxTicks) {
            return Fail(start, "a date after the year 9999");
        }
        // Kind 3 is .NET's local time in the repeated hour when clocks go back: still a local time.
        const auto kind = static_cast<std::uint8_t>(raw >> wire::kDateKindShift);
        // Kinds 0 and 1 are cast as they are, while 2 and 3 both become Local.
        out = DateTime(ticks, kind >= 2 ? DateTimeKind::Local : static_cast<DateTimeKind>(kind));
        return true;
    }

    // The header is a type byte and four Int32 values: root id, header id, major and minor
    // version. The root id is only handed back here, because no object has been read yet; FindRoot
    // looks it up later.
    bool ReadHeader(std::int32_t& rootId) {
        std::uint8_t type = 0;
        if (!ReadByte("the header", type)) {
            return false;
        }
        if (type != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail(0, "not an NRBF stream: it starts with record type " + std::to_string(type) +
                               " where the header belongs");
        }
        // Read to step over it; nothing depends on its value.
        std::int32_t headerId = 0;
        std::int32_t major = 0;
        std::int32_t minor = 0;
        if (!ReadInt32("the header", rootId) || !ReadInt32("the header", headerId) ||
            !ReadInt32("the header", major) || !ReadInt32("the header", minor)) {
            return false;
        }
        if (major != wire::kMajorVersion || minor != wire::kMinorVersion) {
            // The major version starts at byte 9, after the type byte and two Int32 values.
            return Fail(9, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                               ", where only 1.0 exists");
        }
        return true;
    }

    // Reads the records at the top level until MessageEnd. A record nested in another one is taken
    // by ReadValue and does not come through this loop. Reaching the end of the input without
    // MessageEnd is an error.
    bool ReadRecords() {
        while (true) {
            const std::size_t start = pos_;
            std::uint8_t type = 0;
            if (Remaining() == 0) {
                return Fail(pos_, "the stream ends before MessageEnd");
            }
            // Cannot fail, as at least one byte is left.
            ReadByte("a record", type);
            if (type == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
                return true;
            }
            if (type == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                if (!ReadLibrary(start)) {
                    return false;
                }
                continue;
            }
            if (!IsObjectRecord(type)) {
                return FailRecordType(start, type, "between objects");
            }
            std::uint32_t index = 0;
            // Depth 1 and not nested: a top-level object is found through its id, so the index it
            // gets is not used here.
            if (!ReadObject(type, start, 1, false, index)) {
                return false;
            }
        }
    }

    // Tells two errors apart: a record type the format has, but not in this place, and a number it
    // does not have, such as 18.
    bool FailRecordType(std::size_t start, std::uint8_t type, const char* where) {
        if (type <= 17 || type == 21 || type == 22) {
            return Fail(start, "record type " + std::to_string(type) + " cannot stand " + where);
        }
        return Fail(start, "unknown record type " + std::to_string(type));
    }

    // The type byte has been read already, and `start` is its offset. Library records are taken
    // both between objects and ahead of a member value.
    bool ReadLibrary(std::size_t start) {
        std::int32_t id = 0;
        std::string name;
        if (!ReadInt32("a library record", id) || !ReadString("a library name", name)) {
            return false;
        }
        if (id <= 0) {
            return Fail(start, "library id " + std::to_string(id) + " is not positive");
        }
        if (name.empty()) {
            return Fail(start, "a library without a name");
        }
        // The name given first stays, since emplace does not overwrite; a second declaration of
        // the id ends the reading.
        if (!libraries_.emplace(id, std::move(name)).second) {
            return Fail(start, "library id " + std::to_string(id) + " is declared twice");
        }
        return true;
    }

    // Libraries are looked up while the records are read, so unlike an object a library must be
    // declared before the record that names it.
    bool Library(std::size_t offset, std::int32_t id, std::string& out) {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) {
            return Fail(offset, "library id " + std::to_string(id) + " is not declared before its use");
        }
        out = found->second;
        return true;
    }

    // Ties the stream's id to the object's place in the graph. A negative id is accepted, but
    // neither ReadReference nor FindRoot takes one, so such an object can be reached only from
    // where it stands inline.
    bool Register(std::int32_t id, std::uint32_t index, std::size_t offset) {
        if (id == 0) {
            return Fail(offset, "object id 0");
        }
        const auto [found, added] = objectsById_.emplace(id, index);
        if (!added) {
            // On a duplicate, emplace gives back the entry already there, which leads to the
            // offset of the first object with this id.
            return Fail(offset, "object id " + std::to_string(id) + " is used again (first at byte offset " +
                                    std::to_string(graph_.objects[found->second].offset) + ")");
        }
        return true;
    }

    // Keeps one total for the whole graph. Comparing with the room left cannot wrap, because
    // values_ grows only after this check and so stays within kMaxValues.
    bool CountValues(std::size_t count, std::size_t offset) {
        if (count > kMaxValues - values_) {
            return Fail(offset, "more than " + std::to_string(kMaxValues) + " values in one graph");
        }
        values_ += count;
        return true;
    }

    // Reads one object whose type byte is already taken, and sets `index` to its place in the
    // graph.
    bool ReadObject(std::uint8_t type, std::size_t start, int depth, bool nested, std::uint32_t& index) {
        // Bounds the recursion from here through ReadClass or an array and ReadValue back to here.
        // It counts records written inside one another; paths that run along references are
        // measured in CheckShape.
        if (depth > kMaxDepth) {
            return Fail(start, "records nest deeper than " + std::to_string(kMaxDepth));
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::BinaryObjectString:
                return ReadStringObject(start, index);
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithId:
                return ReadClass(static_cast<RecordType>(type), start, depth, nested, index);
            // Takes no depth, since primitive elements cannot open further objects.
            case RecordType::ArraySinglePrimitive:
                return ReadPrimitiveArray(start, index);
            case RecordType::ArraySingleObject:
                return ReadRecordArray(start, MemberType::Plain(BinaryType::Object), depth, index);
            case RecordType::ArraySingleString:
                return ReadRecordArray(start, MemberType::Plain(BinaryType::String), depth, index);
            // BinaryArray is the one type left, because both callers ask IsObjectRecord first.
            default:
                return ReadBinaryArray(start, depth, index);
        }
    }

    bool ReadStringObject(std::size_t start, std::uint32_t& index) {
        std::int32_t id = 0;
        std::string text;
        if (!ReadInt32("a string record", id) || !ReadString("a string", text)) {
            return false;
        }
        index = graph_.Add(Object{StringObject{std::move(text)}, start}).index;
        return Register(id, index, start);
    }

    // A class record either brings its own member list or, as ClassWithId, names an earlier object
    // whose list it shares. After that both read their values the same way, one for each member in
    // layout order.
    bool ReadClass(RecordType type, std::size_t start, int depth, bool nested, std::uint32_t& index) {
        std::int32_t id = 0;
        std::shared_ptr<const ClassLayout> layout;
        if (type == RecordType::ClassWithId) {
            std::int32_t metadataId = 0;
            if (!ReadInt32("a class record", id) || !ReadInt32("a class record", metadataId)) {
                return false;
            }
            // The metadata id is an object id, and it must belong to a record that brought its own
            // member list.
            const auto found = layoutsById_.find(metadataId);
            if (found == layoutsById_.end()) {
                return Fail(start, "a class record reuses the metadata of object " +
                                       std::to_string(metadataId) + ", which no earlier class record has");
            }
            layout = found->second;
        } else if (!ReadClassMetadata(type == RecordType::SystemClassWithMembersAndTypes, start, id,
                                      layout)) {
            return false;
        }
        // An instance that stands where a value belongs is marked as a value type; one at the top
        // level is not. The object is added before its members, so it has a lower index than the
        // objects nested in it.
        index = graph_.Add(Object{ClassObject{layout, {}, nested}, start}).index;
        if (!Register(id, index, start)) {
            return false;
        }
        // The id of a ClassWithId record is not entered, so it cannot serve as metadata for later
        // records. The entry is made before the values are read, so a nested instance of the same
        // class can already share the layout.
        if (type != RecordType::ClassWithId) {
            layoutsById_.emplace(id, layout);
        }
        const std::size_t count = layout->memberTypes.size();
        // A value takes at least one byte, be it a Boolean or the type byte of a record, so more
        // members than bytes cannot be right. It matters most for ClassWithId, which brings a
        // count with no names or types of its own.
        if (count > Remaining()) {
            return Fail(start,
                        std::to_string(count) + " member values with only " + Bytes(Remaining()) + " left");
        }
        if (!CountValues(count, start)) {
            return false;
        }
        std::get<ClassObject>(graph_.objects[index].body).values.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Value value;
            // `i` goes along as the slot, so a reference read here is later written to the same
            // position in `values`.
            if (!ReadValue(layout->memberTypes[i], index, i, depth, value)) {
                return false;
            }
            // The object is looked up again for each value, because reading a nested one may add
            // to graph_.objects and move its contents. A reference kept across ReadValue could
            // dangle.
            std::get<ClassObject>(graph_.objects[index].body).values.push_back(value);
        }
        return true;
    }

    // Reads the id, class name, member count, member names, their types and, for a class outside
    // the system library, its library id, in the order the stream has them.
    bool ReadClassMetadata(bool system, std::size_t start, std::int32_t& id,
                           std::shared_ptr<const ClassLayout>& out) {
        auto layout = std::make_shared<ClassLayout>();
        std::int32_t count = 0;
        // Each member takes a name, a type and a value: three bytes at least.
        if (!ReadInt32("a class record", id) || !ReadString("a class name", layout->name) ||
            !ReadCount("member count", 3, count)) {
            return false;
        }
        if (layout->name.empty()) {
            return Fail(start, "a class without a name");
        }
        // ReadCount has already bounded the count by the bytes left, so this cannot be sized far
        // beyond the input.
        layout->memberNames.resize(static_cast<std::size_t>(count));
        std::unordered_set<std::string_view> names;
        for (auto& name : layout->memberNames) {
            if (!ReadString("a member name", name)) {
                return false;
            }
        }
        // A pass of its own after the names are read, so the views in the set point at strings
        // that no longer change.
        for (const auto& name : layout->memberNames) {
            if (!names.insert(name).second) {
                return Fail(start, "class " + layout->name + " has two members named \"" + name + "\"");
            }
        }
        if (!ReadMemberTypes(static_cast<std::size_t>(count), layout->memberTypes)) {
            return false;
        }
        // The record of a system class carries no library id; its layout keeps the empty library
        // that marks it as one.
        if (!system) {
            const std::size_t at = pos_;
            std::int32_t libraryId = 0;
            if (!ReadInt32("a class record", libraryId) || !Library(at, libraryId, layout->library)) {
                return false;
            }
        }
        out = std::move(layout);
        return true;
    }

    // Two passes, because the stream puts the codes of all members first and the details after
    // them. For a primitive, a string and a class it has the codes 0, 1 and 4, then the
    // primitive's code, nothing for the string, and the class name with its library id.
    bool ReadMemberTypes(std::size_t count, std::vector<MemberType>& types) {
        types.resize(count);
        for (auto& type : types) {
            if (!ReadBinaryType(type)) {
                return false;
            }
        }
        for (auto& type : types) {
            if (!ReadAdditionalInfo(type)) {
                return false;
            }
        }
        return true;
    }

    bool ReadBinaryType(MemberType& type) {
        std::uint8_t code = 0;
        if (!ReadByte("member types", code)) {
            return false;
        }
        // The codes run from 0 to 7 without a gap, so one comparison is enough before the cast.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail(pos_ - 1, "unknown member type " + std::to_string(code));
        }
        type.binaryType = static_cast<BinaryType>(code);
        return true;
    }

    // What follows depends on the kind: a primitive code, a class name, or a class name and a
    // library id. The other kinds have nothing, and reading a byte for them would shift the rest
    // of the stream.
    bool ReadAdditionalInfo(MemberType& type) {
        const std::size_t start = pos_;
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return ReadPrimitiveType(type.primitive);
            case BinaryType::SystemClass:
            case BinaryType::Class: {
                if (!ReadString("a type name", type.className)) {
                    return false;
                }
                if (type.className.empty()) {
                    return Fail(start, "a member type without a name");
                }
                if (type.binaryType == BinaryType::SystemClass) {
                    return true;
                }
                // Marks the library id, so that an undeclared library is reported there and not at
                // the class name.
                const std::size_t at = pos_;
                std::int32_t libraryId = 0;
                return ReadInt32("a member type", libraryId) && Library(at, libraryId, type.library);
            }
            default:
                return true;
        }
    }

    // One member value or array element of the declared type. Null runs are for arrays: `nullRun` gets
    // their length when `inArray`.
    bool ReadValue(const MemberType& declared, std::uint32_t owner, std::size_t slot, int depth, Value& out,
                   bool inArray = false, std::int32_t* nullRun = nullptr) {
        // A declared primitive stands bare, with no type byte before it, so it must be handled
        // before one is read.
        if (declared.binaryType == BinaryType::Primitive) {
            return ReadPrimitive(declared.primitive, out);
        }
        std::size_t start = pos_;
        std::uint8_t type = 0;
        // Library records may stand between the declaration and its value. They are stored and
        // passed over, and `start` moves on to the record that is the value.
        while (true) {
            start = pos_;
            if (!ReadByte("a member value", type)) {
                return false;
            }
            if (type != static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
                break;
            }
            if (!ReadLibrary(start)) {
                return false;
            }
        }
        switch (static_cast<RecordType>(type)) {
            case RecordType::ObjectNull:
                out = Null{};
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                // `out` is left as it was; ReadElements knows a run by its count being above zero.
                // `nullRun` must point somewhere when `inArray` is set.
                return inArray ? ReadNullRun(static_cast<RecordType>(type), start, *nullRun)
                               : Fail(start, "a run of nulls outside an array");
            case RecordType::MemberReference:
                return ReadReference(start, owner, slot, out);
            case RecordType::MemberPrimitiveTyped: {
                // A value that brings its own type is needed only where the declaration leaves it
                // open, as Object does.
                if (declared.binaryType != BinaryType::Object) {
                    return Fail(start, "a typed primitive where " + Describe(declared) + " is declared");
                }
                PrimitiveType primitive = PrimitiveType::Int32;
                return ReadPrimitiveType(primitive) && ReadPrimitive(primitive, out);
            }
            default:
                break;
        }
        if (!IsObjectRecord(type)) {
            return FailRecordType(start, type, "as a member value");
        }
        std::uint32_t index = 0;
        // One level deeper, and nested, which is what marks a class instance as a value type.
        if (!ReadObject(type, start, depth + 1, true, index)) {
            return false;
        }
        // An inline object can be checked at once. A reference has to wait for ResolveReferences,
        // which makes the same test.
        if (!Fits(declared, graph_.objects[index])) {
            return Fail(start,
                        KindOf(graph_.objects[index]) + " where " + Describe(declared) + " is declared");
        }
        out = ObjectRef{index};
        return true;
    }

    // One form keeps the count in a byte and the other in an Int32. A count of 0 must be refused,
    // because ReadElements takes 0 to mean that a single value was read and would add an element.
    bool ReadNullRun(RecordType type, std::size_t start, std::int32_t& count) {
        if (type == RecordType::ObjectNullMultiple256) {
            std::uint8_t small = 0;
            if (!ReadByte("a run of nulls", small)) {
                return false;
            }
            count = small;
        } else if (!ReadInt32("a run of nulls", count)) {
            return false;
        }
        return count >= 1 || Fail(start, "a run of " + std::to_string(count) + " nulls");
    }

    bool ReadReference(std::size_t start, std::uint32_t owner, std::size_t slot, Value& out) {
        std::int32_t id = 0;
        if (!ReadInt32("a reference", id)) {
            return false;
        }
        if (id <= 0) {
            // Ids from 1 up can be referred to, so this fails at once without waiting for the
            // lookup.
            return Fail(start, "a reference to id " + std::to_string(id) + ", which no object may have");
        }
        pending_.push_back(Pending{owner, static_cast<std::uint32_t>(slot), id, start});
        out = Null{};  // until the object is known
        return true;
    }

    // The length stands before the element type but can be checked only after it, because the
    // number of bytes needed depends on the type.
    bool ReadPrimitiveArray(std::size_t start, std::uint32_t& index) {
        std::int32_t id = 0;
        std::int32_t length = 0;
        PrimitiveType type = PrimitiveType::Int32;
        if (!ReadInt32("an array record", id)) {
            return false;
        }
        const std::size_t lengthAt = pos_;
        if (!ReadInt32("an array record", length) || !ReadPrimitiveType(type)) {
            return false;
        }
        // The depth of 0 is not used, since ReadValue returns for a primitive before it looks at
        // the depth.
        return CheckPrimitiveLength(lengthAt, length, type) &&
               StartArray(id, start, MemberType::Primitive(type), length, index) &&
               ReadElements(index, MemberType::Primitive(type), length, 0);
    }

    bool CheckPrimitiveLength(std::size_t at, std::int32_t length, PrimitiveType type) {
        if (length < 0) {
            return Fail(at, "a negative array length of " + std::to_string(length));
        }
        // Primitive elements have a fixed size and no null runs, so the bytes left give a firm
        // limit. With 20 bytes left, 20 / 8 allows two Doubles and a length of 3 fails.
        if (static_cast<std::size_t>(length) > Remaining() / PrimitiveSize(type)) {
            return Fail(at, "an array of " + std::to_string(length) + " values with only " +
                                Bytes(Remaining()) + " left");
        }
        return true;
    }

    // The record type already settles the element type, so the stream gives just an id and a
    // length before the elements.
    bool ReadRecordArray(std::size_t start, const MemberType& elementType, int depth, std::uint32_t& index) {
        std::int32_t id = 0;
        std::int32_t length = 0;
        if (!ReadInt32("an array record", id) || !ReadArrayLength(length)) {
            return false;
        }
        return StartArray(id, start, elementType, length, index) &&
               ReadElements(index, elementType, length, depth);
    }

    // Elements that are records may be packed into null runs, so a length is bounded by kMaxValues, not
    // by the bytes left.
    bool ReadArrayLength(std::int32_t& length) {
        const std::size_t at = pos_;
        if (!ReadInt32("an array length", length)) {
            return false;
        }
        // Only the sign is checked here; the upper limit is applied when StartArray counts the
        // values.
        return length >= 0 || Fail(at, "a negative array length of " + std::to_string(length));
    }

    // The general array record, which spells out its shape, rank and element type. One dimension
    // starting from index 0 is accepted, so there is a single length and no lower bound to read.
    bool ReadBinaryArray(std::size_t start, int depth, std::uint32_t& index) {
        std::int32_t id = 0;
        std::uint8_t shape = 0;
        std::int32_t rank = 0;
        std::int32_t length = 0;
        if (!ReadInt32("an array record", id) || !ReadByte("an array record", shape)) {
            return false;
        }
        if (shape != wire::kSingleArray) {
            return Fail(pos_ - 1, "array shape " + std::to_string(shape) +
                                      ": only one-dimensional arrays from index 0 are supported");
        }
        const std::size_t rankAt = pos_;
        if (!ReadInt32("an array record", rank)) {
            return false;
        }
        if (rank != 1) {
            return Fail(rankAt, "an array of rank " + std::to_string(rank) + " where the shape says 1");
        }
        const std::size_t lengthAt = pos_;
        MemberType elementType;
        if (!ReadArrayLength(length) || !ReadBinaryType(elementType) || !ReadAdditionalInfo(elementType)) {
            return false;
        }
        // A primitive element type allows the tighter check by bytes; record elements rely on the
        // limit in CountValues.
        if (elementType.binaryType == BinaryType::Primitive &&
            !CheckPrimitiveLength(lengthAt, length, elementType.primitive)) {
            return false;
        }
        return StartArray(id, start, elementType, length, index) &&
               ReadElements(index, elementType, length, depth);
    }

    // Adds the array while it is still empty, so that its index is known to the references among
    // its elements. The whole length is counted at once, null runs included.
    bool StartArray(std::int32_t id, std::size_t start, const MemberType& elementType, std::int32_t length,
                    std::uint32_t& index) {
        index = graph_.Add(Object{ArrayObject{elementType, {}}, start}).index;
        if (!Register(id, index, start) || !CountValues(static_cast<std::size_t>(length), start)) {
            return false;
        }
        // Reserves no more slots than there are bytes left. A few bytes can announce a long run of
        // nulls, and the vector then grows when the run is really read.
        std::get<ArrayObject>(graph_.objects[index].body)
            .elements.reserve(std::min(static_cast<std::size_t>(length), Remaining()));
        return true;
    }

    bool ReadElements(std::uint32_t index, const MemberType& elementType, std::int32_t length, int depth) {
        // The loop has no step of its own, because a run moves `i` by its length. With five
        // elements stored as a value, a run of three nulls and a value, `i` goes 0, 1, 4, 5. It
        // thus stays the position in `elements` that a pending reference is filled in at.
        for (std::int32_t i = 0; i < length;) {
            const std::size_t start = pos_;
            Value value;
            std::int32_t nulls = 0;
            if (!ReadValue(elementType, index, static_cast<std::size_t>(i), depth, value, true, &nulls)) {
                return false;
            }
            // Fetched after ReadValue, since a nested object may have moved the contents of
            // graph_.objects.
            auto& elements = std::get<ArrayObject>(graph_.objects[index].body).elements;
            // Checked before the insert, so a run cannot make the array longer than its declared
            // length. A single value leaves `nulls` at 0 and passes.
            if (nulls > length - i) {
                return Fail(start, "a run of " + std::to_string(nulls) + " nulls where " +
                                       std::to_string(length - i) + " elements are left");
            }
            if (nulls > 0) {
                elements.insert(elements.end(), static_cast<std::size_t>(nulls), Null{});
                i += nulls;
            } else {
                elements.push_back(value);
                ++i;
            }
        }
        return true;
    }

    bool CheckEnd() {
        // MessageEnd must be the last byte; whatever follows it is an error.
        if (pos_ != bytes_.size()) {
            return Fail(pos_, Bytes(Remaining()) + " after MessageEnd");
        }
        return true;
    }

    // Puts the real objects in the place of the Null that ReadReference left. With the records all
    // read, a reference may name an object that came before or after it.
    bool ResolveReferences() {
        for (const Pending& pending : pending_) {
            const auto found = objectsById_.find(pending.id);
            if (found == objectsById_.end()) {
                return Fail(pending.offset,
                            "a reference to object " + std::to_string(pending.id) + ", which never appears");
            }
            // No object is added from here on, so references into graph_.objects hold.
            Object& owner = graph_.objects[pending.object];
            const MemberType& declared = DeclaredType(owner, pending.index);
            const Object& target = graph_.objects[found->second];
            // The same rule as for an inline object, applied now that the target is known.
            if (!Fits(declared, target)) {
                return Fail(pending.offset, "a reference to " + KindOf(target) + " where " +
                                                Describe(declared) + " is declared");
            }
            MutableValuesOf(owner)[pending.index] = ObjectRef{found->second};
        }
        return true;
    }

    bool FindRoot(std::int32_t rootId) {
        if (rootId == 0) {
            return true;  // the graph of a null object
        }
        const auto found = objectsById_.find(rootId);
        if (rootId < 0 || found == objectsById_.end()) {
            // Byte 1 is where the root id stands, right after the header's type byte.
            return Fail(1, "the root object " + std::to_string(rootId) + " never appears");
        }
        graph_.root = ObjectRef{found->second};
        return true;
    }

    // Walks every object depth-first without recursion, rejecting cycles and paths longer than kMaxDepth
    // objects. An object's height is the most objects on a path starting at it.
    bool CheckShape() {
        // An object on the path is still being walked, so meeting it again means a cycle. A done
        // one has its height settled.
        enum : std::uint8_t { kUnseen, kOnPath, kDone };
        struct Step {
            std::uint32_t object;
            // The next value to look at, so the walk resumes there when it comes back from a
            // child.
            std::size_t next = 0;
            int tallestChild = 0;
        };
        std::vector<std::uint8_t> state(graph_.objects.size(), kUnseen);
        std::vector<int> height(graph_.objects.size(), 0);
        std::vector<Step> path;
        // Every object is tried as a start, not just the root, because some may not be reachable
        // from it.
        for (std::uint32_t start = 0; start < graph_.objects.size(); ++start) {
            if (state[start] != kUnseen) {
                continue;
            }
            path.push_back(Step{start});
            state[start] = kOnPath;
            while (!path.empty()) {
                // Push and pop on `path` can end this reference, so it is not used after either;
                // the object's index is copied before the pop.
                Step& step = path.back();
                const std::vector<Value>* values = ValuesOf(graph_.objects[step.object]);
                std::optional<std::uint32_t> child;
                // Runs on to the next reference and leaves `next` just past it. When the values
                // run out, `child` stays empty.
                while (values != nullptr && step.next < values->size() && !child) {
                    if (const auto* ref = std::get_if<ObjectRef>(&(*values)[step.next])) {
                        child = ref->index;
                    }
                    ++step.next;
                }
                if (!child) {
                    const std::uint32_t done = step.object;
                    // An object without children has height 1, so in a chain of three the last has
                    // 1, the middle 2 and the first 3.
                    height[done] = step.tallestChild + 1;
                    // The path length alone would not catch this, because a done child adds its
                    // height without being on the path. Fifteen objects above a done chain of 20
                    // make 35, though the path holds only 15.
                    if (height[done] > kMaxDepth) {
                        return Fail(
                            graph_.objects[done].offset,
                            "objects nest deeper than " + std::to_string(kMaxDepth) + " below this one");
                    }
                    state[done] = kDone;
                    path.pop_back();
                    // The parent learns the child's height here; an object that began the walk has
                    // no parent.
                    if (!path.empty()) {
                        path.back().tallestChild = std::max(path.back().tallestChild, height[done]);
                    }
                } else if (state[*child] == kOnPath) {
                    return Fail(graph_.objects[*child].offset, "a reference cycle runs through this object");
                } else if (state[*child] == kDone) {
                    // A shared object is not walked again. Its known height is used, so the values
                    // of each object are scanned once, however many references lead to it.
                    step.tallestChild = std::max(step.tallestChild, height[*child]);
                } else if (path.size() >= static_cast<std::size_t>(kMaxDepth)) {
                    // The path already holds kMaxDepth objects and the child would be one more, so
                    // this stops without walking further down.
                    return Fail(graph_.objects[*child].offset,
                                "objects nest deeper than " + std::to_string(kMaxDepth) + " here");
                } else {
                    state[*child] = kOnPath;
                    path.push_back(Step{*child});
                }
            }
        }
        return true;
    }

    // A view of the caller's bytes, which must stay in place while Run works.
    std::span<const std::uint8_t> bytes_;
    // The next byte not yet read; it does not pass the end of bytes_.
    std::size_t pos_ = 0;
    Graph graph_;
    // From the stream's object ids to places in graph_.objects.
    std::unordered_map<std::int32_t, std::uint32_t> objectsById_;
    // The layouts by the id of the class record that brought them.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassLayout>> layoutsById_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    // The references still to fill in, in the order they were read.
    std::vector<Pending> pending_;
    // The members and elements counted so far over the whole graph, held to kMaxValues.
    std::size_t values_ = 0;
    // Empty until the first failure, which it then keeps.
    std::optional<Error> error_;
};

}  // namespace

// The graph holds copies of its text, so `bytes` need to last only for the call.
Result<Graph> Read(std::span<const std::uint8_t> bytes) {
    return Reader(bytes).Run();
}

}  // namespace engine::nrbf
