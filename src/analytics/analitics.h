#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "services/analytics_service.h"

namespace game {

// Turns game moments into analytics events. The game itself reports unlocks (LevelUp); the rest of the
// catalogue is there for scene controls. Sending is fire-and-forget.
class Analitics : public Singleton<Analitics> {
  public:
    static constexpr const char* kTypeName = "Analitics";

    // The service the events go to; without one, the first event opens the events file in the data folder.
    void SetService(std::shared_ptr<engine::AnalyticsService> service) { service_ = std::move(service); }

    // "level_up" with the unlocked entity's number (0 from the tutorial) as "level".
    void LevelUp(int eventName);
    void LevelStart(int eventName);
    void ShowStore(int levelNumber, const std::string& movesLeft, const std::string& from);
    void ShowGallary(int levelNumber, const std::string& from);
    void ExecuteBooster(int boosterId, int levelNumber, const std::string& movesLeft);
    void ClickBoosterBeforePlay(int boosterId, bool added);
    void ClickBuySmallSet(int levelNumber, const std::string& movesLeft);
    void ClickBuyApprenticeSet(int levelNumber, const std::string& movesLeft);
    void ClickBuyMagicianSet(int levelNumber, const std::string& movesLeft);
    void ClickMoneyPackOne(int levelNumber, const std::string& movesLeft);
    void ClickMoneyPackTwo(int levelNumber, const std::string& movesLeft);
    void LevelFinished(int levelNumber, const std::string& movesLeft);
    void CloseMessageWindowBeforePlay();
    // Null or empty goals send nothing.
    void LevelLose(int levelNumber, const std::map<int, int>* goals);
    void ClickedSettings(int levelNumber);
    void ClickedEditBtn(int jewelryIndex);
    // Null props send nothing.
    void ClickShareButton(const std::vector<std::string>* props);
    void ClickSaveButton(const std::vector<std::string>* props);

    static std::string GetBoosterNameById(int boosterId);
    // One text parameter per element: "Jewelry_index", then "element_0", "element_1", ...; none for null.
    static std::optional<std::vector<engine::AnalyticsParameter>> CreateParameters(
        const std::vector<std::string>* props);

  private:
    void Send(std::string name, std::vector<engine::AnalyticsParameter> parameters);
    void SendLevelAndMoves(std::string name, int levelNumber, const std::string& movesLeft);

    std::shared_ptr<engine::AnalyticsService> service_;
};

}  // namespace game
