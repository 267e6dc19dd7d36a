/*
 * Passes presses, moves and releases to the engine's Input and then to its PointerRouter, so that
 * both agree on which pointers are down. The held_ map decides: a move or release of an id that is
 * not in it is dropped. Finger turns the caller's keys into ids and goes through the same methods.
 * Hover works apart from these and moves the highlight from one Selectable to the next.
 */
#include "engine/pointer_feed.h"

#include "engine/scene_object.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/selectable.h"

namespace engine {

void PointerFeed::Press(int id, Vec2 position) {
    // A held id pressed again is first released where it was last seen, so the router gets an Up
    // before the new Down.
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
    // The id leaves held_ before the router hears of it, so a second release during Up does
    // nothing.
    if (held_.erase(id) > 0) {
        engine_.GetInput().Release(id, position);
        engine_.GetPointerRouter().Up(id, position);
    }
}

// The router gets Cancel instead of Up, while Input sees a normal release. The finger keys are
// forgotten too, so a finger still on the screen is ignored until its next Down.
void PointerFeed::ReleaseAll() {
    for (const auto& [id, position] : held_) {
        engine_.GetInput().Release(id, position);
        engine_.GetPointerRouter().Cancel(id);
    }
    held_.clear();
    fingers_.clear();
    freeFingerIds_.clear();
    nextFingerId_ = kMouseFinger + 1;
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
    // Only a Down may assign an id; a Move or Up with an unknown key gets -1 and is dropped.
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
            // Comes after Release, because it frees the id for another finger.
            ForgetFinger(key);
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
    int id = nextFingerId_;
    // Freed ids are used again before a new one is taken, which keeps the ids small.
    if (!freeFingerIds_.empty()) {
        id = *freeFingerIds_.begin();
        freeFingerIds_.erase(freeFingerIds_.begin());
    } else {
        ++nextFingerId_;
    }
    fingers_[key] = id;
    return id;
}

void PointerFeed::ForgetFinger(FingerKey key) {
    if (auto found = fingers_.find(key); found != fingers_.end()) {
        freeFingerIds_.insert(found->second);
        fingers_.erase(found);
    }
}

}  // namespace engine
