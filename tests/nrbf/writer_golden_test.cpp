#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nrbf/dotnet_types.h"
#include "nrbf/reader.h"
#include "nrbf/small_graph.h"
#include "nrbf/stream_bytes.h"
#include "nrbf/writer.h"

namespace engine::nrbf {
namespace {

using testing::kComparer;
using testing::kKindList;
using testing::kLibrary;
using testing::kMap;
using testing::kPair;
using testing::kSingleList;
using testing::kWhen;
using testing::SmallGraph;
using testing::StreamBytes;

std::vector<std::uint8_t> ExpectedBytes() {
    StreamBytes s;
    // Header: root id 1, header id -1, version 1.0.
    s.U8(0x00).I32(1).I32(-1).I32(1).I32(0);
    // BinaryLibrary 2 "Demo", declared before the first record that names it. Ids count up on one
    // counter shared by objects, value types and libraries, as in BinaryFormatter.
    s.U8(0x0C).I32(2).Lps("Demo");
    // ClassWithMembersAndTypes, object 1, "Demo.Box", 13 member names, then 13 binary types
    // (0 Primitive, 1 String, 4 Class, 2 Object, 3 SystemClass), then the additional infos of those
    // that carry one, then the library id.
    s.U8(0x05).I32(1).Lps("Demo.Box").I32(13);
    for (const char* member : {"count", "on", "ratio", "money", "big", "when", "name", "again", "kind",
                               "none", "times", "kinds", "map"}) {
        s.Lps(member);
    }
    s.U8(0).U8(0).U8(0).U8(0).U8(0).U8(0).U8(1).U8(1).U8(4).U8(2).U8(3).U8(3).U8(3);
    // PrimitiveTypes: Int32 8, Boolean 1, Single 11, Double 6, Int64 9, DateTime 13.
    s.U8(8).U8(1).U8(11).U8(6).U8(9).U8(13);
    s.Lps("Demo.Kind").I32(2).Lps(kSingleList).Lps(kKindList).Lps(kMap);
    s.I32(2);
    // The values in member order. Primitives are bare: 7, true, 0.5f, 2.5, -2L and the date word.
    s.I32(7).U8(1).F32(0.5f).F64(2.5).U64(0xFFFFFFFFFFFFFFFE);
    s.Raw({0x00, 0x00, 0xB3, 0xA6, 0x9E, 0xA1, 0xDA, 0x88});
    // "name": the string inline as BinaryObjectString 3; "again": a MemberReference to it.
    s.U8(0x06).I32(3).Lps("hi");
    s.U8(0x09).I32(3);
    // "kind": an enum is a value type, inline with a negative id: ClassWithMembersAndTypes -4,
    // "Demo.Kind" with one member "value__" of Primitive Int32, library 2, then the value 2.
    s.U8(0x05).I32(-4).Lps("Demo.Kind").I32(1).Lps("value__").U8(0).U8(8).I32(2);
    s.I32(2);
    // "none": ObjectNull.
    s.U8(0x0A);
    // The three collections are reference types: MemberReferences 5, 6, 7, written after the root.
    s.U8(0x09).I32(5).U8(0x09).I32(6).U8(0x09).I32(7);
    // Object 5, List`1 of Single: SystemClassWithMembersAndTypes (no library id), members _items
    // (PrimitiveArray 7 of Single 11), _size and _version (Primitive Int32); values: a reference to
    // the items array 8, size 1, version 1.
    s.U8(0x04).I32(5).Lps(kSingleList).I32(3).Lps("_items").Lps("_size").Lps("_version");
    s.U8(7).U8(0).U8(0).U8(11).U8(8).U8(8);
    s.U8(0x09).I32(8).I32(1).I32(1);
    // Object 6, List`1 of Demo.Kind: _items is Class "Demo.Kind[]" of library 2; items array 9.
    s.U8(0x04).I32(6).Lps(kKindList).I32(3).Lps("_items").Lps("_size").Lps("_version");
    s.U8(4).U8(0).U8(0).Lps("Demo.Kind[]").I32(2).U8(8).U8(8);
    s.U8(0x09).I32(9).I32(1).I32(1);
    // Object 7, Dictionary`2: Version (Int32), Comparer (SystemClass, the comparer's own type),
    // HashSize (Int32), KeyValuePairs (SystemClass, the pair array type); values: version 1, the
    // comparer 10, 3 buckets (.NET's smallest prime), the pair array 11.
    s.U8(0x04).I32(7).Lps(kMap).I32(4).Lps("Version").Lps("Comparer").Lps("HashSize").Lps("KeyValuePairs");
    s.U8(0).U8(3).U8(0).U8(3).U8(8).Lps(kComparer).U8(8).Lps(kPair + "[]");
    s.I32(1).U8(0x09).I32(10).I32(3).U8(0x09).I32(11);
    // Object 8: ArraySinglePrimitive, length 1, Single, 1.5f.
    s.U8(0x0F).I32(8).I32(1).U8(11).F32(1.5f);
    // Object 9: BinaryArray, shape Single (0), rank 1, length 1, elements Class "Demo.Kind" of library
    // 2; the element is an inline enum that reuses the metadata of -4 (ClassWithId -12), value 1.
    s.U8(0x07).I32(9).U8(0).I32(1).I32(1).U8(4).Lps("Demo.Kind").I32(2);
    s.U8(0x01).I32(-12).I32(-4).I32(1);
    // Object 10: the comparer, a system class with no members.
    s.U8(0x04).I32(10).Lps(kComparer).I32(0);
    // Object 11: BinaryArray of SystemClass KeyValuePair`2, length 1. The pair is an inline struct,
    // SystemClassWithMembersAndTypes -13 with "key" (Class Demo.Kind) and "value" (Primitive Single);
    // its key is the enum ClassWithId -14 of metadata -4 with value 3, its value 0.25f.
    s.U8(0x07).I32(11).U8(0).I32(1).I32(1).U8(3).Lps(kPair);
    s.U8(0x04).I32(-13).Lps(kPair).I32(2).Lps("key").Lps("value").U8(4).U8(0).Lps("Demo.Kind").I32(2).U8(11);
    s.U8(0x01).I32(-14).I32(-4).I32(3).F32(0.25f);
    // MessageEnd.
    s.U8(0x0B);
    return s.bytes();
}

TEST(NrbfWriter, WritesTheSmallGraphByteForByte) {
    const auto written = Write(SmallGraph());
    ASSERT_TRUE(written.ok()) << written.error().Describe();
    const auto expected = ExpectedBytes();
    ASSERT_EQ(written.value().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(written.value()[i], expected[i]) << "at byte " << i;
    }
}

TEST(NrbfWriter, WritesObjectArraysAsDotNetDoes) {
    Graph graph;
    const ObjectRef text = graph.Add(Object{StringObject{"x"}});
    std::vector<Value> elements(300, Null{});
    elements[3] = text;
    elements[5] = text;
    elements[6] = std::int32_t{5};
    graph.root = graph.Add(Object{ArrayObject{MemberType::Plain(BinaryType::Object), elements}});
    const auto written = Write(graph);
    ASSERT_TRUE(written.ok()) << written.error().Describe();

    StreamBytes s;
    s.Header(1);
    // ArraySingleObject 1 of 300: three nulls (ObjectNullMultiple256 3), the string, one null
    // (ObjectNull), the string again by reference, an Int32 5 that says its type (MemberPrimitiveTyped),
    // then 293 nulls (ObjectNullMultiple, with an Int32 count, for runs of 256 or more).
    s.U8(0x10).I32(1).I32(300);
    s.U8(0x0D).U8(3).U8(0x06).I32(2).Lps("x").U8(0x0A).U8(0x09).I32(2);
    s.U8(0x08).U8(8).I32(5).U8(0x0E).I32(293);
    s.U8(0x0B);
    EXPECT_EQ(written.value(), s.bytes());
}

TEST(NrbfWriter, ReusesMetadataOnlyForALayoutEqualToTheFirstOfItsName) {
    const auto one = [](const char* member) {
        return std::make_shared<const ClassLayout>(
            ClassLayout{"Demo.One", kLibrary, {member}, {MemberType::Primitive(PrimitiveType::Int32)}});
    };
    const auto first = one("a");
    const auto equalCopy = one("a");
    const auto otherMembers = one("b");
    Graph graph;
    std::vector<Value> elements;
    for (const auto& [layout, value] :
         {std::pair{first, 10}, {equalCopy, 11}, {otherMembers, 12}, {otherMembers, 13}, {first, 14}}) {
        elements.push_back(graph.Add(Object{ClassObject{layout, {std::int32_t{value}}}}));
    }
    graph.root = graph.Add(Object{ArrayObject{MemberType::Plain(BinaryType::Object), elements}});
    const auto written = Write(graph);
    ASSERT_TRUE(written.ok()) << written.error().Describe();

    StreamBytes s;
    s.Header(1);
    s.U8(0x10).I32(1).I32(5);
    for (std::int32_t id = 2; id <= 6; ++id) {
        s.U8(0x09).I32(id);
    }
    // Library 7, then object 2 with the metadata of "Demo.One" {a}. An equal layout held apart reuses it
    // (ClassWithId); a layout of that name with other members brings its own metadata every time.
    s.U8(0x0C).I32(7).Lps(kLibrary);
    s.U8(0x05).I32(2).Lps("Demo.One").I32(1).Lps("a").U8(0).U8(8).I32(7).I32(10);
    s.U8(0x01).I32(3).I32(2).I32(11);
    s.U8(0x05).I32(4).Lps("Demo.One").I32(1).Lps("b").U8(0).U8(8).I32(7).I32(12);
    s.U8(0x05).I32(5).Lps("Demo.One").I32(1).Lps("b").U8(0).U8(8).I32(7).I32(13);
    s.U8(0x01).I32(6).I32(2).I32(14);
    s.U8(0x0B);
    EXPECT_EQ(written.value(), s.bytes());
}

TEST(NrbfWriter, ReadingBackGivesTheSameGraph) {
    const auto written = Write(SmallGraph());
    ASSERT_TRUE(written.ok());
    const auto read = Read(written.value());
    ASSERT_TRUE(read.ok()) << read.error().Describe();
    const Graph& graph = read.value();
    ASSERT_TRUE(graph.root.has_value());
    const auto& box = std::get<ClassObject>(graph.objects[graph.root->index].body);
    EXPECT_EQ(box.layout->name, "Demo.Box");
    EXPECT_EQ(box.layout->library, kLibrary);
    EXPECT_EQ(box.values[0], Value(std::int32_t{7}));
    EXPECT_EQ(box.values[5], Value(kWhen));
    // Both string members lead to the one string object.
    EXPECT_EQ(box.values[6], box.values[7]);
    const auto& kind = std::get<ClassObject>(graph.objects[std::get<ObjectRef>(box.values[8]).index].body);
    EXPECT_TRUE(kind.isValueType);
    EXPECT_EQ(kind.values[0], Value(std::int32_t{2}));
    // And writing the read graph gives the same bytes again.
    const auto again = Write(graph);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.value(), written.value());
}

TEST(NrbfWriter, RefusesGraphsThatContradictTheirDeclarations) {
    const auto layout = std::make_shared<const ClassLayout>(
        ClassLayout{"Demo.One", kLibrary, {"a"}, {MemberType::Primitive(PrimitiveType::Int32)}});
    struct Case {
        const char* name;
        Graph graph;
    };
    std::vector<Case> cases;
    {
        Graph graph;
        graph.root = graph.Add(Object{ClassObject{layout, {1.5f}}});
        cases.push_back({"a Single where Int32 is declared", graph});
    }
    {
        Graph graph;
        graph.root = graph.Add(Object{ClassObject{layout, {}}});
        cases.push_back({"too few values", graph});
    }
    {
        Graph graph;
        const auto text = std::make_shared<const ClassLayout>(
            ClassLayout{"Demo.Two", kLibrary, {"s"}, {MemberType::Plain(BinaryType::String)}});
        const ObjectRef array = graph.Add(Object{ArrayObject{MemberType::Plain(BinaryType::Object), {}}});
        graph.root = graph.Add(Object{ClassObject{text, {array}}});
        cases.push_back({"an array where String is declared", graph});
    }
    {
        Graph graph;
        graph.root = ObjectRef{4};
        cases.push_back({"a root outside the graph", graph});
    }
    for (const auto& c : cases) {
        EXPECT_FALSE(Write(c.graph).ok()) << c.name;
    }
}

}  // namespace
}  // namespace engine::nrbf
