// The fuzzer's kept corpus, replayed by every build, the sanitizer one included: each input ends in a
// plain result, and a record that decodes is written, read and written again to the same bytes (bytes,
// not records: a fuzzed float may be NaN).
#include <gtest/gtest.h>

#include <filesystem>

#include "persistence/source_files.h"
#include "persistence/user_data_nrbf.h"

namespace game {
namespace {

TEST(FuzzCorpus, EveryKeptInputEndsInAResultAndDecodedRecordsWriteBackStably) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testing::SourceRoot() / "fuzz" / "corpus")) {
        const auto bytes = testing::ReadBytes(entry.path());
        const DecodedUserData decoded = DecodeUserData(bytes);
        ++inputs;
        if (decoded.status != DecodeStatus::Decoded) {
            continue;
        }
        const auto written = EncodeUserData(decoded.data);
        ASSERT_TRUE(written.ok()) << entry.path().filename() << ": " << written.error().Describe();
        const DecodedUserData again = DecodeUserData(written.value());
        ASSERT_EQ(again.status, DecodeStatus::Decoded) << entry.path().filename();
        const auto rewritten = EncodeUserData(again.data);
        ASSERT_TRUE(rewritten.ok()) << entry.path().filename();
        EXPECT_EQ(rewritten.value(), written.value()) << entry.path().filename();
    }
    EXPECT_GE(inputs, 5) << "the corpus went missing";
}

}  // namespace
}  // namespace game
