/*
 * Moves nodes between the child lists that own them, passes the shown state down the tree and
 * combines local transforms into world ones. World values are not stored: they are worked out on
 * request by walking up the parents. When an object has a RectTransform, its position is read and
 * written through that instead of localPosition_. Changes to a child list or a child's own shown
 * flag raise the parent's childrenVersion_, and changes in effective visibility reach behaviours
 * through Scene::Notify.
 */
#include "engine/scene_object.h"

#include <algorithm>
#include <cmath>

#include "engine/behaviour.h"
#include "engine/scene.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

SceneObject::~SceneObject() {
    // The token is shared with weak references and can outlive the object, so they learn of its
    // end here even if Destroy was never called.
    life_->alive = false;
}

// Looks at direct children only, hidden ones included; the first of several with the same name
// wins.
SceneObject* SceneObject::FindChild(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

// The answer depends on parent_, so it must be asked for before parent_ changes when the old list
// is wanted.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::SiblingList() const {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = SiblingList();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object. The
    // caller must keep the result.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    if (parent_ != nullptr) {
        ++parent_->childrenVersion_;
    }
    parent_ = nullptr;
    return self;
}

// An object counts as its own descendant, which lets SetParent refuse the object itself along with
// its subtree.
bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorld) {
    // Moving under its own subtree would cut the branch off in a loop, so it is refused. Asking
    // for the present parent only moves the object to the end.
    if (newParent == parent_ || IsDestroyed() || (newParent != nullptr && newParent->IsDescendantOf(*this))) {
        if (newParent == parent_ && !IsDestroyed()) {
            SetAsLastSibling();
        }
        return;
    }
    // Must be read before detaching, while the old parent still takes part in the result.
    const Affine2D world = GetWorldMatrix();
    const float worldZ = GetWorldPosition().z;
    std::unique_ptr<SceneObject> self = DetachFromParent();
    parent_ = newParent;
    SiblingList().push_back(std::move(self));
    if (newParent != nullptr) {
        ++newParent->childrenVersion_;
    }
    if (keepWorld) {
        const Affine2D parentWorld = newParent != nullptr ? newParent->GetWorldMatrix() : Affine2D{};
        // World is parent times local, so local is the parent's inverse times world. With an
        // unrotated parent at x 100 and scale 2, an object at world x 140 and scale 1 gets local x
        // 20 and scale 0.5.
        const Affine2D local = parentWorld.Inverse() * world;
        const float sx = std::sqrt(local.a * local.a + local.b * local.b);
        const float det = local.a * local.d - local.b * local.c;
        // sx is a length and never negative, so a mirroring goes into sy through the determinant.
        // For a = -2, d = 3 and b = c = 0, sx is 2, det is -6, sy is -3 and the angle is 180
        // degrees. A zero sx would divide by zero, so sy is then measured directly.
        const float sy = sx != 0 ? det / sx : std::sqrt(local.c * local.c + local.d * local.d);
        const float angle = std::atan2(local.b, local.a) * 180.0f / 3.14159265358979f;
        const float parentZ = newParent != nullptr ? newParent->GetWorldPosition().z : 0.0f;
        localEuler_.z = angle;
        localScale_.x = sx;
        localScale_.y = sy;
        SetLocalPosition({local.tx, local.ty, worldZ - parentZ});
    }
    // Comes last, so callbacks caused by the move see the new place and transform.
    RefreshActiveInHierarchy();
}

std::size_t SceneObject::GetSiblingIndex() const {
    const auto& siblings = SiblingList();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return i;
        }
    }
    return 0;
}

// The index is the final position, counted after removal: in A B C D, moving A to 2 gives B C A D.
// Larger values are cut to the last place, so 9 here means 3.
void SceneObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = SiblingList();
    const std::size_t current = GetSiblingIndex();
    index = std::min(index, siblings.size() - 1);
    std::unique_ptr<SceneObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(current));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (parent_ != nullptr) {
        ++parent_->childrenVersion_;
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size() - 1);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) {
        return;
    }
    activeSelf_ = active;
    // Raised before the refresh, so callbacks already see the new version, and also when a hidden
    // ancestor means nothing changes on screen.
    if (parent_ != nullptr) {
        ++parent_->childrenVersion_;
    }
    RefreshActiveInHierarchy();
}

// Relies on the parent's state being up to date, so it works from the top down. If this object's
// state is unchanged, its descendants cannot change through it and the walk stops.
void SceneObject::RefreshActiveInHierarchy() {
    const bool parentShown = parent_ != nullptr ? parent_->activeInHierarchy_ : true;
    const bool shown = activeSelf_ && !isTemplate_ && !IsDestroyed() && parentShown;
    if (shown == activeInHierarchy_) {
        return;
    }
    // Stored before the callbacks because Notify reads it, as do the children below.
    activeInHierarchy_ = shown;
    // Indexes, not iterators: a callback may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get())) {
            scene_->Notify(*behaviour);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->RefreshActiveInHierarchy();
    }
}

// The order matters: updates_ is set before Register reads it, and the component is listed and
// registered before Notify, whose OnCreate may look up components and whose queue needs order_.
void SceneObject::AttachComponent(std::unique_ptr<Component> component, bool updates) {
    component->owner_ = this;
    // A new rectangle starts at its anchors; whatever plain position the object had is dropped.
    if (auto* rect = dynamic_cast<RectTransform*>(component.get())) {
        rect_ = rect;
    }
    Component& attached = *component;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
        behaviour->updates_ = updates;
    }
    components_.push_back(std::move(component));
    scene_->Register(attached);
    if (auto* behaviour = dynamic_cast<Behaviour*>(&attached)) {
        scene_->Notify(*behaviour);
    }
}

Vec3 SceneObject::GetLocalPosition() const {
    return rect_ != nullptr ? rect_->ComputeLocalPosition() : localPosition_;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (rect_ != nullptr) {
        rect_->SetFromLocalPosition(position);
    } else {
        localPosition_ = position;
    }
}

Affine2D SceneObject::GetLocalMatrix() const {
    const Vec3 position = GetLocalPosition();
    // Only the z angle and the x and y scale take part; the other angles and the z scale are
    // stored without effect here.
    return Affine2D::Compose(position.xy(), localEuler_.z, {localScale_.x, localScale_.y});
}

Affine2D SceneObject::GetWorldMatrix() const {
    const Affine2D local = GetLocalMatrix();
    return parent_ != nullptr ? parent_->GetWorldMatrix() * local : local;
}

Vec3 SceneObject::GetWorldPosition() const {
    const Affine2D world = GetWorldMatrix();
    // Depth is a plain sum of local z values, untouched by scale: 5 under a parent at 10 gives 15
    // even if the parent is scaled by 2.
    float z = 0;
    for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
        z += object->GetLocalPosition().z;
    }
    return {world.tx, world.ty, z};
}

void SceneObject::SetWorldPosition(Vec3 position) {
    const Affine2D parentWorld = parent_ != nullptr ? parent_->GetWorldMatrix() : Affine2D{};
    // Undoes the parent's move, turn and scale to express the point in the parent's space.
    const Vec2 local = parentWorld.Inverse().Apply(position.xy());
    const float parentZ = parent_ != nullptr ? parent_->GetWorldPosition().z : 0.0f;
    SetLocalPosition({local.x, local.y, position.z - parentZ});
}

float SceneObject::GetWorldRotation() const {
    const Affine2D world = GetWorldMatrix();
    // The direction of the transformed x axis, from -180 to 180, so a turn of 270 reads as -90. An
    // unrotated object with x scale -1 reads as 180.
    return std::atan2(world.b, world.a) * 180.0f / 3.14159265358979f;
}

// Multiplies the scales up the tree and ignores rotation: a child of scale (1, 1) turned by 90
// degrees under a parent of scale (2, 1) still reports (2, 1).
Vec2 SceneObject::GetLossyScale() const {
    Vec2 scale{localScale_.x, localScale_.y};
    for (const SceneObject* object = parent_; object != nullptr; object = object->parent_) {
        scale = scale * Vec2{object->localScale_.x, object->localScale_.y};
    }
    return scale;
}

}  // namespace engine
