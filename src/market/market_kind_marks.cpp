/*
 * Each frame pairs kinds with marks by index, up to the end of the shorter list, and calls
 * SetActive only where a mark's state differs.
 */
#include "market/market_kind_marks.h"

namespace game {

void MarketKindMarks::OnUpdate() {
    if (listing == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < marks.size() && i < kinds.size(); ++i) {
        const bool shown = kinds[i] == listing->GetShownKind();
        if (marks[i] != nullptr && marks[i]->IsActiveSelf() != shown) {
            marks[i]->SetActive(shown);
        }
    }
}

}  // namespace game
