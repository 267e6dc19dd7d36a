/*
 * Fills and opens the panel that tells a returning player what was earned while away. OnStart
 * passes the stored start-up credit to Show, which does nothing if the credit is not worth telling
 * or there is no panel. Missing labels are skipped one by one.
 */
#include "ui/away_summary.h"

#include <algorithm>
#include <cmath>

#include "core/storage.h"
#include "format/digit_utils.h"

namespace game {

namespace {

std::string NameOf(EntityType type) {
    const BaseEntity* entity = Storage::Instance().GetEntity(type);
    return entity != nullptr ? entity->GetLabelName() : EntityTypeName(type);
}

// The largest gains one to a line, exact, and how many more there were.
std::string GainLines(const AwayCredit& credit) {
    std::string text;
    // With eight gains, five get a line each and the last line reads "and 3 more".
    const std::size_t shown = std::min(credit.gains.size(), AwaySummary::kShownGains);
    for (std::size_t i = 0; i < shown; ++i) {
        const AwayCredit::Gain& gain = credit.gains[i];
        text += (i > 0 ? "\n+" : "+") + std::to_string(gain.amount) + " " + NameOf(gain.type);
    }
    if (credit.gains.size() > shown) {
        text += "\nand " + std::to_string(credit.gains.size() - shown) + " more";
    }
    return text;
}

std::string CapInMinutes() {
    // The cast drops any part of a minute.
    return std::to_string(static_cast<int>(DigitUtils::MAX_TIME_AWAY_SECONDS / 60));
}

void SetText(engine::TextLabel* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace

void AwaySummary::OnStart() {
    Show(Storage::Instance().startUpCredit);
}

void AwaySummary::Show(const AwayCredit& credit) {
    if (!credit.IsWorthTelling() || panel == nullptr) {
        return;
    }
    const auto away = DigitUtils::ConvertSeconds(static_cast<float>(std::round(credit.secondsAway)));
    // If the conversion yields no text, the sentence ends in "a while".
    SetText(awayText, "You were away for " + away.value_or("a while"));
    SetText(gainsText, GainLines(credit));
    // An uncapped credit writes an empty text, which clears a note left by an earlier call.
    SetText(capText, credit.WasCapped() ? "Time away counts up to " + CapInMinutes() + " minutes" : "");
    panel->SetActive(true);
}

void AwaySummary::Close() {
    if (panel != nullptr) {
        panel->SetActive(false);
    }
}

}  // namespace game
