/*
 * Lays a line image between two others by setting its position, rotation and length. Both centres
 * are brought into the local space of one parent rectangle, so the images may sit in different
 * branches of the scene. Nothing here follows the images when they move; a change shows after the
 * next update call.
 */
#include "inventions/image_connector.h"

#include <cmath>
#include <numbers>

#include "engine/log.h"
#include "engine/scene_object.h"

namespace game {

namespace {

engine::Vec2 CentreIn(const engine::Image& image, const engine::RectTransform& space) {
    const auto corners = image.GetSceneObject().GetRectTransform()->GetWorldCorners();
    const engine::Vec3 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2,
                              (corners[0].z + corners[2].z) / 2};
    return engine::RectUtility::ScreenPointToLocalPointInRectangle(
        space, engine::RectUtility::WorldToScreenPoint(centre));
}

// CentreIn dereferences the rect transform, so each image has to pass this first.
bool HasRect(const engine::Image* image) {
    return image != nullptr && image->GetSceneObject().GetRectTransform() != nullptr;
}

}  // namespace

void ImageConnector::OnStart() {
    FindParentRect();
    UpdateConnection();
}

// A parentRect that is already set is kept, even if the line later gets another parent.
void ImageConnector::FindParentRect() {
    if (parentRect == nullptr && connectionLine != nullptr) {
        const engine::SceneObject* parent = connectionLine->GetSceneObject().GetParent();
        parentRect = parent != nullptr ? parent->GetRectTransform() : nullptr;
    }
}

void ImageConnector::UpdateConnection() {
    FindParentRect();
    // With a reference missing, the line keeps its former place and size.
    if (!HasRect(imageA) || !HasRect(imageB) || !HasRect(connectionLine) || parentRect == nullptr) {
        engine::Log::Warning("Не все ссылки назначены!");
        return;
    }
    const engine::Vec2 a = CentreIn(*imageA, *parentRect);
    const engine::Vec2 b = CentreIn(*imageB, *parentRect);
    const engine::Vec2 d = b - a;
    engine::SceneObject& line = connectionLine->GetSceneObject();
    // For centres (0, 0) and (30, 40) the line sits at (15, 20), turned about 53 degrees and 50
    // long. Coinciding centres give length 0 and angle 0.
    line.SetLocalPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    line.SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
    line.GetRectTransform()->sizeDelta = {d.Length(), lineThickness};
    connectionLine->type = engine::Image::Type::Sliced;
}

void ImageConnector::SetConnectedImages(engine::Image* newImageA, engine::Image* newImageB) {
    imageA = newImageA;
    imageB = newImageB;
    UpdateConnection();
}

void ImageConnector::SetLineThickness(float thickness) {
    lineThickness = thickness;
    UpdateConnection();
}

}  // namespace game
