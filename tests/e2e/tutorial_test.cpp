// Plays the real game in a window through the tutorial's first stages from a script of taps, then reads
// the save it left through the save inspector. Run under xvfb-run, which gives it a display.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/entity_type.h"
#include "engine/input_script.h"
#include "money_reckoning.h"

namespace {

namespace fs = std::filesystem;
using game::EntityType;

// The step handed both to Reckon and to the game as --fixed-dt. The two must agree, since a mine's
// deliveries are counted in frames of this length.
constexpr float kFrameTime = 0.02f;
constexpr float kSecondsAfterTheScript = 1.0f;

// A file that cannot be opened gives an empty string, not an error, so callers notice it later,
// when the parsing of that text fails.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// std::system returns an encoded wait status, not the exit code itself. Anything but a normal exit
// becomes -1, which can't pass for the 0 the tests expect.
int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The script's last gesture ends, then the game runs on a little before --frames quits it.
int FramesFor(const engine::ParsedInputScript& script) {
    float end = 0;
    for (const engine::ScriptAction& action : script.actions) {
        // The maximum is taken over start plus duration, because a long drag may end after a
        // gesture that starts later. A last gesture at 10 s lasting 0.5 s gives (10.5 + 1) / 0.02,
        // about 575 frames.
        end = std::max(end, action.time + action.duration);
    }
    return static_cast<int>(std::ceil((end + kSecondsAfterTheScript) / kFrameTime));
}

// Gives each test an emptied temporary folder: Play runs the game on its data subfolder, and
// Inspect then turns the save found there into JSON.
class TutorialInAWindow : public testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run under xvfb-run, as CTest does";
        }
        folder_ = fs::temp_directory_path() / ("industry_e2e_" + std::to_string(getpid()));
        // The name depends only on the process id, so a folder may remain from an earlier run or
        // test. A save left in it would keep the game from starting new.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
    }
    // Kept after a failure, to look at the log and the last frame.
    void TearDown() override {
        // TearDown also runs after a skip in SetUp, when folder_ is still empty.
        if (!HasFailure() && !IsSkipped()) {
            fs::remove_all(folder_);
        }
    }

    // In a sanitizer build the X11 and D-Bus libraries SDL loads keep allocations that the leak checker
    // cannot place once they are unloaded, so the windowed game is not leak-checked.
    int Play(const fs::path& script, int frames, float frameTime = kFrameTime,
             const fs::path& pictures = {}) const {
        const fs::path last = (pictures.empty() ? folder_ : pictures) / "last.png";
        // The paths are quoted for the shell, so that spaces don't split them. The game's stderr
        // goes to log.txt, which the tests print when the exit code is not 0.
        const std::string command =
            "env ASAN_OPTIONS=detect_leaks=0 '" INDUSTRY "' --size 540x960 --fixed-dt " +
            std::to_string(frameTime) + " --frames " + std::to_string(frames) + " --data-dir '" +
            (folder_ / "data").string() + "' --input '" + script.string() + "' --screenshot '" +
            last.string() + "' 2> '" + (folder_ / "log.txt").string() + "'";
        return ExitCode(std::system(command.c_str()));
    }

    nlohmann::json Inspect(int& exitCode) const {
        const std::string command = "'" SAVE_INSPECTOR "' '" + (folder_ / "data" / "UserData.dat").string() +
                                    "' > '" + (folder_ / "save.json").string() + "'";
        exitCode = ExitCode(std::system(command.c_str()));
        // With exceptions turned off, unreadable output gives a discarded value that is not an
        // object, so a caller can check the exit code first and report that.
        return nlohmann::json::parse(Slurp(folder_ / "save.json"), nullptr, false);
    }

    fs::path folder_;
};

// Checks the saved game against Reckon, which works out money and ores from the same script, step
// and frame count without running the game.
TEST_F(TutorialInAWindow, TheFirstThreeStagesLeaveTheirFlagsIronOpenAndTheMoneyTheTapsMake) {
    const fs::path scriptPath = TUTORIAL_SCRIPT;
    const std::string script = Slurp(scriptPath);
    const engine::ParsedInputScript parsed = engine::ParseInputScript(script);
    ASSERT_TRUE(parsed.error.empty()) << parsed.error;
    const int frames = FramesFor(parsed);

    const game::GameContentLoad content = game::LoadGameContent(game::ShippedAssetDir());
    ASSERT_TRUE(content.IsUsable());
    const testing_support::Reckoning expected =
        testing_support::Reckon(testing_support::ReadMoneyTaps(script), content.content, kFrameTime, frames);
    // Doubts are added as non-fatal failures, so that all of them are listed and the game is still
    // played.
    for (const std::string& doubt : expected.doubts) {
        ADD_FAILURE() << scriptPath.filename().string() << ": " << doubt;
    }
    ASSERT_TRUE(expected.ores.contains(EntityType::Iron)) << "the script never opens Iron";

    ASSERT_EQ(Play(scriptPath, frames), 0) << Slurp(folder_ / "log.txt");
    int inspected = -1;
    nlohmann::json save = Inspect(inspected);
    ASSERT_EQ(inspected, 0) << "the save inspector refused the save, kept in " << folder_;
    ASSERT_TRUE(save.is_object());

    for (const char* flag : {"learnStage0Finished", "learnStage1Finished", "learnStage2Finished"}) {
        EXPECT_EQ(save[flag], true) << flag;
    }
    for (const char* flag : {"learnStage3Finished", "learnStage4Finished", "learnStage5Finished"}) {
        EXPECT_EQ(save[flag], false) << flag;
    }
    EXPECT_NEAR(save["money"].get<double>(), expected.money, 1e-6);
    // This has to come before the loop, which looks up only expected ores and would miss an extra
    // one. Its operator[] also inserts a null entry for a missing name, which would change the
    // size.
    EXPECT_EQ(save["entities"].size(), expected.ores.size()) << "only the opened ores are saved";
    for (const auto& [type, ore] : expected.ores) {
        const std::string name = game::EntityTypeName(type);
        nlohmann::json& saved = save["entities"][name];
        ASSERT_TRUE(saved.is_object()) << name << " is not in the save";
        EXPECT_EQ(saved["isOpen"], true) << name;
        EXPECT_EQ(saved["currentCount"], ore.count) << name;
        EXPECT_EQ(saved["times"], ore.times) << name;
        EXPECT_EQ(saved["minedCountPerCycle"], ore.minedCountPerCycle) << name;
        // Read back as float, the type Reckon uses, and compared with a tolerance of a few units
        // in the last place.
        EXPECT_FLOAT_EQ(saved["timePerCycle"].get<float>(), ore.timePerCycle) << name;
    }
}

// The script's first line says how many frames of which step it was made for.
bool ReadRunLength(const std::string& script, int& frames, float& frameTime) {
    // Both numbers must be read before either is tested. "# frames 2400 fixed-dt 0.05" gives 2400
    // and 0.05, while a zero or negative value is refused.
    return std::sscanf(script.c_str(), "# frames %d fixed-dt %f", &frames, &frameTime) == 2 && frames > 0 &&
           frameTime > 0;
}

TEST_F(TutorialInAWindow, AllSixStagesFromARichNewGameLeaveEveryFlagAndAPictureOfEachStage) {
    const std::string script = Slurp(ALL_STAGES_SCRIPT);
    int frames = 0;
    float frameTime = 0;
    ASSERT_TRUE(ReadRunLength(script, frames, frameTime))
        << "the first line is not \"# frames N fixed-dt D\"";
    // The save must be in place before the game starts, as the script's purchases need its money.
    fs::copy_file(ALL_STAGES_SAVE, folder_ / "data" / "UserData.dat");
    int inspected = -1;
    nlohmann::json before = Inspect(inspected);
    ASSERT_EQ(inspected, 0);
    // Shows that the later flags are unset beforehand, so finding them set afterwards proves the
    // run set them.
    for (const char* flag : {"learnStage3Finished", "learnStage4Finished", "learnStage5Finished"}) {
        ASSERT_EQ(before[flag], false) << "the prepared save has " << flag;
    }
    // The pictures stay in the build folder after the run, to be looked at.
    const fs::path pictures = ALL_STAGES_PICTURES;
    // Pictures of an earlier run would satisfy the existence checks at the end.
    fs::remove_all(pictures);
    fs::create_directories(pictures);

    // The step comes from the script, not from kFrameTime, because its taps were timed for frames
    // of that length.
    ASSERT_EQ(Play(ALL_STAGES_SCRIPT, frames, frameTime, pictures), 0) << Slurp(folder_ / "log.txt");
    nlohmann::json save = Inspect(inspected);
    ASSERT_EQ(inspected, 0) << "the save inspector refused the save, kept in " << folder_;
    for (const char* flag : {"learnStage0Finished", "learnStage1Finished", "learnStage2Finished",
                             "learnStage3Finished", "learnStage4Finished", "learnStage5Finished"}) {
        EXPECT_EQ(save[flag], true) << flag;
    }
    for (const char* stage : {"stage_0", "stage_1", "stage_2", "stage_3", "stage_4", "stage_5", "last"}) {
        EXPECT_TRUE(fs::exists(pictures / (std::string(stage) + ".png"))) << stage;
    }
}

}  // namespace
