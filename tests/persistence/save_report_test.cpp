/*
 * Runs InspectSaveFile over save files and checks its exit code, its printed JSON and its error
 * text. Fuzz corpus seeds give the fixed inputs, and saves written to a scratch folder give values
 * and byte layouts the tests make up. Inspect collects the code and both streams for each run. The
 * Record view shows the decoded save, Graph the stored objects, and Exact also demands the
 * encoder's own bytes.
 */
#include "persistence/save_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "persistence/source_files.h"
#include "persistence/user_data_nrbf.h"
#include "support/another_build_save.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

// Builds the path without looking at the disk, so a failure case can name missing.dat, which must
// stay absent from the corpus.
std::string Seed(const char* name) {
    return (testing::SourceRoot() / "fuzz" / "corpus" / name).string();
}

struct Inspected {
    int code;
    std::string out;
    std::string err;
};

Inspected Inspect(const std::string& path, InspectView view = InspectView::Record) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = InspectSaveFile(path, view, out, err);
    return {code, out.str(), err.str()};
}

TEST(SaveInspection, PrintsASaveAsReadableJson) {
    const Inspected result = Inspect(Seed("save.dat"));
    // Stops here on failure, since parsing the empty output of a refused file would throw and hide
    // the message in err.
    ASSERT_EQ(result.code, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["money"], 987.5);
    EXPECT_EQ(json["dateTimeOfPause"]["kind"], "Local");
    EXPECT_EQ(json["dateTimeOfPause"]["text"], "2024-05-06 07:08:09.0000000");
    EXPECT_EQ(json["entities"]["Copper"]["currentCount"], 42);
    EXPECT_EQ(json["alloyFactEntityType"], nlohmann::json({"Steel", "Duralumin", "None"}));
    EXPECT_EQ(json["alloysRemainingTime"], nlohmann::json({12.5, -1.0, 0.0}));
}

TEST(SaveInspection, SaysWhereAndWhyAFileFails) {
    struct Case {
        std::string path;
        InspectView view;
        int code;
        std::string err;
    };
    // Code 1 means the file was read and refused, code 2 that it could not be opened. Messages for
    // 1 begin with the path, the one for 2 with the step that failed. Offset 17 is the first byte
    // after the header, where the root of that seed starts.
    const Case cases[] = {
        {Seed("cut.dat"), InspectView::Record, 1, Seed("cut.dat") + ": damaged at byte offset "},
        {Seed("cut.dat"), InspectView::Graph, 1, Seed("cut.dat") + ": damaged at byte offset "},
        {Seed("not-a-save.dat"), InspectView::Record, 1,
         Seed("not-a-save.dat") + ": not a save: byte offset 17: the root is a string, not a UserData"},
        {Seed("missing.dat"), InspectView::Record, 2,
         "open " + Seed("missing.dat") + ": No such file or directory"},
    };
    for (const auto& c : cases) {
        const Inspected result = Inspect(c.path, c.view);
        EXPECT_EQ(result.code, c.code) << c.path;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the exact offset of the damage in cut.dat stays open.
        EXPECT_EQ(result.err.rfind(c.err, 0), 0u) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

TEST(SaveInspection, ShowsTheGraphOfAnyReadableFile) {
    const Inspected result = Inspect(Seed("save.dat"), InspectView::Graph);
    ASSERT_EQ(result.code, 0) << result.err;
    const auto json = nlohmann::json::parse(result.out);
    const auto& root = json["objects"][json["root"].get<std::size_t>()];
    EXPECT_EQ(root["class"], "IdleIndustry.UserData");
    // After the 17-byte header and the library record: type, id, one length byte, 67 bytes of name.
    EXPECT_EQ(root["offset"], 17 + 1 + 4 + 1 + 67);
    EXPECT_EQ(root["members"]["money"], 987.5);
    EXPECT_TRUE(root["members"]["entities"].contains("$ref"));
}

// Numbers JSON has no form for are spelt out, not printed as null, in both views.
TEST(SaveInspection, SpellsOutNumbersThatAreNoneOrEndless) {
    testing_support::ScratchFolder folder;
    const std::string path = (folder.Path() / "UserData.dat").string();
    UserData data;
    // One double and two floats, with both signs of infinity, so both number widths are covered,
    // in a plain member, a map and a list.
    data.money = std::numeric_limits<double>::quiet_NaN();
    data.oresFactoryTime[EntityType::Copper] = std::numeric_limits<float>::infinity();
    data.alloysRemainingTime = {-std::numeric_limits<float>::infinity()};
    data.alloyFactEntityType = {EntityType::Steel};
    data.alloyFactIsMining = {true};
    const auto bytes = EncodeUserData(data).value();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Inspect opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    const Inspected record = Inspect(path);
    ASSERT_EQ(record.code, 0) << record.err;
    const auto json = nlohmann::json::parse(record.out);
    EXPECT_EQ(json["money"], "NaN");
    EXPECT_EQ(json["oresFactoryTime"]["Copper"], "Infinity");
    EXPECT_EQ(json["alloysRemainingTime"], nlohmann::json({"-Infinity"}));

    const Inspected graph = Inspect(path, InspectView::Graph);
    ASSERT_EQ(graph.code, 0) << graph.err;
    // ordered_json keeps the keys as printed. The plain json type sorts them, so begin() below
    // would give the alphabetically first member whatever the file held.
    const auto objects = nlohmann::ordered_json::parse(graph.out)["objects"];
    EXPECT_EQ(objects[0]["members"]["money"], "NaN");
    // Members keep the order of the file.
    EXPECT_EQ(objects[0]["members"].begin().key(), "dateTimeOfPause");
}

// A link named by hand is followed: only the game refuses links.
TEST(SaveInspection, FollowsALinkItIsGiven) {
    testing_support::ScratchFolder folder;
    const auto link = folder.Path() / "link.dat";
    // The target comes first. A relative target would be looked up from the scratch folder, so the
    // seed path has to be absolute.
    std::filesystem::create_symlink(Seed("save.dat"), link);
    const Inspected result = Inspect(link.string());
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(nlohmann::json::parse(result.out)["money"], 987.5);
}

// A save from another build of the game (the browser's) must be the bytes this one writes for its record.
TEST(SaveInspection, ExactlyAcceptsOnlyTheBytesTheGameWritesForTheRecord) {
    testing_support::ScratchFolder folder;
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        const auto path = (folder.Path() / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    };
    UserData record = GetStartingUserData();
    record.money = 4321;
    const auto written = EncodeUserData(record);
    ASSERT_TRUE(written.ok());
    const Inspected exact = Inspect(write("exact.dat", written.value()), InspectView::Exact);
    EXPECT_EQ(exact.code, 0) << exact.err;
    EXPECT_EQ(nlohmann::json::parse(exact.out)["money"], 4321);
    // The seed is held to the same rule, so a change in the encoder's output means renewing it.
    EXPECT_EQ(Inspect(Seed("save.dat"), InspectView::Exact).code, 0);

    // Same record, different bytes: the Record view takes the file, so the refusal below comes
    // from comparing bytes and not from unreadable contents.
    const std::string path = write("other.dat", testing_support::AnotherBuildsSave(record));
    EXPECT_EQ(Inspect(path).code, 0) << "it is a readable save";
    const Inspected refused = Inspect(path, InspectView::Exact);
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.out.empty());
    EXPECT_NE(refused.err.find("not the bytes the game writes for this record: they differ from byte offset"),
              std::string::npos)
        << refused.err;
}

}  // namespace
}  // namespace game
