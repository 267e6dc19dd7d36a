#pragma once

#include <string>

#include <vector>

#include "core/base_entity.h"
#include "engine/behaviour.h"
#include "engine/cached_component.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/picture.h"
#include "inventions/invention_service.h"

namespace game {

// The look of one map node, each frame: in colour once bought; grey and buyable (glowing when
// affordable) once ready; almost invisible before.
class InventionUIManager : public engine::Behaviour {
  public:
    static constexpr const char* kGrayscaleParameter = "_GrayscaleAmount";
    static constexpr float kNotReadyAlpha = 0.02f;
    static constexpr const char* kOwned = "owned";

    engine::SceneObject* buyButton = nullptr;
    engine::SceneObject* price = nullptr;
    engine::PictureRef glowCircle;
    engine::PictureRef defaultCircle;
    BaseEntity* invention = nullptr;
    bool isInitialized = false;
    engine::Image* targetImage = nullptr;
    engine::MaterialRef grayscaleMaterial;  // shared by every node that uses it

    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(buyButton);
        visitor(price);
        visitor(invention);
        visitor(targetImage);
        visitor(graphicsOf_);
        visitor(graphics_);
        button_.VisitReferences(visitor);
        buttonImage_.VisitReferences(visitor);
        node_.VisitReferences(visitor);
        priceLabel_.VisitReferences(visitor);
    }

    void SetGrayscale(bool isGrayscale);
    void SetPriceText(const std::string& text);
    // Every image and text label on parentObject and below it, hidden ones included. They are found
    // once per parent: a node's button is built with it and keeps its parts, and walking it for every
    // node each frame was the costliest step of a frame.
    void SetChildrenTransparency(engine::SceneObject* parentObject, float alpha);
    static void SetAlpha(engine::Graphic* image, float alpha);

  private:
    void Initialize();
    engine::CachedComponent<engine::Button> button_;
    engine::CachedComponent<engine::Image> buttonImage_;
    engine::CachedComponent<InventionService> node_;
    engine::CachedComponent<engine::TextLabel> priceLabel_;

    engine::SceneObject* graphicsOf_ = nullptr;
    std::vector<engine::Graphic*> graphics_;
};

}  // namespace game
