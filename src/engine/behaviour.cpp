/*
 * Runs a behaviour's routines and tells it when it becomes active or stops being so. StartRoutine
 * takes over a routine's handle and puts it in a shared slot, Schedule sets when it may go on, and
 * TickRoutines resumes the slots that are due. The handle is destroyed by hand, once, either where
 * the routine ends or where it is cancelled.
 */
#include "engine/behaviour.h"

#include <algorithm>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"

namespace engine {

Behaviour::~Behaviour() {
    StopAllRoutines();
}

void Behaviour::SetEnabled(bool enabled) {
    // Setting the same value again must not notify the scene, as nothing has changed.
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    if (!IsDestroyed()) {
        GetSceneObject().GetScene().Notify(*this);
    }
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && GetSceneObject().IsActiveInHierarchy();
}

Engine& Behaviour::GetEngine() const {
    return Engine::Current();
}
float Behaviour::DeltaTime() const {
    return GetSceneObject().GetScene().GetClock().DeltaTime();
}
float Behaviour::TimeSinceStart() const {
    return GetSceneObject().GetScene().GetClock().TimeSinceStart();
}

void Behaviour::StartRoutine(Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return;
    }
    // A routine that finished before its first wait has nothing to resume, so its handle is freed
    // at once.
    if (handle.done()) {
        handle.destroy();
        return;
    }
    if (IsDestroyed() || !GetSceneObject().IsActiveInHierarchy()) {
        Log::Warning("A routine cannot start on a hidden object: " + GetSceneObject().GetName());
        handle.destroy();
        return;
    }
    auto slot = std::make_shared<RoutineSlot>();
    slot->handle = handle;
    Schedule(*slot);
    routines_.push_back(std::move(slot));
    // The scene keeps a queue of the behaviours that own routines, ordered by their place in the
    // scene.
    GetSceneObject().GetScene().routineOwners_.Add(*this, order_);
}

void Behaviour::StopAllRoutines() {
    for (auto& slot : routines_) {
        slot->cancelled = true;
        // A routine that stops its own behaviour is still on the stack; it is freed when it yields.
        if (!slot->running) {
            slot->handle.destroy();
        }
    }
    routines_.clear();
}

// The next frame is the earliest in either case, so even a zero wait lets a frame pass. A wait of
// 0.5 seconds set at time 4.0 in frame 10 resumes in frame 11 or later, once the time reaches 4.5.
void Behaviour::Schedule(RoutineSlot& slot) const {
    const Clock& clock = GetSceneObject().GetScene().GetClock();
    auto& promise = slot.handle.promise();
    if (promise.wait == Routine::promise_type::Wait::Seconds) {
        slot.resumeAt = clock.PreciseTime() + promise.seconds;
        slot.resumeFrame = clock.FrameCount() + 1;
    } else {
        slot.resumeAt = clock.PreciseTime();
        slot.resumeFrame = clock.FrameCount() + 1;
    }
}

void Behaviour::TickRoutines() {
    const Clock& clock = GetSceneObject().GetScene().GetClock();
    // A resumed routine may start or stop others, which changes routines_ during the walk. The
    // copy shares ownership of the slots, so they outlive that; routines started meanwhile are not
    // in it and wait for a later tick.
    const auto snapshot = routines_;
    for (const auto& slot : snapshot) {
        if (slot->cancelled || clock.FrameCount() < slot->resumeFrame ||
            clock.PreciseTime() < slot->resumeAt) {
            continue;
        }
        slot->running = true;
        slot->handle.resume();
        slot->running = false;
        // StopAllRoutines was called during the resume and left the handle alone because it was
        // running, so it is freed here.
        if (slot->cancelled) {
            slot->handle.destroy();
            continue;
        }
        if (slot->handle.done()) {
            slot->handle.destroy();
            // The mark tells anyone still holding the slot that its handle is gone.
            slot->cancelled = true;
            std::erase(routines_, slot);
            continue;
        }
        Schedule(*slot);
    }
}

void Behaviour::SetLive(bool live) {
    // The state is stored before the callback, so code that the callback runs sees the new value.
    live_ = live;
    if (live) {
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace engine
