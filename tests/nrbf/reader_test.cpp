/*
 * Checks Read from both sides: streams it must refuse, with the byte offset and wording of the
 * error, and unusual streams it must accept, with the graph they give. The hand-built streams are
 * spelled out record by record through StreamBytes, so they can hold faults that Write would not
 * produce. Tables pair a builder with its expected outcome, and one loop per table runs build,
 * Read and check in that order. The last test starts from Write(SmallGraph()) instead, then cuts
 * and alters those bytes. Expected offsets are taken from the size of the stream while it is
 * built, so they need no counting by hand.
 */
#include "nrbf/reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "nrbf/small_graph.h"
#include "nrbf/stream_bytes.h"
#include "nrbf/writer.h"

namespace engine::nrbf {
namespace {

using testing::StreamBytes;

// SystemClassWithMembersAndTypes `id`, "T", one member "m" of the given binary type (and its additional
// info, which the caller appends), ready for the value.
StreamBytes& OneMemberClass(StreamBytes& s, std::int32_t id, std::uint8_t binaryType) {
    // The record up to here takes 14 bytes. After the 17-byte header the member's value therefore
    // starts at offset 31, or at 32 when a primitive type code comes first.
    return s.U8(0x04).I32(id).Lps("T").I32(1).Lps("m").U8(binaryType);
}

struct Rejected {
    const char* name;
    // Builders chain calls with the comma operator, which runs left to right, so `at = s.size()`
    // records the position after the bytes before it and ahead of the faulty ones after it.
    std::function<void(StreamBytes&, std::size_t& at)> build;  // sets `at` to where the fault is
    // A part of the message is enough, since the loop searches for it within the reason.
    const char* reason;
};

TEST(NrbfReader, RejectsFaultsWithTheirOffset) {
    const Rejected cases[] = {
        {"empty input", [](StreamBytes&, std::size_t& at) { at = 0; }, "the stream ends inside the header"},
        {"no header", [](StreamBytes& s, std::size_t& at) { at = 0, s.U8(0x0B); }, "not an NRBF stream"},
        {"version 2.0",
         [](StreamBytes& s, std::size_t& at) { at = 9, s.U8(0).I32(0).I32(-1).I32(2).I32(0).U8(11); },
         "format version 2.0"},
        {"no MessageEnd", [](StreamBytes& s, std::size_t& at) { s.Header(0), at = s.size(); },
         "the stream ends before MessageEnd"},
        {"bytes after MessageEnd",
         [](StreamBytes& s, std::size_t& at) { s.Header(0).U8(0x0B), at = s.size(), s.U8(0); },
         "1 byte after MessageEnd"},
        {"unknown record type",
         [](StreamBytes& s, std::size_t& at) { s.Header(0), at = s.size(), s.U8(0x30); },
         "unknown record type 48"},
        {"remoting record", [](StreamBytes& s, std::size_t& at) { s.Header(0), at = s.size(), s.U8(21); },
         "record type 21 cannot stand between objects"},
        {"reference to an object that never appears",
         [](StreamBytes& s, std::size_t& at) {
             // Whether object 5 exists is known only once the stream has been read, yet the error
             // must point back at the reference.
             OneMemberClass(s.Header(1), 1, 2), at = s.size(), s.U8(0x09).I32(5).U8(0x0B);
         },
         "a reference to object 5, which never appears"},
        {"an array where String is declared",
         [](StreamBytes& s, std::size_t& at) {
             // The array is empty and otherwise well formed, so its kind is the only thing wrong.
             OneMemberClass(s.Header(1), 1, 1), at = s.size(), s.U8(0x0F).I32(2).I32(0).U8(8).U8(0x0B);
         },
         "an array where String is declared"},
        {"a reference to a string where a Single array is declared",
         [](StreamBytes& s, std::size_t& at) {
             // The reference comes before its string, so the mismatch can't be seen until object 2
             // has been read. The offset is still that of the reference, 32, not that of the
             // string.
             OneMemberClass(s.Header(1), 1, 7).U8(11), at = s.size(), s.U8(0x09).I32(2);
             s.U8(0x06).I32(2).Lps("x").U8(0x0B);
         },
         "a reference to a string where PrimitiveArray Single is declared"},
        {"a typed primitive where String is declared",
         [](StreamBytes& s, std::size_t& at) {
             OneMemberClass(s.Header(1), 1, 1), at = s.size(), s.U8(0x08).U8(8).I32(1).U8(0x0B);
         },
         "a typed primitive where String is declared"},
        {"an array longer than the bytes left",
         [](StreamBytes& s, std::size_t& at) {
             // The offset is that of the length field, but the bytes left are counted after the
             // element type: 4 for the float and 1 for MessageEnd make 5.
             s.Header(1).U8(0x0F).I32(1), at = s.size(), s.I32(1'000'000).U8(11).F32(1).U8(0x0B);
         },
         "an array of 1000000 values with only 5 bytes left"},
        {"a string longer than the bytes left",
         [](StreamBytes& s, std::size_t& at) {
             s.Header(1).U8(0x06).I32(1), at = s.size(), s.U8(100).U8('a');
         },
         "a string of 100 bytes with only 1 byte left"},
        {"a string length of more than 31 bits",
         [](StreamBytes& s, std::size_t& at) {
             // Four bytes of 0xFF fill 28 bits, which leaves 3 for the fifth byte. 0x0F carries 4,
             // so the fault is at that fifth byte and not at the start of the length.
             s.Header(1).U8(0x06).I32(1).U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF), at = s.size(), s.U8(0x0F);
         },
         "has more than 31 bits"},
        {"a member count beyond the bytes left",
         [](StreamBytes& s, std::size_t& at) {
             s.Header(1).U8(0x04).I32(1).Lps("T"), at = s.size(), s.I32(1'000'000).U8(0x0B);
         },
         "a member count of 1000000 with only 1 byte left"},
        {"a negative array length",
         [](StreamBytes& s, std::size_t& at) { s.Header(1).U8(0x10).I32(1), at = s.size(), s.I32(-1); },
         "a negative array length of -1"},
        {"a reference cycle",
         [](StreamBytes& s, std::size_t& at) {
             // The object's only member refers to the object itself. The error names the start of
             // the object's record, 17, rather than the reference that closes the cycle.
             at = s.Header(1).size(), OneMemberClass(s, 1, 2).U8(0x09).I32(1).U8(0x0B);
         },
         "a reference cycle runs through this object"},
        {"an object id used twice",
         [](StreamBytes& s, std::size_t& at) {
             // The first string takes 7 bytes from offset 17, so the error is reported at 24 while
             // its text names 17.
             s.Header(1).U8(0x06).I32(1).Lps("a"), at = s.size(), s.U8(0x06).I32(1).Lps("b").U8(0x0B);
         },
         "object id 1 is used again (first at byte offset 17)"},
        {"object id 0",
         [](StreamBytes& s, std::size_t& at) { at = s.Header(1).size(), s.U8(0x06).I32(0).Lps("a"); },
         "object id 0"},
        {"metadata of an unknown class",
         [](StreamBytes& s, std::size_t& at) { at = s.Header(1).size(), s.U8(0x01).I32(1).I32(7).U8(0x0B); },
         "reuses the metadata of object 7, which no earlier class record has"},
        {"an undeclared library",
         [](StreamBytes& s, std::size_t& at) {
             // With no members, the library id follows the member count directly.
             s.Header(1).U8(0x05).I32(1).Lps("T").I32(0), at = s.size(), s.I32(3).U8(0x0B);
         },
         "library id 3 is not declared before its use"},
        {"a Boolean of 2",
         [](StreamBytes& s, std::size_t& at) {
             OneMemberClass(s.Header(1), 1, 0).U8(1), at = s.size(), s.U8(2);
         },
         "a Boolean of 2"},
        {"a date after 9999",
         [](StreamBytes& s, std::size_t& at) {
             OneMemberClass(s.Header(1), 1, 0).U8(13), at = s.size(), s.U64(DateTime::kMaxTicks + 1).U8(0x0B);
         },
         "a date after the year 9999"},
        {"a root that never appears",
         [](StreamBytes& s, std::size_t& at) { at = 1, s.Header(5).U8(0x06).I32(1).Lps("a").U8(0x0B); },
         "the root object 5 never appears"},
        {"a null run outside an array",
         [](StreamBytes& s, std::size_t& at) {
             OneMemberClass(s.Header(1), 1, 2), at = s.size(), s.U8(0x0D).U8(3).U8(0x0B);
         },
         "a run of nulls outside an array"},
        {"a null run past the end of its array",
         [](StreamBytes& s, std::size_t& at) {
             s.Header(1).U8(0x10).I32(1).I32(2), at = s.size(), s.U8(0x0D).U8(3).U8(0x0B);
         },
         "a run of 3 nulls where 2 elements are left"},
        {"more values than one graph may hold",
         [](StreamBytes& s, std::size_t& at) {
             // The run of nulls fills the whole array in a few bytes, so comparing the length with
             // the bytes left can't bound it. The limit on values does, and the error points at
             // the array record, not at its length field.
             at = s.Header(1).size();
             s.U8(0x10).I32(1).I32(std::numeric_limits<std::int32_t>::max());
             s.U8(0x0E).I32(std::numeric_limits<std::int32_t>::max()).U8(0x0B);
         },
         "more than 1048576 values in one graph"},
        {"invalid UTF-8",
         [](StreamBytes& s, std::size_t& at) {
             // C0 80 is an overlong form of U+0000, which UTF-8 forbids. The offset is that of the
             // length prefix, not of the first bad byte.
             s.Header(1).U8(0x06).I32(1), at = s.size(), s.Lps("\xC0\x80");
         },
         "a string that is not valid UTF-8"},
        {"an unknown member type",
         [](StreamBytes& s, std::size_t& at) { OneMemberClass(s.Header(1), 1, 9), at = s.size() - 1; },
         "unknown member type 9"},
        {"an unsupported primitive",
         [](StreamBytes& s, std::size_t& at) { OneMemberClass(s.Header(1), 1, 0), at = s.size(), s.U8(3); },
         "unsupported primitive type 3"},
        {"two members of one name",
         [](StreamBytes& s, std::size_t& at) {
             at = s.Header(1).size(), s.U8(0x04).I32(1).Lps("T").I32(2).Lps("m").Lps("m").U8(2).U8(2);
         },
         "class T has two members named \"m\""},
        {"a reference to a negative id",
         [](StreamBytes& s, std::size_t& at) {
             // Negative ids belong to value types, which are written inline where they stand and
             // so are never the target of a reference.
             OneMemberClass(s.Header(1), 1, 2), at = s.size(), s.U8(9).I32(-3);
         },
         "a reference to id -3, which no object may have"},
        {"a two-dimensional array",
         [](StreamBytes& s, std::size_t& at) {
             // Shape 0 is a plain single array, so the rank that follows it contradicts the shape,
             // and the offset is that of the rank.
             s.Header(1).U8(0x07).I32(1).U8(0), at = s.size(), s.I32(2).I32(1).I32(1).U8(2);
         },
         "an array of rank 2"},
        {"a rectangular array shape",
         [](StreamBytes& s, std::size_t& at) { s.Header(1).U8(0x07).I32(1), at = s.size(), s.U8(2).I32(2); },
         "array shape 2"},
    };
    for (const auto& c : cases) {
        StreamBytes s;
        std::size_t at = 0;
        c.build(s, at);
        const auto read = Read(s.bytes());
        // This must stop the test, because the lines below read the error, which a successful
        // result doesn't have.
        ASSERT_FALSE(read.ok()) << c.name;
        EXPECT_EQ(read.error().offset, at) << c.name << ": " << read.error().Describe();
        EXPECT_NE(read.error().reason.find(c.reason), std::string::npos)
            << c.name << ": " << read.error().Describe();
    }
}

TEST(NrbfReader, RejectsNestingPastTheFixedDepth) {
    // Value types inside value types, 40 deep: the 33rd record is one too many.
    StreamBytes inline_;
    inline_.Header(1);
    std::size_t tooDeep = 0;
    for (int level = 1; level <= 40; ++level) {
        // Taken before the record is added, so it marks the first byte of the 33rd: 17 + 32 * 14 =
        // 465.
        if (level == kMaxDepth + 1) {
            tooDeep = inline_.size();
        }
        // Each record is the value of the Object member before it. The root has id 1 and the inner
        // ones have negative ids, which mark them as value types.
        OneMemberClass(inline_, level == 1 ? 1 : -level, 2);
    }
    // A null for the innermost member and a MessageEnd leave the depth as the only fault.
    inline_.U8(0x0A).U8(0x0B);
    const auto nested = Read(inline_.bytes());
    ASSERT_FALSE(nested.ok());
    EXPECT_EQ(nested.error().offset, tooDeep);
    EXPECT_NE(nested.error().reason.find("records nest deeper than 32"), std::string::npos);

    // The same depth through references: 40 objects in a chain, each its own top-level record.
    StreamBytes chain;
    chain.Header(1);
    OneMemberClass(chain, 1, 2).U8(0x09).I32(2);
    for (int id = 2; id <= 40; ++id) {
        // ClassWithId reuses the layout of object 1, so only the new id, the metadata id and the
        // member value follow.
        chain.U8(0x01).I32(id).I32(1);
        if (id < 40) {
            chain.U8(0x09).I32(id + 1);
        } else {
            // The last object ends the chain with a null, so the stream has neither a cycle nor a
            // dangling reference.
            chain.U8(0x0A);
        }
    }
    chain.U8(0x0B);
    const auto linked = Read(chain.bytes());
    ASSERT_FALSE(linked.ok());
    // No record here contains another, so the limit on nested records can't catch this chain. It
    // takes a separate check on references, with its own message.
    EXPECT_NE(linked.error().reason.find("objects nest deeper than 32"), std::string::npos);
}

TEST(NrbfReader, AcceptsWellFormedVariants) {
    struct Accepted {
        const char* name;
        std::function<void(StreamBytes&)> build;
        std::function<void(const Graph&)> check;
    };
    // Needs a graph that has a root, and a root that is a class: std::get throws on any other kind
    // of object. The returned reference points into the graph.
    const auto rootClass = [](const Graph& graph) -> const ClassObject& {
        return std::get<ClassObject>(graph.objects[graph.root->index].body);
    };
    const Accepted cases[] = {
        {"the graph of a null object", [](StreamBytes& s) { s.Header(0).U8(0x0B); },
         [](const Graph& graph) { EXPECT_FALSE(graph.root.has_value()); }},
        {"a reference back to an object written before the root",
         [](StreamBytes& s) {
             // The root is the object the header names, here 2, not the first one in the stream.
             s.Header(2).U8(0x06).I32(1).Lps("a");
             OneMemberClass(s, 2, 1).U8(0x09).I32(1).U8(0x0B);
         },
         [&](const Graph& graph) {
             // An ObjectRef holds an index into graph.objects, not the id from the stream.
             const auto& text = graph.objects[std::get<ObjectRef>(rootClass(graph).values[0]).index];
             EXPECT_EQ(std::get<StringObject>(text.body).value, "a");
         }},
        {"a library declared where a member value stands",
         [](StreamBytes& s) {
             // The library record stands between the member's type and its value. It must be taken
             // in without counting as the value, which is the enum record after it.
             OneMemberClass(s.Header(1), 1, 2).U8(0x0C).I32(4).Lps("L");
             s.U8(0x05).I32(-2).Lps("E").I32(1).Lps("value__").U8(0).U8(8).I32(4).I32(5).U8(0x0B);
         },
         [&](const Graph& graph) {
             const auto& value = graph.objects[std::get<ObjectRef>(rootClass(graph).values[0]).index];
             // The layout carries the library's name, not its id 4.
             EXPECT_EQ(std::get<ClassObject>(value.body).layout->library, "L");
         }},
        {"a BinaryArray of primitives",
         [](StreamBytes& s) {
             s.Header(1).U8(0x07).I32(1).U8(0).I32(1).I32(2).U8(0).U8(8).I32(3).I32(4).U8(0x0B);
         },
         [](const Graph& graph) {
             const auto& array = std::get<ArrayObject>(graph.objects[graph.root->index].body);
             EXPECT_EQ(array.elementType, MemberType::Primitive(PrimitiveType::Int32));
             EXPECT_EQ(array.elements, (std::vector<Value>{std::int32_t{3}, std::int32_t{4}}));
         }},
        {"a string length in more bytes than needed",
         [](StreamBytes& s) { s.Header(1).U8(0x06).I32(1).U8(0x82).U8(0x00).U8('a').U8('b').U8(0x0B); },
         [](const Graph& graph) {
             // 0x82 gives the low group 2 and says another byte follows, and 0x00 adds nothing, so
             // the length is 2.
             EXPECT_EQ(std::get<StringObject>(graph.objects[graph.root->index].body).value, "ab");
         }},
        {"a local date in the repeated hour (kind bits 3)",
         [](StreamBytes& s) { OneMemberClass(s.Header(1), 1, 0).U8(13).U64((3ULL << 62) | 42).U8(0x0B); },
         [&](const Graph& graph) {
             // Kind bits 2 and 3 both read as Local, and the ticks must come out as 42 without the
             // kind bits.
             EXPECT_EQ(rootClass(graph).values[0], Value(DateTime(42, DateTimeKind::Local)));
         }},
        {"a typed primitive in an Object member",
         [](StreamBytes& s) { OneMemberClass(s.Header(1), 1, 2).U8(0x08).U8(9).U64(5).U8(0x0B); },
         [&](const Graph& graph) { EXPECT_EQ(rootClass(graph).values[0], Value(std::int64_t{5})); }},
        {"strings and nulls in a string array",
         [](StreamBytes& s) {
             // Two nulls from one run, string 2 and a reference to it make up the 4 elements.
             s.Header(1).U8(0x11).I32(1).I32(4).U8(0x0D).U8(2).U8(0x06).I32(2).Lps("z").U8(0x09).I32(2).U8(
                 0x0B);
         },
         [](const Graph& graph) {
             const auto& array = std::get<ArrayObject>(graph.objects[graph.root->index].body);
             // Guards the indexing below. Inside a lambda it leaves only the lambda, so the loop
             // goes on to the next case.
             ASSERT_EQ(array.elements.size(), 4u);
             EXPECT_EQ(array.elements[0], Value(Null{}));
             EXPECT_EQ(array.elements[2], array.elements[3]);
         }},
    };
    for (const auto& c : cases) {
        StreamBytes s;
        c.build(s);
        const auto read = Read(s.bytes());
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.error().Describe();
        c.check(read.value());
    }
}

TEST(NrbfReader, EveryCutAndEveryCorruptedByteEndsInAResult) {
    const auto written = Write(testing::SmallGraph());
    ASSERT_TRUE(written.ok());
    const std::vector<std::uint8_t>& bytes = written.value();
    // Stops one short of the full size, since the whole stream is valid. Each shorter one lacks at
    // least MessageEnd and must fail.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const auto read = Read(std::span(bytes.data(), length));
        ASSERT_FALSE(read.ok()) << "cut at " << length;
        // An offset equal to the length is allowed: it means the fault is the end of the input.
        EXPECT_LE(read.error().offset, length);
    }
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast gives the list a single type, int, because the literals are ints. A replacement
        // may equal the byte already there, such as 0x00 for the first header byte.
        for (const std::uint8_t replacement : {0x00, 0x7F, 0xFF, static_cast<int>(bytes[i] ^ 0x01)}) {
            // A fresh copy each time, so that no more than one byte differs from the written
            // stream.
            auto damaged = bytes;
            damaged[i] = replacement;
            const auto read = Read(damaged);
            // Success is no failure here: a changed number, for instance, still makes a
            // well-formed stream. What is tested is that Read returns and that an error's offset
            // lies within the input.
            if (!read.ok()) {
                EXPECT_LE(read.error().offset, damaged.size());
            }
        }
    }
}

}  // namespace
}  // namespace engine::nrbf
