#pragma once

#include "engine/behaviour.h"
#include "engine/scene_object.h"

namespace game {

class MiningOreItem;

// The six-step speed indicator of an ore row: each step is lit while the row's speed reaches its
// threshold. The steps are independent, so unsorted thresholds light out of order.
class SmallProgressBar : public engine::Behaviour {
  public:
    engine::SceneObject* firstImg = nullptr;
    engine::SceneObject* secondImg = nullptr;
    engine::SceneObject* thirdImg = nullptr;
    engine::SceneObject* fourthImg = nullptr;
    engine::SceneObject* fifthImg = nullptr;
    engine::SceneObject* sixthImg = nullptr;
    float firstImgValue = 0;
    float secondImgValue = 0;
    float thirdImgValue = 0;
    float fourthImgValue = 0;
    float fifthImgValue = 0;
    float sixthImgValue = 0;
    MiningOreItem* miningOreItem = nullptr;

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    void ShowImagesAfterUpdateClick();
};

}  // namespace game
