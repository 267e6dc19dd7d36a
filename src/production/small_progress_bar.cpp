/*
 * Compares the speed of the ore row with six thresholds and switches each step's object on or off.
 * It runs at its own start and again whenever the row asks, binding the row first if needed, so
 * either component may start first.
 */
#include "production/small_progress_bar.h"

#include "production/mining_ore_item.h"

namespace game {

void SmallProgressBar::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(firstImg);
    visitor(secondImg);
    visitor(thirdImg);
    visitor(fourthImg);
    visitor(fifthImg);
    visitor(sixthImg);
    visitor(miningOreItem);
}

void SmallProgressBar::OnStart() {
    ShowImagesAfterUpdateClick();
}

void SmallProgressBar::ShowImagesAfterUpdateClick() {
    if (miningOreItem == nullptr) {
        miningOreItem = GetComponent<MiningOreItem>();
    }
    // The row may not have started yet; its speed needs its ore and calculator.
    if (miningOreItem == nullptr || !miningOreItem->BindEntity()) {
        return;
    }
    const float speed = miningOreItem->GetMiningSpeed();
    const std::pair<engine::SceneObject*, float> steps[] = {
        {firstImg, firstImgValue},   {secondImg, secondImgValue}, {thirdImg, thirdImgValue},
        {fourthImg, fourthImgValue}, {fifthImg, fifthImgValue},   {sixthImg, sixthImgValue},
    };
    for (const auto& [image, threshold] : steps) {
        if (image != nullptr) {
            // Reaching the threshold exactly is enough: at speed 2.5, thresholds of 1 and 2.5 are
            // lit and one of 4 is dark.
            image->SetActive(speed >= threshold);
        }
    }
}

}  // namespace game
