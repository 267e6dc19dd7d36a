#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nrbf/graph_json.h"
#include "nrbf/reader.h"
#include "persistence/source_files.h"
#include "persistence/user_data_json.h"
#include "persistence/user_data_nrbf.h"

namespace game {
namespace {

using testing::ReadBytes;
using testing::SourceRoot;

// What the fuzzer's seeds are, so that a change to the format that makes them stale shows here.
TEST(FuzzInputs, SeedsDecodeAsTheyWereWritten) {
    const std::map<std::string, DecodeStatus> seeds = {
        {"save.dat", DecodeStatus::Decoded},
        {"new-game.dat", DecodeStatus::Decoded},
        {"cut.dat", DecodeStatus::Damaged},
        {"no-object.dat", DecodeStatus::Empty},
        {"not-a-save.dat", DecodeStatus::NotUserData},
    };
    for (const auto& [name, status] : seeds) {
        const auto decoded = DecodeUserData(ReadBytes(SourceRoot() / "fuzz" / "corpus" / name));
        EXPECT_EQ(decoded.status, status) << name << ": " << decoded.error.Describe();
    }
    EXPECT_EQ(DecodeUserData(ReadBytes(SourceRoot() / "fuzz" / "corpus" / "save.dat")).data.money, 987.5);
}

// Every input the fuzzer ever crashed on stays here, and must now end in a plain result.
TEST(FuzzInputs, PastCrashesNowEndInAResult) {
    for (const auto& entry :
         std::filesystem::directory_iterator(SourceRoot() / "tests" / "persistence" / "fuzz_regressions")) {
        if (entry.path().filename() == "README.md") {
            continue;
        }
        const auto bytes = ReadBytes(entry.path());
        const auto decoded = DecodeUserData(bytes);
        if (decoded.status == DecodeStatus::Decoded) {
            EXPECT_FALSE(UserDataToJson(decoded.data).dump().empty());
        }
        const auto graph = engine::nrbf::Read(bytes);
        if (graph.ok()) {
            EXPECT_FALSE(engine::nrbf::GraphToJson(graph.value()).dump().empty());
        }
    }
}

}  // namespace
}  // namespace game
