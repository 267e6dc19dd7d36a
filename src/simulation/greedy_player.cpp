#include "simulation/greedy_player.h"

#include <algorithm>
#include <vector>

#include "market/slider_controller.h"
#include "platform/ui/rect_transform.h"
#include "production/factory_item.h"
#include "production/incrementor.h"
#include "production/mining_ore_item.h"

namespace game {

namespace {

// Stock kept back from sale for the factories; finished products are kept back not at all.
constexpr std::int32_t kReserve = 50;
// Less than this over the reserve is not worth the taps.
constexpr std::int32_t kSmallestSale = 20;
constexpr std::size_t kSalesPerRound = 2;

bool Shown(const engine::Button* button) {
    return button != nullptr && button->GetSceneObject().IsActiveInHierarchy();
}

std::optional<MarketKind> MarketKindOf(EntityKind kind) {
    switch (kind) {
        case EntityKind::Ore:
            return kOreKind;
        case EntityKind::Alloy:
            return kAlloyKind;
        case EntityKind::SimpleProduct:
            return kSimpleKind;
        case EntityKind::SmartProduct:
            return kSmartKind;
        case EntityKind::Invention:
            break;
    }
    return std::nullopt;
}

}  // namespace

void GreedyPlayer::PlayRound() {
    if (FollowTutorial()) {
        return;
    }
    SellSurplus();
    if (const auto offer = CheapestOffer(); offer && offer->price <= game_.GetStore().GetMoney()) {
        const double before = game_.GetStore().GetMoney();
        if (Tap(offer->button, offer->tab) && game_.GetStore().GetMoney() < before) {
            ++purchases_;
        }
    }
    FillEmptySlots();
}

bool GreedyPlayer::FollowTutorial() {
    const GameScene& scene = game_.GetScene();
    if (scene.tutorial.fader == nullptr || !scene.tutorial.fader->IsActiveInHierarchy()) {
        return false;
    }
    // The fader takes every touch but the lifted button's; a step that waits for stock or money lifts none.
    for (engine::Button* button : scene.watched) {
        if (Reachable(button) && Press(button)) {
            break;
        }
    }
    return true;
}

bool GreedyPlayer::Reachable(const engine::Button* button) const {
    const engine::RectTransform* rect = Shown(button) ? button->GetSceneObject().GetRectTransform() : nullptr;
    if (rect == nullptr) {
        return false;
    }
    const auto corners = rect->GetWorldCorners();
    const engine::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    const engine::SceneObject* hit = game_.GetEngine().GetPointerRouter().HitTest(centre);
    return hit != nullptr &&
           (hit == &button->GetSceneObject() || hit->IsDescendantOf(button->GetSceneObject()));
}

bool GreedyPlayer::Press(engine::Button* button) {
    if (!Shown(button) || !button->IsInteractableInHierarchy()) {
        return false;
    }
    button->Press();
    game_.Step();
    return true;
}

bool GreedyPlayer::Tap(engine::Button* button, int tab) {
    Press(game_.GetScene().tabs.buttons[static_cast<std::size_t>(tab)]);
    return Press(button);
}

void GreedyPlayer::SellSurplus() {
    const GameScene& scene = game_.GetScene();
    const Catalogue& catalogue = game_.GetContent().catalogue;
    struct Surplus {
        EntityType type;
        MarketKind kind;
        std::int32_t count;
        double value;
    };
    std::vector<Surplus> surpluses;
    for (const auto& [type, row] : scene.market.rows) {
        const EntityTemplateData* data = catalogue.Find(type);
        const BaseEntity* entity = game_.GetStore().GetEntity(type);
        const auto kind = data != nullptr ? MarketKindOf(data->kind) : std::nullopt;
        if (entity == nullptr || !entity->IsOpen() || !kind) {
            continue;
        }
        const std::int32_t reserve = data->kind == EntityKind::SmartProduct ? 0 : kReserve;
        const std::int32_t count = entity->GetCurrentCount() - reserve;
        if (count >= kSmallestSale) {
            surpluses.push_back(
                {type, *kind, count, static_cast<double>(count) * static_cast<double>(entity->GetPrice())});
        }
    }
    // The dearest few: every sale is a save, and a player does not sell everything every minute.
    std::sort(surpluses.begin(), surpluses.end(),
              [](const Surplus& a, const Surplus& b) { return a.value > b.value; });
    for (std::size_t i = 0; i < surpluses.size() && i < kSalesPerRound; ++i) {
        Tap(scene.market.kinds[surpluses[i].kind], kMarketTab);
        sales_ +=
            Sell(surpluses[i].type, *scene.market.rows.at(surpluses[i].type), surpluses[i].count) ? 1 : 0;
    }
}

bool GreedyPlayer::Sell(EntityType type, engine::Button& row, std::int32_t count) {
    const GameScene& scene = game_.GetScene();
    const BaseEntity* entity = game_.GetStore().GetEntity(type);
    if (!Press(&row) || scene.sellStrip.slider->entity != entity) {
        return false;
    }
    // The handle dragged to the count: a whole number on a slider of units, else a part of the stock.
    engine::Slider* slider = scene.sellStrip.slider->slider;
    const std::int32_t stock = entity->GetCurrentCount();
    slider->SetValue(slider->GetWholeNumbers() ? static_cast<float>(count)
                                               : static_cast<float>(count) / static_cast<float>(stock));
    const std::int32_t before = entity->GetCurrentCount();
    return Press(scene.sellStrip.sell) && entity->GetCurrentCount() < before;
}

std::optional<GreedyPlayer::Offer> GreedyPlayer::CheapestOffer() const {
    const GameScene& scene = game_.GetScene();
    const Storage& store = game_.GetStore();
    std::optional<Offer> cheapest;
    // Only what a finger can get at: the tab usable (sections open up as the content does) and the button
    // too, once its panel shows.
    const auto consider = [&](engine::Button* button, int tab, double price) {
        const engine::Button* tabButton = scene.tabs.buttons[static_cast<std::size_t>(tab)];
        if (Shown(button) && button->IsInteractable() && tabButton->IsInteractableInHierarchy() &&
            (!cheapest || price < cheapest->price)) {
            cheapest = Offer{button, tab, price};
        }
    };
    for (const auto& [type, node] : scene.map.nodes) {
        const BaseEntity* entity = store.GetEntity(type);
        // The node's look makes its button usable once it is ready to be bought.
        if (entity != nullptr && !entity->IsOpen() && node->IsInteractable()) {
            consider(node, kMapTab, entity->GetOpenPrice());
        }
    }
    for (const auto& [type, row] : scene.ores.rows) {
        const BaseEntity* ore = store.GetEntity(type);
        if (ore != nullptr && !ore->IsOpen()) {
            consider(row.open, kOresTab, ore->GetOpenPrice());
        } else if (auto* item = Shown(row.upgrade)
                                    ? row.upgrade->GetSceneObject().GetComponentInParent<MiningOreItem>()
                                    : nullptr;
                   item != nullptr && item->incrementor != nullptr && item->incrementor->entity != nullptr) {
            consider(row.upgrade, kOresTab, item->incrementor->CalculatePrice(true));
        }
    }
    for (std::size_t line = 0; line < scene.sections.size(); ++line) {
        const int tab = FactoryLineLooks()[line].tab;
        for (const FactorySection::Slot& slot : scene.sections[line].slots) {
            if (const auto* factory = Shown(slot.open)
                                          ? slot.open->GetSceneObject().GetComponentInParent<FactoryItem>()
                                          : nullptr) {
                consider(slot.open, tab, factory->openPrice);
            }
        }
    }
    return cheapest;
}

void GreedyPlayer::FillEmptySlots() {
    const GameScene& scene = game_.GetScene();
    for (std::size_t line = 0; line < scene.sections.size(); ++line) {
        const int tab = FactoryLineLooks()[line].tab;
        for (const FactorySection::Slot& slot : scene.sections[line].slots) {
            if (!Shown(slot.choose) || !Tap(slot.choose, tab)) {
                continue;
            }
            // The chooser opened the line's list; the dearest product on it goes into the slot.
            engine::Button* dearest = nullptr;
            double dearestPrice = -1;
            for (const auto& [type, row] : scene.lists[line].rows) {
                const BaseEntity* product = game_.GetStore().GetEntity(type);
                if (product != nullptr && Shown(row) && row->IsInteractableInHierarchy() &&
                    static_cast<double>(product->GetPrice()) > dearestPrice) {
                    dearest = row;
                    dearestPrice = static_cast<double>(product->GetPrice());
                }
            }
            if (!Press(dearest)) {
                Press(scene.lists[line].back);
            }
        }
    }
}

}  // namespace game
