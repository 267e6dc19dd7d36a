/*
 * Turns an object graph into a .NET binary stream by walking it breadth first: the root is queued,
 * and each object taken from the queue may queue the ones it refers to. An object gets its id when
 * first referred to, so a reference can precede the record it names and cycles end. Strings and
 * value types are written in place unless they are the root. Libraries and class layouts are
 * remembered so later records can name them by id.
 */
#include "nrbf/writer.h"

#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "nrbf/wire.h"

namespace engine::nrbf {

namespace {

using wire::RecordType;

class Writer {
  public:
    explicit Writer(const Graph& graph) : graph_(graph), ids_(graph.objects.size(), 0) {}

    Result<std::vector<std::uint8_t>> Run() {
        std::int32_t rootId = 0;
        if (graph_.root) {
            if (graph_.Find(*graph_.root) == nullptr) {
                return Error{0, "the root is not an object of the graph"};
            }
            // The header carries the root's id, so it is given before anything is written; as the
            // counter starts at 0, the root gets 1. Without a root the header holds 0 and the
            // queue stays empty.
            rootId = ReferenceId(*graph_.root);
        }
        Record(RecordType::SerializedStreamHeader);
        Int32(rootId);
        Int32(wire::kHeaderId);
        Int32(wire::kMajorVersion);
        Int32(wire::kMinorVersion);
        while (!queue_.empty() && !error_) {
            const ObjectRef next = queue_.front();
            queue_.pop_front();
            WriteTopLevel(next);
        }
        if (error_) {
            return *error_;
        }
        Record(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    // Keeps the first reason, with the number of bytes written so far as its offset. Some writing
    // may go on after this, but Run then returns the error instead of the bytes.
    void Fail(std::string reason) {
        if (!error_) {
            error_ = Error{out_.size(), std::move(reason)};
        }
    }

    std::int32_t NextId() {
        // At the limit the last id is handed out again instead of overflowing; the recorded error
        // keeps a stream with a repeated id from being returned.
        if (counter_ == std::numeric_limits<std::int32_t>::max()) {
            Fail("the graph needs more object ids than there are");
            return counter_;
        }
        return ++counter_;
    }

    // A reference object's id, given and queued for writing the first time it is asked for.
    std::int32_t ReferenceId(ObjectRef ref) {
        std::int32_t& id = ids_[ref.index];
        // The id is stored before the object is written, so an object that refers to itself finds
        // a nonzero id and is not queued again. The index must already have been checked against
        // the graph.
        if (id == 0) {
            id = NextId();
            queue_.push_back(ref);
        }
        return id;
    }

    // The id was given when the object was queued. A string or a value type gets here only as the
    // root, since WriteValue writes those in place.
    void WriteTopLevel(ObjectRef ref) {
        const Object& object = graph_.objects[ref.index];
        const std::int32_t id = ids_[ref.index];
        if (const auto* instance = std::get_if<ClassObject>(&object.body)) {
            WriteClass(id, *instance, 1);
        } else if (const auto* text = std::get_if<StringObject>(&object.body)) {
            WriteString(id, text->value);
        } else {
            WriteArray(id, std::get<ArrayObject>(object.body), 1);
        }
    }

    void WriteString(std::int32_t id, const std::string& text) {
        Record(RecordType::BinaryObjectString);
        Int32(id);
        LengthPrefixed(text);
    }

    // Writes the layout in full or by the id of an earlier record, then the values in member
    // order. The id is negative for a value type in place; depth is 1 for a queued object and
    // grows by one with each level of value types inside it.
    void WriteClass(std::int32_t id, const ClassObject& instance, int depth) {
        if (!instance.layout) {
            return Fail("a class object has no layout");
        }
        const ClassLayout& layout = *instance.layout;
        // The loops below index names, types and values in step, so their counts must agree.
        if (layout.memberTypes.size() != layout.memberNames.size() ||
            instance.values.size() != layout.memberNames.size()) {
            return Fail("class " + layout.name + " has " + std::to_string(instance.values.size()) +
                        " values for " + std::to_string(layout.memberNames.size()) + " members");
        }
        if (const std::optional<std::int32_t> written = WrittenLayoutId(layout)) {
            Record(RecordType::ClassWithId);
            Int32(id);
            Int32(*written);
            layoutIds_.try_emplace(&layout, *written);
        } else {
            // Libraries come first because the class record holds only their ids, and a library
            // record cannot stand in the middle of its metadata.
            DeclareLibraries(layout);
            WriteClassMetadata(id, layout);
            // Only the first layout under a name and library is kept. One with the same name but
            // other members stays out of both maps, so each of its instances carries its full
            // member list.
            if (layouts_.emplace(LayoutKey{layout.name, layout.library}, WrittenLayout{instance.layout, id})
                    .second) {
                layoutIds_.emplace(&layout, id);
            }
        }
        for (std::size_t i = 0; i < instance.values.size() && !error_; ++i) {
            WriteValue(layout.memberTypes[i], instance.values[i], depth);
        }
    }

    // The id of the record that first wrote this layout, if one did. Instances mostly share their
    // layout, so it is looked up by address before names and members are compared.
    std::optional<std::int32_t> WrittenLayoutId(const ClassLayout& layout) const {
        if (const auto known = layoutIds_.find(&layout); known != layoutIds_.end()) {
            return known->second;
        }
        const auto seen = layouts_.find(LayoutKey{layout.name, layout.library});
        // Name and library alone do not decide: ClassWithId makes a reader take over the earlier
        // member list, so the members have to be equal too.
        if (seen != layouts_.end() && *seen->second.layout == layout) {
            return seen->second.id;
        }
        return std::nullopt;
    }

    void WriteClassMetadata(std::int32_t id, const ClassLayout& layout) {
        const bool system = layout.library.empty();
        Record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        LengthPrefixed(layout.name);
        Int32(static_cast<std::int32_t>(layout.memberNames.size()));
        for (const auto& name : layout.memberNames) {
            LengthPrefixed(name);
        }
        for (const auto& type : layout.memberTypes) {
            Byte(static_cast<std::uint8_t>(type.binaryType));
        }
        for (const auto& type : layout.memberTypes) {
            AdditionalInfo(type);
        }
        if (!system) {
            Int32(libraries_.at(layout.library));
        }
    }

    void WriteArray(std::int32_t id, const ArrayObject& array, int depth) {
        // Keeps the length cast below and the null counter in WriteElements within 32 bits.
        if (array.elements.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            return Fail("an array is too long for the format");
        }
        const auto length = static_cast<std::int32_t>(array.elements.size());
        const MemberType& element = array.elementType;
        switch (element.binaryType) {
            case BinaryType::Primitive:
                Record(RecordType::ArraySinglePrimitive);
                Int32(id);
                Int32(length);
                Byte(static_cast<std::uint8_t>(element.primitive));
                for (const Value& value : array.elements) {
                    WritePrimitive(element.primitive, value);
                }
                return;
            case BinaryType::Object:
                Record(RecordType::ArraySingleObject);
                Int32(id);
                Int32(length);
                break;
            case BinaryType::String:
                Record(RecordType::ArraySingleString);
                Int32(id);
                Int32(length);
                break;
            default:
                DeclareLibrary(element);
                Record(RecordType::BinaryArray);
                Int32(id);
                Byte(wire::kSingleArray);
                Int32(1);
                Int32(length);
                Byte(static_cast<std::uint8_t>(element.binaryType));
                AdditionalInfo(element);
                break;
        }
        WriteElements(element, array.elements, depth);
    }

    // Counts nulls until another value ends the run. The loop goes one step past the last element
    // to write a run at the end: for a, null, null, b, null it writes a, a run of 2, b, and a
    // single null.
    void WriteElements(const MemberType& type, const std::vector<Value>& elements, int depth) {
        std::int32_t nulls = 0;
        for (std::size_t i = 0; i <= elements.size() && !error_; ++i) {
            if (i < elements.size() && std::holds_alternative<Null>(elements[i])) {
                ++nulls;
                continue;
            }
            WriteNullRun(nulls);
            nulls = 0;
            if (i < elements.size()) {
                WriteValue(type, elements[i], depth);
            }
        }
    }

    // Picks the shortest record that holds the count: 1 byte for one null, 2 bytes for 2 to 255, 5
    // bytes from 256 up. A count of 0, as between two neighbouring values, writes nothing.
    void WriteNullRun(std::int32_t count) {
        if (count == 1) {
            Record(RecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            Record(RecordType::ObjectNullMultiple);
            Int32(count);
        }
    }

    void WriteValue(const MemberType& type, const Value& value, int depth) {
        if (type.binaryType == BinaryType::Primitive) {
            return WritePrimitive(type.primitive, value);
        }
        if (std::holds_alternative<Null>(value)) {
            return Record(RecordType::ObjectNull);
        }
        if (const auto primitive = PrimitiveTypeOf(value)) {
            // Only a slot declared as object can hold a boxed primitive, and the declaration does
            // not say which kind, so the type code goes in front. The 32-bit integer 5 becomes the
            // byte 8, the type code, then 05 00 00 00.
            if (type.binaryType != BinaryType::Object) {
                return Fail("a primitive value where " + Describe(type) + " is declared");
            }
            Record(RecordType::MemberPrimitiveTyped);
            Byte(static_cast<std::uint8_t>(*primitive));
            return WritePrimitive(*primitive, value);
        }
        const ObjectRef ref = std::get<ObjectRef>(value);
        const Object* object = graph_.Find(ref);
        if (object == nullptr) {
            return Fail("a reference to object " + std::to_string(ref.index) + ", which the graph lacks");
        }
        if (!Fits(type, *object)) {
            return Fail("object " + std::to_string(ref.index) + " does not fit " + Describe(type));
        }
        if (const auto* text = std::get_if<StringObject>(&object->body)) {
            std::int32_t& id = ids_[ref.index];
            // A nonzero id means the string is already in the stream. Taking a new id here and not
            // through ReferenceId keeps the string out of the queue, which would write it a second
            // time.
            if (id != 0) {
                return MemberReference(id);
            }
            id = NextId();
            return WriteString(id, text->value);
        }
        const auto* instance = std::get_if<ClassObject>(&object->body);
        if (instance != nullptr && instance->isValueType) {
            // Value types are written by recursion, unlike queued objects, so the limit stops one
            // that contains itself.
            if (depth >= kMaxDepth) {
                return Fail("value types nest deeper than " + std::to_string(kMaxDepth));
            }
            // The id is new each time and not stored in ids_, so an object used in two places is
            // written twice. The shared counter is negated: after id 4 a value type gets -5.
            return WriteClass(-NextId(), *instance, depth + 1);
        }
        MemberReference(ReferenceId(ref));
    }

    void MemberReference(std::int32_t id) {
        Record(RecordType::MemberReference);
        Int32(id);
    }

    void WritePrimitive(PrimitiveType type, const Value& value) {
        // The stored kind must match exactly; nothing is converted, so an Int32 value in an Int64
        // member fails.
        if (PrimitiveTypeOf(value) != type) {
            return Fail("a value that is not the declared primitive");
        }
        switch (type) {
            case PrimitiveType::Boolean:
                return Byte(std::get<bool>(value) ? 1 : 0);
            case PrimitiveType::Int32:
                return Int32(std::get<std::int32_t>(value));
            case PrimitiveType::Int64:
                return UInt64(static_cast<std::uint64_t>(std::get<std::int64_t>(value)));
            case PrimitiveType::Single:
                return UInt32(std::bit_cast<std::uint32_t>(std::get<float>(value)));
            case PrimitiveType::Double:
                return UInt64(std::bit_cast<std::uint64_t>(std::get<double>(value)));
            case PrimitiveType::DateTime: {
                const DateTime date = std::get<DateTime>(value);
                // The kind goes into the top two bits and the ticks must fit below them: kind 1
                // with 5 ticks gives 0x4000000000000005.
                return UInt64(static_cast<std::uint64_t>(date.Ticks()) |
                              (static_cast<std::uint64_t>(date.Kind()) << wire::kDateKindShift));
            }
        }
    }

    // Primitives and arrays of them add their primitive code, classes their name and, outside the
    // system library, a library id. The rest add nothing.
    void AdditionalInfo(const MemberType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                return Byte(static_cast<std::uint8_t>(type.primitive));
            case BinaryType::SystemClass:
                return LengthPrefixed(type.className);
            case BinaryType::Class:
                LengthPrefixed(type.className);
                return Int32(libraries_.at(type.library));
            default:
                return;
        }
    }

    void DeclareLibraries(const ClassLayout& layout) {
        if (!layout.library.empty()) {
            DeclareLibrary(layout.library);
        }
        for (const auto& type : layout.memberTypes) {
            DeclareLibrary(type);
        }
    }

    void DeclareLibrary(const MemberType& type) {
        if (type.binaryType != BinaryType::Class) {
            return;
        }
        if (type.library.empty()) {
            return Fail("class type " + type.className + " names no library");
        }
        DeclareLibrary(type.library);
    }

    // Declares a library once per stream. The record goes out at the current position, so this has
    // to be called before the record that names the library begins.
    void DeclareLibrary(const std::string& library) {
        if (libraries_.contains(library)) {
            return;
        }
        const std::int32_t id = NextId();
        libraries_.emplace(library, id);
        Record(RecordType::BinaryLibrary);
        Int32(id);
        LengthPrefixed(library);
    }

    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }

    void Byte(std::uint8_t value) { out_.push_back(value); }

    void UInt32(std::uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<std::uint8_t>(value >> shift));
        }
    }

    void Int32(std::int32_t value) { UInt32(static_cast<std::uint32_t>(value)); }

    void UInt64(std::uint64_t value) {
        for (int shift = 0; shift < 64; shift += 8) {
            Byte(static_cast<std::uint8_t>(value >> shift));
        }
    }

    // The byte length in 7-bit groups, lowest first, then the UTF-8 bytes.
    void LengthPrefixed(const std::string& text) {
        if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            return Fail("a string is too long for the format");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        // A set top bit says another group follows: a length of 300 gives AC 02. Running the body
        // before the test writes a single 0 for an empty string.
        do {
            const auto group = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? (group | 0x80) : group);
        } while (length != 0);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    struct WrittenLayout {
        std::shared_ptr<const ClassLayout> layout;
        std::int32_t id;
    };
    // Views into the layout's own strings, which the graph keeps alive while the writer runs.
    using LayoutKey = std::pair<std::string_view, std::string_view>;

    const Graph& graph_;
    std::vector<std::uint8_t> out_;
    std::vector<std::int32_t> ids_;  // per object: its id once given, 0 before
    // Objects that have an id but no record yet.
    std::deque<ObjectRef> queue_;
    std::map<std::string, std::int32_t> libraries_;
    std::map<LayoutKey, WrittenLayout> layouts_;  // the first layout written under each name
    std::unordered_map<const ClassLayout*, std::int32_t> layoutIds_;  // layouts equal to one of those
    std::int32_t counter_ = 0;  // one count for objects, value types and libraries, as .NET keeps it
    std::optional<Error> error_;
};

}  // namespace

Result<std::vector<std::uint8_t>> Write(const Graph& graph) {
    return Writer(graph).Run();
}

}  // namespace engine::nrbf
