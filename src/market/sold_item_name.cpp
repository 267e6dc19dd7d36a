/*
 * Puts the lower-cased name of the slider's entity on the label, only when that entity has
 * changed.
 */
#include "market/sold_item_name.h"

#include "format/lower_case.h"

namespace game {

void SoldItemName::OnUpdate() {
    if (slider == nullptr || label == nullptr || slider->entity == named_) {
        return;
    }
    named_ = slider->entity;
    label->text = named_ != nullptr ? LowerCase(named_->GetLabelName()) : std::string();
}

}  // namespace game
