// The save inspector as the browser test and a player's bug report run it: its exit code says whether a
// save is what this game writes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "persistence/user_data_nrbf.h"
#include "program_run.h"
#include "support/another_build_save.h"
#include "support/scratch_folder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;

TEST(SaveInspectorProgram, ExactPassesOnlyTheBytesTheGameWritesForTheRecord) {
    testing_support::ScratchFolder folder;
    game::UserData record = game::GetStartingUserData();
    record.money = 987.5;
    const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = (folder.Path() / name).string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    };
    const std::string ours = write("ours.dat", game::EncodeUserData(record).value());
    const std::string another = write("another.dat", testing_support::AnotherBuildsSave(record));
    const struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;  // on its output
    } cases[] = {
        {{"--exact", ours}, 0, "\"money\": 987.5"},
        {{ours}, 0, "\"money\": 987.5"},
        {{"--exact", another}, 1, "not the bytes the game writes for this record"},
        {{another}, 0, "\"money\": 987.5"},  // a readable save all the same
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(SAVE_INSPECTOR, c.args);
        const std::string name = c.args.front() + " " + c.args.back();
        EXPECT_EQ(run.signal, 0) << name;
        EXPECT_EQ(run.exitCode, c.exitCode) << name << ":\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << name << ":\n" << run.output;
    }
}

}  // namespace
