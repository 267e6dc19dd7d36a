#include "inventions/invention_ui_manager.h"

#include "core/storage.h"
#include "format/digit_utils.h"

namespace game {

void InventionUIManager::Initialize() {
    if (const Id* id = GetComponent<Id>()) {
        invention = Storage::Instance().GetEntity(id->GetEntityType());
    }
    if (invention != nullptr) {
        SetPriceText(DigitUtils::Convert2Currency(invention->GetOpenPrice(), false));
    }
    if (targetImage != nullptr) {
        targetImage->material = grayscaleMaterial;
    }
    isInitialized = true;
}

void InventionUIManager::OnUpdate() {
    if (!isInitialized) {
        Initialize();
    }
    if (invention == nullptr) {
        return;
    }
    engine::Button* button = button_.On(buyButton);
    engine::Image* buttonImage = buttonImage_.On(buyButton);
    if (invention->IsOpen()) {
        // A bought node has no price left to pay.
        SetPriceText(kOwned);
        if (button != nullptr) {
            button->SetInteractable(false);
        }
        if (buttonImage != nullptr) {
            // Also after the node was opened elsewhere while its price was out of reach.
            buttonImage->SetEnabled(true);
            buttonImage->SetPicture(defaultCircle);
        }
        SetGrayscale(false);
        SetChildrenTransparency(buyButton, 1);
        return;
    }
    if (const InventionService* node = node_.On(&GetSceneObject()); node == nullptr || !node->IsReady()) {
        SetChildrenTransparency(buyButton, kNotReadyAlpha);
        return;
    }
    SetChildrenTransparency(buyButton, 1);
    SetGrayscale(true);
    if (button != nullptr) {
        button->SetInteractable(true);
    }
    if (buttonImage != nullptr) {
        // An unaffordable node shows no circle at all.
        const bool affordable = Storage::Instance().GetMoney() >= invention->GetOpenPrice();
        buttonImage->SetEnabled(affordable);
        if (affordable) {
            buttonImage->SetPicture(glowCircle);
        }
    }
}

void InventionUIManager::SetPriceText(const std::string& text) {
    // Written only when it differs: a bought node sets the same text every frame.
    if (engine::TextLabel* label = priceLabel_.On(price); label != nullptr && label->text != text) {
        label->text = text;
    }
}

void InventionUIManager::SetGrayscale(bool isGrayscale) {
    if (isGrayscale) {
        if (grayscaleMaterial != nullptr) {
            grayscaleMaterial->SetFloat(kGrayscaleParameter, 1);
        }
    } else if (targetImage != nullptr) {
        // The material is shared, so a bought node drops it rather than changing it for every node.
        targetImage->material = nullptr;
    }
}

void InventionUIManager::SetChildrenTransparency(engine::SceneObject* parentObject, float alpha) {
    if (parentObject == nullptr) {
        return;
    }
    if (parentObject != graphicsOf_) {
        graphics_ = parentObject->GetComponentsInChildren<engine::Graphic>(true);
        graphicsOf_ = parentObject;
    }
    for (engine::Graphic* graphic : graphics_) {
        SetAlpha(graphic, alpha);
    }
}

void InventionUIManager::SetAlpha(engine::Graphic* image, float alpha) {
    if (image != nullptr) {
        image->color = image->color.WithAlpha(alpha);
    }
}

}  // namespace game
