/*
 * Checks the analytics calls by the events they produce. A recorder takes the place of the usual
 * service, the calls go to the singleton, and the recorded names and parameters are compared whole
 * and in order. A table holds one call per case, while separate tests cover repeated calls,
 * missing input and the static helpers. The last test uses no recorder and reads the event back
 * from the file on disk.
 */
#include "analytics/analitics.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/entity_type.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "support/analytics_recorder.h"

namespace {

using engine::AnalyticsEvent;
using engine::AnalyticsParameter;
using game::Analitics;

// Numbers and texts are kept apart in the expectations: ShowStore(3, "12", "menu") must give
// level_name as a number and moves_left as text.
AnalyticsParameter Number(std::string name, std::int64_t value) {
    return {std::move(name), value};
}

AnalyticsParameter Text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

class AnaliticsTest : public testing::Test {
  protected:
    // Declared first, so it is built before the recorder and the singleton reference are obtained,
    // and destroyed after them.
    engine::Engine engine;
    std::shared_ptr<engine::RecordingAnalyticsService> recorder = testing_support::RecordAnalytics();
    Analitics& analitics = Analitics::Instance();
};

TEST_F(AnaliticsTest, LevelUpReportsTheUnlockedEntitysNumberAndLogs) {
    // Emptied first, so that the message looked for at the end must come from the calls below.
    engine::Log::Clear();
    analitics.LevelUp(static_cast<int>(game::EntityType::Steel));
    analitics.LevelUp(0);
    analitics.LevelUp(0);

    // The 83 is written out rather than taken from the enum, so renumbering Steel shows up here.
    // The two equal zeros must both arrive, as repeats are not merged.
    const std::vector<AnalyticsEvent> expected{
        {"level_up", {Number("level", 83)}},
        {"level_up", {Number("level", 0)}},
        {"level_up", {Number("level", 0)}},
    };
    EXPECT_EQ(recorder->events, expected);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "LevelUp event"));
}

// One row of the table: the label names the test, send makes a single call, and expected is the
// complete event that call must leave.
struct CatalogueCase {
    const char* label;
    std::function<void(Analitics&)> send;
    AnalyticsEvent expected;
};

// Named in test names and in CTest's list.
void PrintTo(const CatalogueCase& c, std::ostream* os) {
    *os << c.label;
}

// Joins the fixture with WithParamInterface, because TestWithParam would bring in a second
// testing::Test base.
class AnaliticsCatalogue : public AnaliticsTest, public testing::WithParamInterface<CatalogueCase> {};

TEST_P(AnaliticsCatalogue, SendsItsEventWithParametersInOrder) {
    GetParam().send(analitics);
    // Stops the test here if the count is wrong, since events[0] does not exist in an empty list.
    // It also holds each call to exactly one event.
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0], GetParam().expected);
}

// These two live at namespace scope because the table's lambdas capture nothing and pass their
// addresses.
const std::vector<std::string> kThreeTexts{"ring", "gold", "ruby"};
// A goal's key becomes the parameter's name and its value the text: {5, 2} is expected as "5" with
// "2".
const std::map<int, int> kOneGoal{{5, 2}};

// The labels become test names through PrintTo, so each must be unique and use only letters,
// digits and underscores. The booster cases also show the id choosing the parameter's name: 23300
// gives column_booster, while the unknown id 1 gives booster.
INSTANTIATE_TEST_SUITE_P(
    Events, AnaliticsCatalogue,
    testing::Values(
        CatalogueCase{
            "LevelStart", [](Analitics& a) { a.LevelStart(7); }, {"level_start", {Number("level", 7)}}},
        CatalogueCase{
            "ShowStore",
            [](Analitics& a) { a.ShowStore(3, "12", "menu"); },
            {"Show_store", {Text("Store_show", "menu"), Number("level_name", 3), Text("moves_left", "12")}}},
        CatalogueCase{"ShowGallary",
                      [](Analitics& a) { a.ShowGallary(4, "map"); },
                      {"ShowGallery", {Text("Show_gallery", "map"), Number("level_name", 4)}}},
        CatalogueCase{"ExecuteBooster",
                      [](Analitics& a) { a.ExecuteBooster(23300, 2, "5"); },
                      {"ExecuteBooster",
                       {Number("column_booster", 23300), Number("level_name", 2), Text("moves_left", "5")}}},
        CatalogueCase{
            "ClickBoosterBeforePlayAdded",
            [](Analitics& a) { a.ClickBoosterBeforePlay(23000, true); },
            {"ClickBooster_before_play", {Number("bomb_x1 _booster", 23000), Text("Action", "added")}}},
        CatalogueCase{"ClickBoosterBeforePlayExcluded",
                      [](Analitics& a) { a.ClickBoosterBeforePlay(1, false); },
                      {"ClickBooster_before_play", {Number("booster", 1), Text("Action", "excluded")}}},
        CatalogueCase{"ClickBuySmallSet",
                      [](Analitics& a) { a.ClickBuySmallSet(1, "9"); },
                      {"ClickBuySmallSet", {Number("level_name", 1), Text("moves_left", "9")}}},
        CatalogueCase{"ClickBuyApprenticeSet",
                      [](Analitics& a) { a.ClickBuyApprenticeSet(2, "8"); },
                      {"ClickBuyApprenticeSet", {Number("level_name", 2), Text("moves_left", "8")}}},
        CatalogueCase{"ClickBuyMagicianSet",
                      [](Analitics& a) { a.ClickBuyMagicianSet(3, "7"); },
                      {"ClickBuyMagicianSet", {Number("level_name", 3), Text("moves_left", "7")}}},
        CatalogueCase{"ClickMoneyPackOne",
                      [](Analitics& a) { a.ClickMoneyPackOne(4, "6"); },
                      {"ClickMoneyPackOne", {Number("level_name", 4), Text("moves_left", "6")}}},
        CatalogueCase{"ClickMoneyPackTwo",
                      [](Analitics& a) { a.ClickMoneyPackTwo(5, "5"); },
                      {"ClickMoneyPackTwo", {Number("level_name", 5), Text("moves_left", "5")}}},
        CatalogueCase{"LevelFinished",
                      [](Analitics& a) { a.LevelFinished(6, "0"); },
                      {"LevelFinished", {Number("level_name", 6), Text("moves_left", "0")}}},
        CatalogueCase{"CloseMessageWindowBeforePlay",
                      [](Analitics& a) { a.CloseMessageWindowBeforePlay(); },
                      {"CloseMessageWindowBeforePlay", {Text("close", "")}}},
        CatalogueCase{"LevelLose",
                      [](Analitics& a) { a.LevelLose(9, &kOneGoal); },
                      {"LevelLose", {Number("level_name", 9), Text("5", "2")}}},
        CatalogueCase{"ClickedSettings",
                      [](Analitics& a) { a.ClickedSettings(2); },
                      {"ClickedSettings", {Number("level_name", 2)}}},
        CatalogueCase{"ClickedEditBtn",
                      [](Analitics& a) { a.ClickedEditBtn(11); },
                      {"ClickedEditBtn", {Number("Jewelry_index", 11)}}},
        CatalogueCase{
            "ClickShareButton",
            [](Analitics& a) { a.ClickShareButton(&kThreeTexts); },
            {"ClickShareButton",
             {Text("Jewelry_index", "ring"), Text("element_0", "gold"), Text("element_1", "ruby")}}},
        CatalogueCase{
            "ClickSaveButton",
            [](Analitics& a) { a.ClickSaveButton(&kThreeTexts); },
            {"ClickSaveButton",
             {Text("Jewelry_index", "ring"), Text("element_0", "gold"), Text("element_1", "ruby")}}}),
    testing::PrintToStringParamName());

// A null goal map, an empty one and a null text list are all accepted without a crash, and none
// leaves an event, not even one without parameters.
TEST_F(AnaliticsTest, MissingOrEmptyInputsSendNothing) {
    const std::map<int, int> noGoals;
    analitics.LevelLose(1, nullptr);
    analitics.LevelLose(1, &noGoals);
    analitics.ClickShareButton(nullptr);
    analitics.ClickSaveButton(nullptr);
    EXPECT_TRUE(recorder->events.empty());
}

// 23100 lies between two known ids, which shows that ids are matched exactly and not by range.
TEST(AnaliticsNames, BoosterNamesFallBackToBooster) {
    EXPECT_EQ(Analitics::GetBoosterNameById(23000), "bomb_x1 _booster");
    EXPECT_EQ(Analitics::GetBoosterNameById(23300), "column_booster");
    EXPECT_EQ(Analitics::GetBoosterNameById(23400), "row_booster");
    EXPECT_EQ(Analitics::GetBoosterNameById(23500), "swap_booster");
    EXPECT_EQ(Analitics::GetBoosterNameById(0), "booster");
    EXPECT_EQ(Analitics::GetBoosterNameById(23100), "booster");
}

TEST(AnaliticsNames, CreateParametersNamesTheFirstElementApart) {
    EXPECT_FALSE(Analitics::CreateParameters(nullptr).has_value());
    const std::vector<std::string> none;
    // An optional equals a vector only when it holds one, so this tells an empty list, which gives
    // an empty result, from null, which gives none.
    EXPECT_EQ(Analitics::CreateParameters(&none), std::vector<AnalyticsParameter>{});
    const std::vector<std::string> one{"a"};
    // A single text yields Jewelry_index alone; numbering from element_0 starts with the second
    // text.
    EXPECT_EQ(Analitics::CreateParameters(&one), std::vector<AnalyticsParameter>{Text("Jewelry_index", "a")});
}

TEST(AnaliticsService, IsTheEventsFileInTheDataFolderUnlessSetOtherwise) {
    engine::Engine engine({.dataFolder = "data"});
    // Put in place before the event is sent. If the folder already exists, create_directory
    // returns false and does not throw.
    std::filesystem::create_directory("data");
    game::Analitics::Instance().LevelUp(83);
    // Opened while the engine is still alive, so the event must reach the file during the call and
    // not at shutdown.
    std::ifstream in(std::filesystem::path("data") / engine::FileAnalyticsService::kFileName);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // The first line is parsed alone, so it must be a complete JSON object by itself.
    const auto json = nlohmann::json::parse(line);
    EXPECT_EQ(json["name"], "level_up");
    EXPECT_EQ(json["parameters"][0]["value"], 83);
}

}  // namespace
