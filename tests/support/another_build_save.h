#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "nrbf/writer.h"
#include "persistence/user_data_nrbf.h"

namespace testing_support {

// The record with a member the reader passes over, as another build of the game might write it: it
// reads as the same record, but is not the bytes this game writes for it.
inline std::vector<std::uint8_t> AnotherBuildsSave(const game::UserData& record) {
    engine::nrbf::Graph graph = game::UserDataToGraph(record);
    auto& root = std::get<engine::nrbf::ClassObject>(graph.objects[graph.root->index].body);
    auto layout = std::make_shared<engine::nrbf::ClassLayout>(*root.layout);
    layout->memberNames.push_back("fromAnotherBuild");
    layout->memberTypes.push_back(engine::nrbf::MemberType::Primitive(engine::nrbf::PrimitiveType::Int32));
    root.layout = layout;
    root.values.push_back(std::int32_t{7});
    return engine::nrbf::Write(graph).value();
}

}  // namespace testing_support
