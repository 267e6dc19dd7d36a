/*
 * Lights a connection line once the nodes at both its ends are ready or open. Each end is resolved
 * to its service, which knows readiness, and its storage entity, which knows whether it is open;
 * the results are kept for later calls.
 */
#include "inventions/line_element.h"

#include "core/storage.h"
#include "engine/widgets/graphic.h"
#include "inventions/invention_service.h"

namespace game {

namespace {

BaseEntity* EntityOfNode(const engine::SceneObject* node) {
    // The Id may sit on a child of the node, hidden ones included.
    const Id* id = node != nullptr ? node->GetComponentInChildren<Id>(true) : nullptr;
    return id != nullptr ? Storage::Instance().GetEntity(id->GetEntityType()) : nullptr;
}

InventionService* ServiceOfNode(const engine::SceneObject* node) {
    return node != nullptr ? node->GetComponentInChildren<InventionService>(true) : nullptr;
}

bool ReadyOrOpen(const InventionService& node, const BaseEntity& entity) {
    return node.IsReady() || entity.IsOpen();
}

}  // namespace

void LineElement::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(first);
    visitor(second);
    visitor(firstBtn);
    visitor(secondBtn);
    visitor(firstEntity);
    visitor(secondEntity);
}

void LineElement::Init() {
    firstBtn = ServiceOfNode(first);
    secondBtn = ServiceOfNode(second);
    firstEntity = EntityOfNode(first);
    secondEntity = EntityOfNode(second);
}

bool LineElement::HasEnds() const {
    return firstBtn != nullptr && secondBtn != nullptr && firstEntity != nullptr && secondEntity != nullptr;
}

void LineElement::process() {
    if (!HasEnds()) {
        // Tried again on each call until all four pointers are found, so an end that could not be
        // resolved at start is picked up later.
        Init();
    }
    if (!HasEnds()) {
        return;
    }
    if (ReadyOrOpen(*firstBtn, *firstEntity) && ReadyOrOpen(*secondBtn, *secondEntity)) {
        if (auto* image = GetComponent<engine::Image>()) {
            // Only the alpha changes; the line's tint is kept.
            image->color = image->color.WithAlpha(1);
        }
    }
}

}  // namespace game
