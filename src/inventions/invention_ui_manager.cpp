#include "inventions/invention_ui_manager.h"

#include "core/storage.h"
#include "format/digit_utils.h"
#include "inventions/invention_service.h"
#include "platform/ui/button.h"

namespace game {

void InventionUIManager::Initialize() {
    if (const Id* id = GetComponent<Id>()) {
        invention = Storage::Instance().GetEntity(id->GetEntityType());
    }
    if (auto* label = price != nullptr ? price->GetComponent<engine::TextLabel>() : nullptr;
        label != nullptr && invention != nullptr) {
        label->text = DigitUtils::Convert2Currency(invention->GetOpenPrice(), false);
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
    FindParts();
    if (invention->IsOpen()) {
        if (button_ != nullptr) {
            button_->SetInteractable(false);
        }
        if (buttonImage_ != nullptr) {
            // Also after the node was opened elsewhere while its price was out of reach.
            buttonImage_->SetEnabled(true);
            ShowCircle(defaultCircle);
        }
        SetGrayscale(false);
        SetChildrenTransparency(buyButton, 1);
        return;
    }
    if (node_ == nullptr || !node_->IsReady()) {
        SetChildrenTransparency(buyButton, kNotReadyAlpha);
        return;
    }
    SetChildrenTransparency(buyButton, 1);
    SetGrayscale(true);
    if (button_ != nullptr) {
        button_->SetInteractable(true);
    }
    if (buttonImage_ != nullptr) {
        // An unaffordable node shows no circle at all.
        const bool affordable = Storage::Instance().GetMoney() >= invention->GetOpenPrice();
        buttonImage_->SetEnabled(affordable);
        if (affordable) {
            ShowCircle(glowCircle);
        }
    }
}

void InventionUIManager::FindParts() {
    if (partsOf_ != buyButton) {
        partsOf_ = buyButton;
        button_ = nullptr;
        buttonImage_ = nullptr;
    }
    if (buyButton != nullptr && button_ == nullptr) {
        button_ = buyButton->GetComponent<engine::Button>();
    }
    if (buyButton != nullptr && buttonImage_ == nullptr) {
        buttonImage_ = buyButton->GetComponent<engine::Image>();
    }
    if (node_ == nullptr) {
        node_ = GetComponent<InventionService>();
    }
}

void InventionUIManager::ShowCircle(const engine::PictureRef& circle) {
    // Copying the shared picture every frame costs two atomic counts on a block all nodes share.
    if (buttonImage_->picture != circle) {
        buttonImage_->picture = circle;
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
