// Feeds the save reader outside bytes. Besides not crashing, what it accepts must hold together: a
// decoded record writes and reads back to the same bytes, and any graph read writes and reads again.

#include <cstddef>
#include <cstdint>
#include <span>

#include "nrbf/graph_json.h"
#include "nrbf/reader.h"
#include "nrbf/writer.h"
#include "persistence/user_data_json.h"
#include "persistence/user_data_nrbf.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckRecord(std::span<const std::uint8_t> bytes) {
    const game::DecodedUserData decoded = game::DecodeUserData(bytes);
    if (decoded.status != game::DecodeStatus::Decoded) {
        return;
    }
    const auto written = game::EncodeUserData(decoded.data);
    Require(written.ok());
    const game::DecodedUserData again = game::DecodeUserData(written.value());
    Require(again.status == game::DecodeStatus::Decoded);
    const auto rewritten = game::EncodeUserData(again.data);
    Require(rewritten.ok() && rewritten.value() == written.value());
    Require(!game::UserDataToJson(decoded.data).dump().empty());
}

void CheckGraph(std::span<const std::uint8_t> bytes) {
    const auto graph = engine::nrbf::Read(bytes);
    if (!graph.ok()) {
        Require(graph.error().offset <= bytes.size());
        return;
    }
    Require(!engine::nrbf::GraphToJson(graph.value()).dump().empty());
    const auto written = engine::nrbf::Write(graph.value());
    Require(written.ok());
    const auto again = engine::nrbf::Read(written.value());
    Require(again.ok());
    const auto rewritten = engine::nrbf::Write(again.value());
    Require(rewritten.ok() && rewritten.value() == written.value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    CheckRecord(bytes);
    CheckGraph(bytes);
    return 0;
}
