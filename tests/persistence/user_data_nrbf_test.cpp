/*
 * Checks how a UserData record is turned into .NET binary-format bytes and back. Round trips
 * encode a record and decode it again, while the layout tests parse the bytes with the general
 * nrbf reader, so an error that encoder and decoder share would still show. For damaged input, a
 * valid record is changed either as a graph through EditRoot and ThroughBytes, or as a UserData
 * before encoding. The tests then separate what is refused, with a status and reason, from what is
 * kept with a warning. FullRecord is the common starting point, and its exact values are relied on
 * throughout.
 */
#include "persistence/user_data_nrbf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "nrbf/reader.h"
#include "nrbf/writer.h"
#include "persistence/user_data.h"

namespace game {
namespace {

namespace nrbf = engine::nrbf;
using engine::DateTime;
using engine::DateTimeKind;

// A record with every field away from its default, the factory lines holding an item producing with
// 12.5 s left, one not producing (-1) and an empty slot (None, 0).
UserData FullRecord() {
    UserData data;
    data.dateTimeOfPause = DateTime(638'412'345'678'901'234, DateTimeKind::Local);
    data.money = 1234567.25;
    // The values follow the order in which an entity is saved: type, stock, open flag, amount per
    // cycle, time per cycle, times, remaining time. Steel's stock of -1 below shows that a
    // negative count is carried through unchanged.
    data.entities[EntityType::Copper] = Entity{EntityType::Copper, 42, true, 3, 1.5f, 2, 0.0f};
    data.entities[EntityType::Steel] = Entity{EntityType::Steel, -1, true, 1, 60.0f, 0, 0.0f};
    // A type this build does not name keeps its number.
    data.entities[static_cast<EntityType>(250)] =
        Entity{static_cast<EntityType>(250), 7, true, 1, 2.0f, 0, 0.0f};
    data.playSoundFx = false;
    data.playMusic = false;
    data.learnStage0Finished = true;
    data.learnStage3Finished = true;
    data.learnStage5Finished = true;
    data.oresFactoryTime = {{EntityType::Copper, 4.0f}, {EntityType::Iron, 0.25f}};
    // Index i in the times, types and flags describes one slot, so the three lists of a line must
    // keep the same length. Removing an element from just one of them makes the record one that
    // does not come back unchanged.
    data.alloysRemainingTime = {12.5f, -1.0f, 0.0f};
    data.alloyFactEntityType = {EntityType::Steel, EntityType::Duralumin, EntityType::None};
    data.alloyFactIsMining = {true, false, false};
    data.simpleRemainingTime = {-1.0f};
    data.simpleProductFactEntityType = {EntityType::SteamEngine};
    data.simpleProductFactIsMining = {false};
    // The third line stays empty, so the round trip also covers lists of length zero.
    data.smartRemainingTime = {};
    data.smartProductFactEntityType = {};
    data.smartProductFactIsMining = {};
    return data;
}

// Takes a graph through real bytes rather than handing it to the decoder directly, so an edited
// graph must also be one that the writer can encode and the reader can parse.
DecodedUserData ThroughBytes(const nrbf::Graph& graph) {
    const auto bytes = nrbf::Write(graph);
    EXPECT_TRUE(bytes.ok()) << bytes.error().Describe();
    return DecodeUserData(bytes.value());
}

// The graph of `data` with the root's member list changed by `edit`.
nrbf::Graph EditRoot(
    const UserData& data,
    const std::function<void(nrbf::Graph&, nrbf::ClassLayout&, std::vector<nrbf::Value>&)>& edit) {
    // Works on copies of the root's layout and values, then puts both back together. The layout is
    // held through a shared pointer, so changing a copy keeps the edit away from anything else
    // that points to the same layout.
    nrbf::Graph graph = UserDataToGraph(data);
    auto& root = std::get<nrbf::ClassObject>(graph.objects[graph.root->index].body);
    auto layout = std::make_shared<nrbf::ClassLayout>(*root.layout);
    auto values = root.values;
    edit(graph, *layout, values);
    // The root is looked up again because the edit receives the whole graph and may have changed
    // its objects, which could leave the earlier reference dangling.
    auto& edited = std::get<nrbf::ClassObject>(graph.objects[graph.root->index].body);
    edited.layout = layout;
    edited.values = values;
    return graph;
}

// Returns the number of members when the name is absent. Callers use the result directly as an
// index, so they must pass a name that the layout has.
std::size_t IndexOf(const nrbf::ClassLayout& layout, const std::string& name) {
    return static_cast<std::size_t>(std::find(layout.memberNames.begin(), layout.memberNames.end(), name) -
                                    layout.memberNames.begin());
}

// Names, types and values are parallel lists, so the same index has to go from all three. Erasing
// money at index 1 moves entities from 2 to 1 in each list; leaving one list alone would pair
// every later member with the wrong type or value.
void Erase(nrbf::ClassLayout& layout, std::vector<nrbf::Value>& values, const std::string& name) {
    const std::size_t i = IndexOf(layout, name);
    layout.memberNames.erase(layout.memberNames.begin() + i);
    layout.memberTypes.erase(layout.memberTypes.begin() + i);
    values.erase(values.begin() + i);
}

TEST(UserData, StartingRecordIsANewGameDatedNow) {
    const DateTime now = DateTime::FromCivil(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);
    // A fixed clock makes the stamp predictable. The source is cleared right after the call so
    // that later tests do not run on this time.
    DateTime::SetNowSource([now] { return now; });
    const UserData data = GetStartingUserData();
    DateTime::SetNowSource({});

    // Only the money and the stamp differ from a default record, and the comparison covers the
    // remaining fields. Since both sides share those defaults, the checks after it pin down the
    // actual flags and empty containers.
    UserData expected;
    expected.money = 150;
    expected.dateTimeOfPause = now;
    EXPECT_EQ(data, expected);
    EXPECT_TRUE(data.playSoundFx);
    EXPECT_TRUE(data.playMusic);
    EXPECT_FALSE(data.learnStage0Finished || data.learnStage5Finished);
    EXPECT_TRUE(data.entities.empty() && data.oresFactoryTime.empty() && data.alloyFactEntityType.empty());
    // A default record does not read the clock; the current time comes from GetStartingUserData.
    EXPECT_EQ(UserData{}.dateTimeOfPause, DateTime());
}

TEST(UserData, EveryFieldSurvivesTheFile) {
    // Covers a filled record, one with nothing but defaults, and a new game, so both full and
    // empty containers pass through the file.
    for (const UserData& data : {FullRecord(), UserData{}, GetStartingUserData()}) {
        const auto bytes = EncodeUserData(data);
        ASSERT_TRUE(bytes.ok()) << bytes.error().Describe();
        const DecodedUserData decoded = DecodeUserData(bytes.value());
        ASSERT_EQ(decoded.status, DecodeStatus::Decoded) << decoded.error.Describe();
        EXPECT_EQ(decoded.data, data);
        // Checked separately so that a lost kind shows even if comparing two times looks at their
        // ticks alone.
        EXPECT_EQ(decoded.data.dateTimeOfPause.Kind(), data.dateTimeOfPause.Kind());
    }
}

TEST(UserData, TheRootRecordsItsFieldsInOrderWithDotNetTypes) {
    const auto bytes = EncodeUserData(FullRecord());
    ASSERT_TRUE(bytes.ok());
    // Parsed with the general reader, not DecodeUserData, because the names and types in the file
    // are what is being tested and the decoder would hide them.
    const auto graph = nrbf::Read(bytes.value());
    ASSERT_TRUE(graph.ok());
    const auto& root = std::get<nrbf::ClassObject>(graph.value().objects[graph.value().root->index].body);
    const std::string library = "IdleIndustry, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    EXPECT_EQ(root.layout->name, "IdleIndustry.UserData");
    EXPECT_EQ(root.layout->library, library);
    // The positions matter below as well: index 0 is dateTimeOfPause, 2 is entities, 11 is
    // oresFactoryTime, 15 is alloyFactEntityType and 16 is alloyFactIsMining. Adding or moving a
    // field shifts the indexes used for memberTypes.
    const std::vector<std::string> order = {"dateTimeOfPause",
                                            "money",
                                            "entities",
                                            "playSoundFx",
                                            "playMusic",
                                            "learnStage0Finished",
                                            "learnStage1Finished",
                                            "learnStage2Finished",
                                            "learnStage3Finished",
                                            "learnStage4Finished",
                                            "learnStage5Finished",
                                            "oresFactoryTime",
                                            "alloysRemainingTime",
                                            "simpleRemainingTime",
                                            "smartRemainingTime",
                                            "alloyFactEntityType",
                                            "alloyFactIsMining",
                                            "simpleProductFactEntityType",
                                            "simpleProductFactIsMining",
                                            "smartProductFactEntityType",
                                            "smartProductFactIsMining"};
    EXPECT_EQ(root.layout->memberNames, order);
    const std::string mscorlib =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // Inside a generic type's name each argument carries its own assembly, so the enum's name is
    // joined to the library here and reused in the three expected names that contain it.
    const std::string entityType = "IdleIndustry.EntityType, " + library;
    EXPECT_EQ(root.layout->memberTypes[0], nrbf::MemberType::Primitive(nrbf::PrimitiveType::DateTime));
    // The number after the backquote counts the type arguments, and each argument sits in its own
    // brackets. Both types here belong to the game's library, whereas Single and Boolean below are
    // qualified with mscorlib.
    EXPECT_EQ(root.layout->memberTypes[2],
              nrbf::MemberType::SystemClass("System.Collections.Generic.Dictionary`2[[" + entityType +
                                            "],[IdleIndustry.Entity, " + library + "]]"));
    EXPECT_EQ(root.layout->memberTypes[11],
              nrbf::MemberType::SystemClass("System.Collections.Generic.Dictionary`2[[" + entityType +
                                            "],[System.Single, " + mscorlib + "]]"));
    EXPECT_EQ(root.layout->memberTypes[15],
              nrbf::MemberType::SystemClass("System.Collections.Generic.List`1[[" + entityType + "]]"));
    EXPECT_EQ(root.layout->memberTypes[16],
              nrbf::MemberType::SystemClass("System.Collections.Generic.List`1[[System.Boolean, " + mscorlib +
                                            "]]"));
}

// Each saved entity is one record whose members keep their names, order and types in the file.
TEST(UserData, AnEntityRecordsItsFieldsInOrderWithDotNetTypes) {
    // A single entity is saved, so the search below can find at most one instance and does not
    // depend on the order of objects in the file.
    UserData data;
    data.entities[EntityType::Steel] = Entity{EntityType::Steel, 42, true, 3, 1.5f, 2, 0.0f};
    const auto bytes = EncodeUserData(data);
    ASSERT_TRUE(bytes.ok());
    const auto graph = nrbf::Read(bytes.value());
    ASSERT_TRUE(graph.ok());
    // Stays null when no object has the entity's class name, which the assertion after the loop
    // reports before the pointer is used.
    const nrbf::ClassObject* entity = nullptr;
    for (const auto& object : graph.value().objects) {
        const auto* instance = std::get_if<nrbf::ClassObject>(&object.body);
        if (instance != nullptr && instance->layout->name == "IdleIndustry.Entity") {
            entity = instance;
        }
    }
    ASSERT_NE(entity, nullptr);
    const std::string library = "IdleIndustry, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    EXPECT_EQ(entity->layout->library, library);
    const std::vector<std::string> order = {"entityType",         "currentCount", "isOpen",
                                            "minedCountPerCycle", "timePerCycle", "times",
                                            "remainingTime"};
    EXPECT_EQ(entity->layout->memberNames, order);
    using nrbf::MemberType;
    using nrbf::PrimitiveType;
    // The enum is declared as a class of the game's library, not as a plain Int32, because it is
    // stored as an object of its own. The other six members are primitives written in place.
    const std::vector<MemberType> types = {
        MemberType::Class("IdleIndustry.EntityType", library), MemberType::Primitive(PrimitiveType::Int32),
        MemberType::Primitive(PrimitiveType::Boolean),         MemberType::Primitive(PrimitiveType::Int32),
        MemberType::Primitive(PrimitiveType::Single),          MemberType::Primitive(PrimitiveType::Int32),
        MemberType::Primitive(PrimitiveType::Single)};
    EXPECT_EQ(entity->layout->memberTypes, types);
    // Distinct values, so that two members of one type swapped in the file show.
    ASSERT_EQ(entity->values.size(), order.size());
    // The first value is a reference into the graph's objects, not the number itself. Following it
    // leads to an instance whose one value is the Int32 behind Steel, 83.
    const auto& type = std::get<nrbf::ClassObject>(
        graph.value().objects[std::get<nrbf::ObjectRef>(entity->values[0]).index].body);
    EXPECT_EQ(type.values, std::vector<nrbf::Value>{std::int32_t{83}});
    // The integers are spelled as int32 because a Value also holds its type: a number of another
    // width would be a different value. The type reference at index 0 is skipped, having been
    // checked above.
    const std::vector<nrbf::Value> rest = {std::int32_t{42}, true, std::int32_t{3}, 1.5f,
                                           std::int32_t{2},  0.0f};
    EXPECT_EQ(std::vector<nrbf::Value>(entity->values.begin() + 1, entity->values.end()), rest);
}

TEST(UserData, TwoDecodesGiveIndependentRecords) {
    const auto bytes = EncodeUserData(FullRecord());
    ASSERT_TRUE(bytes.ok());
    DecodedUserData first = DecodeUserData(bytes.value());
    const DecodedUserData second = DecodeUserData(bytes.value());
    ASSERT_EQ(first.data, second.data);
    // Changes one map entry and one list element in the first record. If the two decodes shared
    // containers, the second would show 0 and None instead of 42 and Steel.
    first.data.entities[EntityType::Copper].currentCount = 0;
    first.data.alloyFactEntityType[0] = EntityType::None;
    EXPECT_EQ(second.data.entities.at(EntityType::Copper).currentCount, 42);
    EXPECT_EQ(second.data.alloyFactEntityType[0], EntityType::Steel);
}

TEST(UserData, MapsAndListsThatAreNullOrMissingReadAsEmpty) {
    UserData data = FullRecord();
    // Covers both ways a container can be absent: the member is there but holds null, or the
    // member is not in the layout at all.
    const auto decoded = ThroughBytes(EditRoot(data, [](nrbf::Graph&, auto& layout, auto& values) {
        values[IndexOf(layout, "entities")] = nrbf::Null{};
        // All three lists of the component line become null together. Clearing one alone would
        // leave lengths such as 0, 1 and 1, which is the uneven case tested further down.
        values[IndexOf(layout, "simpleRemainingTime")] = nrbf::Null{};
        values[IndexOf(layout, "simpleProductFactEntityType")] = nrbf::Null{};
        values[IndexOf(layout, "simpleProductFactIsMining")] = nrbf::Null{};
        // Of these four, only oresFactoryTime holds anything in the full record. The three smart
        // lists are already empty, so removing them must not change the result, and the expected
        // record below has no lines for them.
        for (const char* name : {"oresFactoryTime", "smartRemainingTime", "smartProductFactEntityType",
                                 "smartProductFactIsMining"}) {
            Erase(layout, values, name);
        }
        // A member this build does not know is passed over.
        layout.memberNames.push_back("addedLater");
        layout.memberTypes.push_back(nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int64));
        // The unknown member gets a name, a type and a value, keeping the three lists equal in
        // length so that the graph can still be written.
        values.push_back(std::int64_t{5});
    }));
    ASSERT_EQ(decoded.status, DecodeStatus::Decoded) << decoded.error.Describe();
    data.entities.clear();
    data.oresFactoryTime.clear();
    data.simpleRemainingTime.clear();
    data.simpleProductFactEntityType.clear();
    data.simpleProductFactIsMining.clear();
    EXPECT_EQ(decoded.data, data);
}

// Each case builds a graph, sends it through bytes and compares the status and the reason. Empty,
// NotUserData and Damaged are kept apart: nothing stored, something else stored, and a UserData
// that cannot be read.
TEST(UserData, RecordsOfTheWrongShapeAreRefused) {
    struct Case {
        const char* name;
        std::function<nrbf::Graph()> build;
        DecodeStatus status;
        const char* reason;
    };
    // Wraps an edit in a function that builds the graph when its case runs. The edit is captured
    // by value because the returned function outlives this call.
    const auto edited =
        [](std::function<void(nrbf::Graph&, nrbf::ClassLayout&, std::vector<nrbf::Value>&)> edit) {
            return [edit] { return EditRoot(FullRecord(), edit); };
        };
    const Case cases[] = {
        {"the graph of a null object", [] { return nrbf::Graph{}; }, DecodeStatus::Empty, ""},
        {"a string at the root",
         [] {
             nrbf::Graph graph;
             graph.root = graph.Add(nrbf::Object{nrbf::StringObject{"UserData"}});
             return graph;
         },
         DecodeStatus::NotUserData, "the root is a string, not a UserData"},
        {"another class at the root",
         edited([](auto&, auto& layout, auto&) { layout.name = "IdleIndustry.Settings"; }),
         DecodeStatus::NotUserData, "the root is an instance of IdleIndustry.Settings, not a UserData"},
        {"money missing", edited([](auto&, auto& layout, auto& values) { Erase(layout, values, "money"); }),
         DecodeStatus::Damaged, "IdleIndustry.UserData has no member money"},
        {"money stored as Int32", edited([](auto&, auto& layout, auto& values) {
             // The declared type and the value change together, so the file itself stays well
             // formed and the refusal comes from the decoder. It does not widen the Int32 150 to a
             // Double.
             const std::size_t i = IndexOf(layout, "money");
             layout.memberTypes[i] = nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32);
             values[i] = std::int32_t{150};
         }),
         DecodeStatus::Damaged, "money is declared Primitive Int32 where Primitive Double is expected"},
        {"a null entity", edited([](nrbf::Graph& graph, auto&, auto&) {
             // Finds the pairs of the entities map by their shape: members named key and value,
             // with a class as the value's type. Pairs of oresFactoryTime have the same names but
             // hold a Single, so they are left alone. The names are compared first, which
             // guarantees that memberTypes[1] exists when it is read.
             for (auto& object : graph.objects) {
                 auto* instance = std::get_if<nrbf::ClassObject>(&object.body);
                 if (instance != nullptr &&
                     instance->layout->memberNames == std::vector<std::string>{"key", "value"} &&
                     instance->layout->memberTypes[1].binaryType == nrbf::BinaryType::Class) {
                     instance->values[1] = nrbf::Null{};
                 }
             }
         }),
         DecodeStatus::Damaged, "a null where an instance of IdleIndustry.Entity is expected"},
    };
    for (const auto& c : cases) {
        const DecodedUserData decoded = ThroughBytes(c.build());
        EXPECT_EQ(decoded.status, c.status) << c.name << ": " << decoded.error.Describe();
        // The expected text only has to occur within the reason, so the decoder may put further
        // detail around it.
        EXPECT_NE(decoded.error.reason.find(c.reason), std::string::npos)
            << c.name << ": " << decoded.error.Describe();
    }
}

// One damaged factory line costs that line's undescribed slots, not the whole save.
TEST(UserData, AFactoryLineWhoseListsDifferInLengthKeepsTheSlotsAllThreeDescribe) {
    // damage is applied to the record before it is encoded, and kept to a fresh full record to
    // form the expected result. Keeping them apart lets the expected slots differ from merely
    // undoing the damage.
    struct Case {
        const char* name;
        std::function<void(UserData&)> damage;
        std::function<void(UserData&)> kept;
        const char* warning;
    };
    // Drops index 2 from all three alloy lists, leaving Steel and Duralumin. With 3 types, 2 flags
    // and 3 times, only the first 2 slots are described by every list, so the shortest list
    // decides.
    const auto lastAlloySlotGone = [](UserData& data) {
        data.alloyFactIsMining.pop_back();
        data.alloyFactEntityType.pop_back();
        data.alloysRemainingTime.pop_back();
    };
    const Case cases[] = {
        {"a flag missing", [](UserData& data) { data.alloyFactIsMining.pop_back(); }, lastAlloySlotGone,
         "the lists of the alloy line differ in length: 3 types, 2 flags, 3 times; its first 2 slots are "
         "kept"},
        {"a time missing", [](UserData& data) { data.alloysRemainingTime.pop_back(); }, lastAlloySlotGone,
         "the lists of the alloy line differ in length: 3 types, 3 flags, 2 times; its first 2 slots are "
         "kept"},
        {"a time too many", [](UserData& data) { data.simpleRemainingTime.push_back(5); }, [](UserData&) {},
         "the lists of the component line differ in length: 1 types, 1 flags, 2 times; its first 1 slots are "
         "kept"},
        {"types alone", [](UserData& data) { data.smartProductFactEntityType = {EntityType::CarI}; },
         [](UserData&) {},
         "the lists of the finished-product line differ in length: 1 types, 0 flags, 0 times; its first 0 "
         "slots are kept"},
    };
    for (const Case& c : cases) {
        UserData damaged = FullRecord();
        c.damage(damaged);
        // The encoder writes the uneven lists as they are; the lengths are reconciled on decoding,
        // where the warning names all three.
        const DecodedUserData decoded = DecodeUserData(EncodeUserData(damaged).value());
        ASSERT_EQ(decoded.status, DecodeStatus::Decoded) << c.name << ": " << decoded.error.Describe();
        UserData expected = FullRecord();
        c.kept(expected);
        EXPECT_EQ(decoded.data, expected) << c.name;
        // Comparing the whole list also proves that the undamaged lines raise no warning.
        EXPECT_EQ(decoded.warnings, std::vector<std::string>{c.warning}) << c.name;
    }
}

}  // namespace
}  // namespace game
