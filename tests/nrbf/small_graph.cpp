/*
 * Builds a fixed object graph by hand: the leaf values and collections go in first, then one class
 * object whose members refer to them and which becomes the root. Tests can then write and read a
 * graph whose contents they know in full.
 */
#include "nrbf/small_graph.h"

#include <memory>

namespace engine::nrbf::testing {

Graph SmallGraph() {
    Graph graph;
    const ObjectRef name = graph.Add(Object{StringObject{"hi"}});
    const Value kind = AddEnum(graph, kKind, 2);
    const ObjectRef times = AddList(graph, PrimitiveType::Single, {1.5f});
    const ObjectRef kinds = AddList(graph, kKind, {AddEnum(graph, kKind, 1)});
    const ObjectRef map =
        AddDictionary(graph, kKind, PrimitiveType::Single, {{AddEnum(graph, kKind, 3), 0.25f}});
    // Names, types and values are parallel lists matched by position, thirteen entries each, so a
    // new member needs an entry at the same place in all three.
    auto layout = std::make_shared<const ClassLayout>(ClassLayout{
        "Demo.Box",
        kLibrary,
        {"count", "on", "ratio", "money", "big", "when", "name", "again", "kind", "none", "times", "kinds",
         "map"},
        {MemberType::Primitive(PrimitiveType::Int32), MemberType::Primitive(PrimitiveType::Boolean),
         MemberType::Primitive(PrimitiveType::Single), MemberType::Primitive(PrimitiveType::Double),
         MemberType::Primitive(PrimitiveType::Int64), MemberType::Primitive(PrimitiveType::DateTime),
         MemberType::Plain(BinaryType::String), MemberType::Plain(BinaryType::String),
         MemberType::Class("Demo.Kind", kLibrary), MemberType::Plain(BinaryType::Object),
         MemberType::SystemClass(kSingleList), MemberType::SystemClass(kKindList),
         MemberType::SystemClass(kMap)},
    });
    // Added last because its values hold the references returned above.
    graph.root = graph.Add(Object{ClassObject{
        layout,
        {std::int32_t{7}, true, 0.5f, 2.5, std::int64_t{-2}, kWhen, name, name, kind, Null{}, times, kinds,
         map},
    }});
    return graph;
}

}  // namespace engine::nrbf::testing
