#pragma once

#include <string>

#include "engine/widgets/picture.h"
#include "production/container_item.h"
#include "production/incrementor.h"

namespace game {

// An ore row: the open button of its list row, plus the upgrade button with the next price and the
// ore's speed. The row finds its ore through the mine among its children.
class MiningOreItem : public ContainerItem {
  public:
    engine::SceneObject* updateBtn = nullptr;  // its first label, hidden ones included, shows the price
    engine::SceneObject* speedText = nullptr;
    engine::PictureRef greenBtn;
    engine::PictureRef grayBtn;
    Incrementor* incrementor = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // Takes the ore and the calculator once, and tells whether the row can price upgrades; the speed
    // indicator calls it too, whatever order the starts run in.
    bool BindEntity();
    // The upgrade button; money equal to the price suffices and leaves 0.
    void BuyUpdate();
    // The yield after the next upgrade over the current time per cycle, in units per second.
    float GetMiningSpeed();

  private:
    bool IsBound() const {
        return entity != nullptr && incrementor != nullptr && incrementor->entity != nullptr;
    }
    void ShowPriceAndSpeed();

    engine::CachedComponent<engine::Image> updateFace_;
    void LightSpeedSteps();
};

// The speed of the row as the label shows it: at most two decimals, no trailing zeros, then "/sec".
std::string SpeedText(float unitsPerSecond);

}  // namespace game
