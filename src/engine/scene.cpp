/*
 * Keeps the tree of objects and takes their behaviours through creation, start, updates and
 * destruction. A component enters through Register, which numbers behaviours and puts them on the
 * lists the frame passes read; Notify then brings a behaviour in line with its object's shown
 * state and queues it for RunStarts. Destroy runs the last callbacks and marks the subtree dead,
 * but keeps its memory in graveyard_, since the lists hold plain pointers. CollectGarbage drops
 * those pointers and then frees the objects, so it must run outside the passes.
 */
#include "engine/scene.h"

#include <algorithm>
#include <atomic>
#include <unordered_map>

#include "engine/behaviour.h"
#include "engine/clock.h"
#include "engine/widgets/rect_transform.h"

namespace engine {

namespace {

// Unique across scenes, so that a list kept for one scene is never taken for another's.
std::uint64_t NextComponentsVersion() {
    // The first number handed out is 1, so 0 is left to a scene that has not yet registered a
    // component or destroyed an object.
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Points references into the source subtree at their copies.
class CloneRemapper : public ReferenceVisitor {
  public:
    // Keyed by source address. Clone fills both maps for the whole subtree before the first visit,
    // because a reference may point at an object copied later.
    std::unordered_map<const SceneObject*, SceneObject*> objects;
    std::unordered_map<const Component*, Component*> components;

    // A reference with no entry, null included, is left as it is.
    void VisitObject(SceneObject*& ref) override {
        if (auto it = objects.find(ref); it != objects.end()) {
            ref = it->second;
        }
    }
    void VisitComponent(Component*& ref) override {
        if (auto it = components.find(ref); it != components.end()) {
            ref = it->second;
        }
    }
};

// Goes depth first, an object's own behaviours before those of its children. Hidden and destroyed
// behaviours are passed on too, so the action has to sort them out.
void ForEachBehaviour(SceneObject& object, const auto& action) {
    for (const auto& component : object.Components()) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            action(*behaviour);
        }
    }
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        ForEachBehaviour(object.GetChild(i), action);
    }
}

}  // namespace

// The shelf is not put in roots_, so walks that begin at the roots do not reach it.
Scene::Scene(const Clock& clock) : clock_(clock), templateShelf_(MakeObject("Templates")) {
    templateShelf_->isTemplate_ = true;
    templateShelf_->activeSelf_ = false;
}

Scene::~Scene() = default;

std::unique_ptr<SceneObject> Scene::MakeObject(std::string name) {
    // SceneObject's constructor is private and open to Scene as a friend, which std::make_unique
    // is not.
    return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

// Links the object and hands its ownership to the parent or the roots, but leaves the shown state
// alone: callers run RefreshActiveInHierarchy once the object is complete. Only the top object
// gets its template flag here.
SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& adopted = *object;
    adopted.parent_ = parent;
    adopted.isTemplate_ = parent != nullptr && parent->isTemplate_;
    (parent != nullptr ? parent->children_ : roots_).push_back(std::move(object));
    if (parent != nullptr) {
        ++parent->childrenVersion_;
    }
    return adopted;
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& object = Adopt(MakeObject(std::move(name)), parent);
    object.RefreshActiveInHierarchy();
    return object;
}

SceneObject& Scene::CreateTemplate(std::string name) {
    // The new object takes the template flag from the shelf in Adopt, which keeps it hidden
    // although its own flag says shown.
    return CreateObject(std::move(name), templateShelf_.get());
}

// Works in strict stages: copy the tree, redirect references, link it, register the components,
// then refresh the shown state. Callbacks can run only in the last stage, so an OnCreate finds the
// whole copy in place with its references already redirected.
SceneObject& Scene::Clone(const SceneObject& source, SceneObject* parent) {
    CloneRemapper remapper;
    std::vector<Component*> copies;

    auto copyTree = [&](auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        auto to = MakeObject(from.name_);
        to->activeSelf_ = from.activeSelf_;
        to->localPosition_ = from.localPosition_;
        to->localEuler_ = from.localEuler_;
        to->localScale_ = from.localScale_;
        remapper.objects[&from] = to.get();
        for (const auto& component : from.components_) {
            if (component->IsDestroyed()) {
                continue;
            }
            // The cloner was set by AddComponent for the concrete type, so the derived fields are
            // copied too, and references among them still point into the source until the remapper
            // has run.
            auto copy = component->cloner_(*component);
            copy->owner_ = to.get();
            if (auto* rect = dynamic_cast<RectTransform*>(copy.get())) {
                to->rect_ = rect;
            }
            remapper.components[component.get()] = copy.get();
            copies.push_back(copy.get());
            to->components_.push_back(std::move(copy));
        }
        for (const auto& child : from.children_) {
            auto childCopy = self(self, *child);
            childCopy->parent_ = to.get();
            to->children_.push_back(std::move(childCopy));
        }
        return to;
    };

    auto root = copyTree(copyTree, source);
    for (Component* copy : copies) {
        copy->VisitReferences(remapper);
    }
    SceneObject& clone = Adopt(std::move(root), parent);
    auto markTemplate = [](auto& self, SceneObject& object, bool isTemplate) -> void {
        object.isTemplate_ = isTemplate;
        for (auto& child : object.children_) {
            self(self, *child, isTemplate);
        }
    };
    // Adopt has flagged only the top object. Spreading its flag makes a copy of a template placed
    // under an ordinary parent showable all the way down, and a copy placed under a template
    // hidden all the way down.
    markTemplate(markTemplate, clone, clone.isTemplate_);
    // Numbers must be given before the refresh, because Notify queues a behaviour by its order_.
    // With nextOrder_ at 40, three copied behaviours get 40, 41 and 42, parents before children.
    for (Component* copy : copies) {
        Register(*copy);
    }
    clone.RefreshActiveInHierarchy();
    return clone;
}

// Callbacks run in a first walk, while the subtree is still linked and alive; only a second walk
// marks it dead. Destroying an object again does nothing.
void Scene::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) {
        return;
    }
    ForEachBehaviour(object, [](Behaviour& behaviour) {
        if (behaviour.IsDestroyed()) {
            return;
        }
        if (behaviour.live_) {
            behaviour.SetLive(false);
        }
        behaviour.StopAllRoutines();
        // A behaviour whose object was never shown has had no OnCreate, so it gets no OnDestroy
        // either.
        if (behaviour.created_) {
            behaviour.OnDestroy();
        }
    });
    auto markDead = [](auto& self, SceneObject& dead) -> void {
        // The flags are written directly, not through RefreshActiveInHierarchy, so that no further
        // callbacks are sent.
        dead.life_->alive = false;
        dead.activeInHierarchy_ = false;
        for (const auto& component : dead.components_) {
            component->life_->alive = false;
            // Also a behaviour that an OnDisable above switched back on.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
                behaviour->live_ = false;
            }
        }
        for (auto& child : dead.children_) {
            self(self, *child);
        }
    };
    markDead(markDead, object);
    // A pass may be running over pointers to these behaviours, so the memory has to last until
    // CollectGarbage.
    graveyard_.push_back(object.DetachFromParent());
    behavioursDirty_ = true;
    componentsVersion_ = NextComponentsVersion();
}

// Searches depth first and returns the first match in hierarchy order, hidden objects included, or
// null when there is none.
SceneObject* Scene::FindObject(const std::string& name) const {
    auto search = [&](auto& self, SceneObject& object) -> SceneObject* {
        if (object.name_ == name) {
            return &object;
        }
        for (auto& child : object.children_) {
            if (SceneObject* found = self(self, *child)) {
                return found;
            }
        }
        return nullptr;
    };
    for (const auto& root : roots_) {
        if (SceneObject* found = search(search, *root)) {
            return found;
        }
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    componentsVersion_ = NextComponentsVersion();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        // Numbers only rise, so behaviours_ and updaters_ stay sorted by order_ simply by
        // appending.
        behaviour->order_ = nextOrder_++;
        behaviours_.push_back(behaviour);
        if (behaviour->updates_) {
            updaters_.push_back(behaviour);
        }
    }
}

// Can be called again at any time: each step compares the wanted state with the recorded one and
// acts only on a difference. The order is create, then live, then queue for starting.
void Scene::Notify(Behaviour& behaviour) {
    if (behaviour.IsDestroyed()) {
        return;
    }
    SceneObject& owner = behaviour.GetSceneObject();
    // Being shown is enough for OnCreate; a disabled behaviour is created too. The flag is set
    // first, so a nested Notify from inside OnCreate does not create it twice.
    if (owner.IsActiveInHierarchy() && !behaviour.created_) {
        behaviour.created_ = true;
        behaviour.OnCreate();
    }
    // Read again after OnCreate, which may have hidden or destroyed the object or disabled the
    // behaviour.
    const bool live = behaviour.enabled_ && owner.IsActiveInHierarchy() && !behaviour.IsDestroyed();
    if (live != behaviour.live_) {
        behaviour.SetLive(live);
    }
    if (behaviour.live_ && !behaviour.started_) {
        starting_.Add(behaviour, behaviour.order_);
    }
    // Tests the object and not enabled_, so this step leaves alone the routines of a behaviour
    // that is merely disabled.
    if (!owner.IsActiveInHierarchy()) {
        behaviour.StopAllRoutines();
    }
}

// Each pass stops at the behaviours added before it began, as the frame's step promises. `live_` is
// kept equal to IsActiveAndEnabled by every change of it, so the passes read only the behaviour.
void Scene::RunStarts() {
    starting_.Visit(nextOrder_, [](Behaviour& behaviour) {
        if (!behaviour.started_ && behaviour.live_) {
            // Set before the call, so that an OnStart which hides and shows its own object does
            // not queue itself again.
            behaviour.started_ = true;
            behaviour.OnStart();
        }
        return false;  // an inactive one comes back when it becomes active
    });
}

void Scene::RunUpdates() {
    // The count is fixed and the list indexed because an OnUpdate may append to it. With 5
    // updaters, one added during the pass makes 6, but the loop still ends at 5. Destroyed ones
    // stay listed and are skipped through live_.
    const std::size_t count = updaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = updaters_[i];
        if (behaviour->started_ && behaviour->live_) {
            behaviour->OnUpdate();
        }
    }
}

void Scene::RunRoutines() {
    routineOwners_.Visit(nextOrder_, [](Behaviour& behaviour) {
        if (behaviour.IsDestroyed() || behaviour.routines_.empty()) {
            return false;
        }
        behaviour.TickRoutines();
        // Keeps the behaviour queued only while it has routines left.
        return !behaviour.routines_.empty();
    });
}

void Scene::BroadcastPause(bool paused) {
    // Loops over a copy of the list, so callbacks may add behaviours. The state is tested again
    // before each call, since an earlier callback may have disabled or destroyed a later
    // behaviour.
    for (Behaviour* behaviour : LiveBehaviours()) {
        if (behaviour->IsActiveAndEnabled()) {
            behaviour->OnApplicationPause(paused);
        }
    }
}

void Scene::BroadcastQuit() {
    for (Behaviour* behaviour : LiveBehaviours()) {
        if (behaviour->IsActiveAndEnabled()) {
            behaviour->OnApplicationQuit();
        }
    }
}

void Scene::BroadcastTimeSkipped(float seconds) {
    for (Behaviour* behaviour : LiveBehaviours()) {
        if (behaviour->IsActiveAndEnabled()) {
            behaviour->OnTimeSkipped(seconds);
        }
    }
}

std::vector<Behaviour*> Scene::LiveBehaviours() const {
    std::vector<Behaviour*> live;
    for (Behaviour* behaviour : behaviours_) {
        if (!behaviour->IsDestroyed()) {
            live.push_back(behaviour);
        }
    }
    return live;
}

// The lists are purged first because the tests read each behaviour, which must still be in memory;
// clearing the graveyard before that would leave them reading freed objects.
void Scene::CollectGarbage() {
    if (behavioursDirty_) {
        const auto destroyed = [](const Behaviour* behaviour) { return behaviour->IsDestroyed(); };
        std::erase_if(behaviours_, destroyed);
        std::erase_if(updaters_, destroyed);
        const auto destroyedRef = [](const Behaviour& behaviour) { return behaviour.IsDestroyed(); };
        starting_.RemoveIf(destroyedRef);
        routineOwners_.RemoveIf(destroyedRef);
        behavioursDirty_ = false;
    }
    graveyard_.clear();
}

}  // namespace engine
