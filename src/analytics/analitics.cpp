/*
 * Builds a named event with typed parameters for each reported game moment and passes it to the
 * analytics service. The reporting methods put their arguments into parameters through Number and
 * Text, and those whose event carries only a level and the moves left share SendLevelAndMoves.
 * They all end in Send, the one place that uses the service and settles which one it is. Share and
 * save clicks first go through CreateParameters, whose empty optional stops the event.
 */
#include "analytics/analitics.h"

#include "engine/log.h"

namespace game {

namespace {

// The analytics service's own predefined names.
constexpr const char* kLevelUp = "level_up";
constexpr const char* kLevelStart = "level_start";
constexpr const char* kLevel = "level";
// Holds a number here in spite of its name: the level number is sent under this key through
// Number, while kLevel is the key for LevelUp and LevelStart.
constexpr const char* kLevelName = "level_name";

// The int arguments of the callers widen to 64 bits here, so the parameter holds an integer and
// not text.
engine::AnalyticsParameter Number(std::string name, std::int64_t value) {
    return {std::move(name), value};
}

engine::AnalyticsParameter Text(std::string name, std::string value) {
    return {std::move(name), std::move(value)};
}

}  // namespace

// The service is chosen on the first event, not at construction, so a service set before that
// keeps the events file from being created. Once made, the file service stays in service_ and
// serves later events until SetService replaces it.
void Analitics::Send(std::string name, std::vector<engine::AnalyticsParameter> parameters) {
    if (service_ == nullptr) {
        service_ = std::make_shared<engine::FileAnalyticsService>(GetEngine().DataFolder() /
                                                                  engine::FileAnalyticsService::kFileName);
    }
    service_->LogEvent({std::move(name), std::move(parameters)});
}

// movesLeft arrives as text and is sent as it came, without being parsed or checked.
void Analitics::SendLevelAndMoves(std::string name, int levelNumber, const std::string& movesLeft) {
    Send(std::move(name), {Number(kLevelName, levelNumber), Text("moves_left", movesLeft)});
}

// The argument is sent as the value of "level"; the event's name is fixed. This is the one event
// that also leaves a line in the engine log.
void Analitics::LevelUp(int eventName) {
    Send(kLevelUp, {Number(kLevel, eventName)});
    engine::Log::Info("LevelUp event");
}

void Analitics::LevelStart(int eventName) {
    Send(kLevelStart, {Number(kLevel, eventName)});
}

void Analitics::ShowStore(int levelNumber, const std::string& movesLeft, const std::string& from) {
    Send("Show_store",
         {Text("Store_show", from), Number(kLevelName, levelNumber), Text("moves_left", movesLeft)});
}

void Analitics::ShowGallary(int levelNumber, const std::string& from) {
    Send("ShowGallery", {Text("Show_gallery", from), Number(kLevelName, levelNumber)});
}

// The booster's name becomes the key and its id the value: ExecuteBooster(23300, 5, "7") sends
// column_booster = 23300, level_name = 5 and moves_left = "7".
void Analitics::ExecuteBooster(int boosterId, int levelNumber, const std::string& movesLeft) {
    Send("ExecuteBooster", {Number(GetBoosterNameById(boosterId), boosterId), Number(kLevelName, levelNumber),
                            Text("moves_left", movesLeft)});
}

void Analitics::ClickBoosterBeforePlay(int boosterId, bool added) {
    Send("ClickBooster_before_play",
         {Number(GetBoosterNameById(boosterId), boosterId), Text("Action", added ? "added" : "excluded")});
}

void Analitics::ClickBuySmallSet(int levelNumber, const std::string& movesLeft) {
    SendLevelAndMoves("ClickBuySmallSet", levelNumber, movesLeft);
}

void Analitics::ClickBuyApprenticeSet(int levelNumber, const std::string& movesLeft) {
    SendLevelAndMoves("ClickBuyApprenticeSet", levelNumber, movesLeft);
}

void Analitics::ClickBuyMagicianSet(int levelNumber, const std::string& movesLeft) {
    SendLevelAndMoves("ClickBuyMagicianSet", levelNumber, movesLeft);
}

void Analitics::ClickMoneyPackOne(int levelNumber, const std::string& movesLeft) {
    SendLevelAndMoves("ClickMoneyPackOne", levelNumber, movesLeft);
}

void Analitics::ClickMoneyPackTwo(int levelNumber, const std::string& movesLeft) {
    SendLevelAndMoves("ClickMoneyPackTwo", levelNumber, movesLeft);
}

void Analitics::LevelFinished(int levelNumber, const std::string& movesLeft) {
    SendLevelAndMoves("LevelFinished", levelNumber, movesLeft);
}

void Analitics::CloseMessageWindowBeforePlay() {
    Send("CloseMessageWindowBeforePlay", {Text("close", "")});
}

// The map is walked in ascending key order, so goals {7: 0, 2: 5} on level 3 give level_name = 3,
// "2" = "5", "7" = "0".
void Analitics::LevelLose(int levelNumber, const std::map<int, int>* goals) {
    if (goals == nullptr || goals->empty()) {
        return;
    }
    std::vector<engine::AnalyticsParameter> parameters{Number(kLevelName, levelNumber)};
    for (const auto& [goal, value] : *goals) {
        parameters.push_back(Text(std::to_string(goal), std::to_string(value)));
    }
    Send("LevelLose", std::move(parameters));
}

void Analitics::ClickedSettings(int levelNumber) {
    Send("ClickedSettings", {Number(kLevelName, levelNumber)});
}

void Analitics::ClickedEditBtn(int jewelryIndex) {
    Send("ClickedEditBtn", {Number("Jewelry_index", jewelryIndex)});
}

void Analitics::ClickShareButton(const std::vector<std::string>* props) {
    // Tests whether a list came back, not whether it has entries: an empty props list still sends
    // the event, with no parameters.
    if (auto parameters = CreateParameters(props)) {
        Send("ClickShareButton", std::move(*parameters));
    }
}

void Analitics::ClickSaveButton(const std::vector<std::string>* props) {
    if (auto parameters = CreateParameters(props)) {
        Send("ClickSaveButton", std::move(*parameters));
    }
}

std::string Analitics::GetBoosterNameById(int boosterId) {
    switch (boosterId) {
        case 23000:
            return "bomb_x1 _booster";
        case 23300:
            return "column_booster";
        case 23400:
            return "row_booster";
        case 23500:
            return "swap_booster";
        // Other ids share one key, so in the events only the id sent as the value tells them
        // apart.
        default:
            return "booster";
    }
}

std::optional<std::vector<engine::AnalyticsParameter>> Analitics::CreateParameters(
    const std::vector<std::string>* props) {
    if (props == nullptr) {
        return std::nullopt;
    }
    std::vector<engine::AnalyticsParameter> parameters;
    // Props {"4", "a", "b"} become Jewelry_index = "4", element_0 = "a", element_1 = "b". The
    // index is unsigned, so i - 1 is taken only after i == 0 has been handled.
    for (std::size_t i = 0; i < props->size(); ++i) {
        parameters.push_back(
            Text(i == 0 ? "Jewelry_index" : "element_" + std::to_string(i - 1), (*props)[i]));
    }
    return parameters;
}

}  // namespace game
