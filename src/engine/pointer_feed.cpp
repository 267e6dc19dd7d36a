#include "engine/pointer_feed.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/selectable.h"

namespace engine {

void PointerFeed::Press(int id, Vec2 position) {
    if (held_.contains(id)) {
        Release(id, held_[id]);
    }
    held_[id] = position;
    // Input first: a pointer handler may ask how many fingers are down.
    engine_.GetInput().Press(id, position);
    engine_.GetPointerRouter().Down(id, position);
}

void PointerFeed::Move(int id, Vec2 position) {
    if (auto found = held_.find(id); found != held_.end()) {
        found->second = position;
        engine_.GetInput().Move(id, position);
        engine_.GetPointerRouter().Move(id, position);
    }
}

void PointerFeed::Release(int id, Vec2 position) {
    if (held_.erase(id) > 0) {
        engine_.GetInput().Release(id, position);
        engine_.GetPointerRouter().Up(id, position);
    }
}

void PointerFeed::ReleaseAll() {
    for (const auto& [id, position] : held_) {
        engine_.GetInput().Release(id, position);
        engine_.GetPointerRouter().Cancel(id);
    }
    held_.clear();
    fingers_.clear();
}

void PointerFeed::Hover(Vec2 position) {
    Selectable* now = nullptr;
    if (SceneObject* hit = engine_.GetPointerRouter().HitTest(position)) {
        now = hit->GetComponentInParent<Selectable>();
    }
    Selectable* before = hovered_.Get();
    if (now == before) {
        return;
    }
    if (before != nullptr) {
        before->SetHighlighted(false);
    }
    if (now != nullptr) {
        now->SetHighlighted(true);
    }
    hovered_ = MakeHandle(now);
}

void PointerFeed::EndHover() {
    if (Selectable* hovered = hovered_.Get()) {
        hovered->SetHighlighted(false);
    }
    hovered_.Reset();
}

void PointerFeed::Finger(FingerKey key, Phase phase, Vec2 position) {
    const int id = FingerId(key, phase == Phase::Down);
    if (id < 0) {
        return;
    }
    switch (phase) {
        case Phase::Down:
            Press(id, position);
            break;
        case Phase::Move:
            Move(id, position);
            break;
        case Phase::Up:
            Release(id, position);
            fingers_.erase(key);
            break;
    }
}

int PointerFeed::FingerId(FingerKey key, bool assign) {
    if (auto found = fingers_.find(key); found != fingers_.end()) {
        return found->second;
    }
    if (!assign) {
        return -1;
    }
    int id = kMouseFinger + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    fingers_[key] = id;
    return id;
}

}  // namespace engine
