/*
 * Tests the helpers that lay out .NET lists, dictionaries and enums as object graphs, and the
 * SchemaReader that takes them apart again. The tests that build graphs send them through
 * ThroughBytes first, so the writer and the reader both take part and faults can carry a position
 * in the bytes. One test checks that good data comes back unchanged; the last feeds in data that
 * breaks the expected shape and looks for the recorded reason.
 */
#include "nrbf/dotnet_types.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "nrbf/reader.h"
#include "nrbf/schema_reader.h"
#include "nrbf/small_graph.h"
#include "nrbf/writer.h"

namespace engine::nrbf {
namespace {

using testing::kKind;

// Writes the graph and reads it back. It uses EXPECT because ASSERT needs a function that returns
// void, and the error in each message is only evaluated when its check fails.
Graph ThroughBytes(const Graph& graph) {
    const auto written = Write(graph);
    EXPECT_TRUE(written.ok()) << written.error().Describe();
    auto read = Read(written.value());
    EXPECT_TRUE(read.ok()) << read.error().Describe();
    return std::move(read).value();
}

TEST(DotNetTypes, NamesCarryAssemblyQualifiedArguments) {
    const std::string mscorlib(kSystemLibrary);
    // Each type argument stands in its own brackets with its library after the name, so a
    // dictionary's key and value may come from different libraries.
    EXPECT_EQ(ListTypeName(PrimitiveType::Boolean),
              "System.Collections.Generic.List`1[[System.Boolean, " + mscorlib + "]]");
    EXPECT_EQ(DictionaryTypeName(kKind, ClassType{"Demo.Box", "Demo"}),
              "System.Collections.Generic.Dictionary`2[[Demo.Kind, Demo],[Demo.Box, Demo]]");
    // An array of enums is described as a class array with its library, while an array of a
    // primitive has a member type of its own.
    EXPECT_EQ(ArrayFieldType(kKind), MemberType::Class("Demo.Kind[]", "Demo"));
    EXPECT_EQ(ArrayFieldType(PrimitiveType::Single), MemberType::PrimitiveArray(PrimitiveType::Single));
    EXPECT_EQ(FieldType(EnumType{"System.DayOfWeek", ""}), MemberType::SystemClass("System.DayOfWeek"));
}

TEST(DotNetTypes, HashSizesAreTheBucketCountsDotNetPicks) {
    // The size is at least the count, but not simply the next prime: 90 passes over 97 and gives
    // 107. An exact fit such as 3 is kept, and 0 stays 0. The last two pairs lie on either side of
    // the largest prime in .NET's table.
    const std::pair<std::size_t, std::int32_t> cases[] = {
        {0, 0}, {1, 3}, {3, 3}, {4, 7}, {84, 89}, {90, 107}, {7199369, 7199369}, {7199370, 7199371},
    };
    for (const auto& [count, hashSize] : cases) {
        EXPECT_EQ(DictionaryHashSize(count), hashSize) << count;
    }
}

TEST(DotNetTypes, ListsAndDictionariesReadBackThroughBytes) {
    Graph graph;
    const ObjectRef floats = AddList(graph, PrimitiveType::Single, {-1.0f, 0.0f, 12.5f});
    // An enum value is an object of its own in the graph, so this list holds references, which is
    // why the items are unpacked with Enum further down.
    const ObjectRef kinds = AddList(graph, kKind, {AddEnum(graph, kKind, 201), AddEnum(graph, kKind, 0)});
    const ObjectRef empty = AddDictionary(graph, kKind, PrimitiveType::Single, {});
    // The empty dictionary is the case with no pairs at all, which must read back as empty and not
    // as a fault.
    const ObjectRef map = AddDictionary(graph, kKind, PrimitiveType::Single,
                                        {{AddEnum(graph, kKind, 9), 4.0f}, {AddEnum(graph, kKind, 2), 0.5f}});
    // Names, types and the values given to the object below are matched by position, so all three
    // must keep the same order.
    const auto layout = std::make_shared<const ClassLayout>(
        ClassLayout{"Demo.Holder",
                    "Demo",
                    {"floats", "kinds", "empty", "map"},
                    {MemberType::SystemClass(ListTypeName(PrimitiveType::Single)),
                     MemberType::SystemClass(ListTypeName(kKind)),
                     MemberType::SystemClass(DictionaryTypeName(kKind, PrimitiveType::Single)),
                     MemberType::SystemClass(DictionaryTypeName(kKind, PrimitiveType::Single))}});
    graph.root = graph.Add(Object{ClassObject{layout, {floats, kinds, empty, map}}});

    const Graph read = ThroughBytes(graph);
    SchemaReader in(read);
    const auto holder = in.Instance(Value(*read.root), "Demo.Holder", "Demo", 0);
    ASSERT_TRUE(holder.has_value());
    // Finds a member by its name in the layout and returns the value at the same position. An
    // unknown name gives a default Value.
    const auto member = [&](const char* name) {
        const auto& instance = std::get<ClassObject>(read.objects[holder->index].body);
        for (std::size_t i = 0; i < instance.values.size(); ++i) {
            if (instance.layout->memberNames[i] == name) {
                return instance.values[i];
            }
        }
        return Value{};
    };
    EXPECT_EQ(in.List(member("floats"), PrimitiveType::Single, 0), (std::vector<Value>{-1.0f, 0.0f, 12.5f}));
    const auto kindItems = in.List(member("kinds"), kKind, 0);
    ASSERT_EQ(kindItems.size(), 2u);
    EXPECT_EQ(in.Enum(kindItems[0], kKind, 0), 201);
    EXPECT_EQ(in.Enum(kindItems[1], kKind, 0), 0);
    EXPECT_TRUE(in.Dictionary(member("empty"), kKind, PrimitiveType::Single, 0).empty());
    // Key 9 was added before key 2, so the checks below also show that entries keep their stored
    // order and are not sorted by key.
    const auto entries = in.Dictionary(member("map"), kKind, PrimitiveType::Single, 0);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], (std::pair<std::int32_t, Value>{9, 4.0f}));
    EXPECT_EQ(entries[1], (std::pair<std::int32_t, Value>{2, 0.5f}));
    // The reader records a fault instead of throwing, so this one check at the end covers all the
    // calls above.
    EXPECT_FALSE(in.error().has_value()) << in.error()->Describe();
}

// Replaces one value of the class object at `ref`, to make a graph .NET would not have written.
void SetMember(Graph& graph, ObjectRef ref, std::size_t index, Value value) {
    // The index is the member's position in its layout and must lie within it. std::get throws if
    // the reference is not to a class object.
    std::get<ClassObject>(graph.objects[ref.index].body).values[index] = value;
}

TEST(DotNetTypes, SchemaFaultsAreReportedAtTheirObject) {
    // One faulty graph, the call that should notice it, and a piece of the expected reason.
    struct Case {
        const char* name;
        std::function<Graph()> build;
        std::function<void(SchemaReader&, const Value&)> read;
        const char* reason;
    };
    const auto dictionary = [](SchemaReader& in, const Value& root) {
        in.Dictionary(root, kKind, PrimitiveType::Single, 0);
    };
    // Builds a new graph on each call, so a change made for one case does not reach another.
    const auto twoEntries = [] {
        Graph graph;
        graph.root = AddDictionary(graph, kKind, PrimitiveType::Single,
                                   {{AddEnum(graph, kKind, 1), 1.0f}, {AddEnum(graph, kKind, 2), 2.0f}});
        return graph;
    };
    const Case cases[] = {
        {"a key stored twice",
         [&] {
             Graph graph;
             graph.root = AddDictionary(graph, kKind, PrimitiveType::Single,
                                        {{AddEnum(graph, kKind, 1), 1.0f}, {AddEnum(graph, kKind, 1), 2.0f}});
             return graph;
         },
         dictionary, "the key 1 appears twice in a dictionary"},
        {"pairs but no buckets",
         [&] {
             Graph graph = twoEntries();
             // Member 2 is the hash size. Setting it to 0 contradicts the two pairs that are still
             // stored.
             SetMember(graph, *graph.root, 2, std::int32_t{0});
             return graph;
         },
         dictionary, "a dictionary with pairs but a hash size of 0"},
        {"buckets but no pairs",
         [&] {
             Graph graph = twoEntries();
             // Member 3 holds the pairs. Here the hash size stays as it was, the opposite of the
             // case before.
             SetMember(graph, *graph.root, 3, Null{});
             return graph;
         },
         dictionary, "a dictionary with buckets but no KeyValuePairs"},
        {"a list longer than its items",
         [] {
             Graph graph;
             graph.root = AddList(graph, PrimitiveType::Single, {1.0f});
             // Member 1 is the list's size, now 2, while the item array still has one element.
             SetMember(graph, *graph.root, 1, std::int32_t{2});
             return graph;
         },
         [](SchemaReader& in, const Value& root) { in.List(root, PrimitiveType::Single, 0); },
         "a list of size 2 over an array of 1"},
        {"a list of another element type",
         [] {
             Graph graph;
             // This list is well formed; the fault is only that it is read as a list of Single.
             graph.root = AddList(graph, PrimitiveType::Boolean, {true});
             return graph;
         },
         [](SchemaReader& in, const Value& root) { in.List(root, PrimitiveType::Single, 0); },
         "where an instance of System.Collections.Generic.List`1[[System.Single"},
        {"an enum of another library",
         [] {
             Graph graph;
             // The name matches and only the library differs, so comparing names alone would miss
             // it. AddEnum returns a Value, and the root needs the reference inside it.
             graph.root = std::get<ObjectRef>(AddEnum(graph, EnumType{"Demo.Kind", "Other"}, 3));
             return graph;
         },
         [](SchemaReader& in, const Value& root) { in.Enum(root, kKind, 0); },
         "Demo.Kind of the library \"Other\" where the one of \"Demo\" is expected"},
    };
    for (const auto& c : cases) {
        // The byte round trip must succeed even for these graphs, because their faults lie in what
        // the values mean and not in how they are encoded.
        const Graph read = ThroughBytes(c.build());
        SchemaReader in(read);
        c.read(in, Value(*read.root));
        ASSERT_TRUE(in.error().has_value()) << c.name;
        // Looks for a part of the reason, so a case can give just the start of a long type name,
        // as the Single list does.
        EXPECT_NE(in.error()->reason.find(c.reason), std::string::npos)
            << c.name << ": " << in.error()->Describe();
        // An offset above 0 shows that the fault was tied to an object in the bytes.
        EXPECT_GT(in.error()->offset, 0u) << c.name;
    }
}

}  // namespace
}  // namespace engine::nrbf
