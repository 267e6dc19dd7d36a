/*
 * Checks the shipped catalogue and scene settings as a player would meet them: what is open at the
 * start, in which order things can be opened, and what they cost. The fixture loads the content
 * once for the whole suite, and its tests only read that one copy. Two helpers walk the links
 * between entities: one gathers everything a type depends on, the other picks the next node to
 * open, and the tests on order and price are built on them. The last test stands apart from the
 * fixture: it edits the catalogue's text, loads the result and looks for the finding this must
 * cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "content/catalogue_loader.h"
#include "content/game_content.h"
#include "content/scene_settings_loader.h"

namespace game {
namespace {

class ShippedContent : public testing::Test {
  protected:
    // The load result lives on the heap behind a static pointer because tests run on separate
    // fixture objects and would otherwise each load the files again.
    static void SetUpTestSuite() { load_ = new GameContentLoad(LoadGameContent(ShippedAssetDir())); }
    static void TearDownTestSuite() {
        delete load_;
        load_ = nullptr;
    }

    // Valid only between the suite's set-up and tear-down, since load_ is null outside them.
    static const Catalogue& Entities() { return load_->content.catalogue; }
    static const SceneSettings& Settings() { return load_->content.settings; }

    // A type without a template yields a shared blank entry instead of a null pointer, so a gap in
    // the catalogue shows up as a failed comparison and not as a crash. Where the gap itself
    // matters, tests call Find.
    static const EntityTemplateData& Get(EntityType type) {
        static const EntityTemplateData missing;
        const auto* entity = Entities().Find(type);
        return entity != nullptr ? *entity : missing;
    }

    // Everything that must be open before `type` can be bought, through parents, ingredients and the ore
    // chain.
    static std::set<EntityType> Needs(EntityType type) {
        // Works through a list of pending types until none is left. The type asked about is not
        // put in the result itself; it would appear there only if its own needs led back to it.
        // Steel, for example, brings in Iron and Carbon, and those lead back along the ore chain
        // to Copper.
        std::set<EntityType> needs;
        std::vector<EntityType> pending{type};
        while (!pending.empty()) {
            const auto& entity = Get(pending.back());
            pending.pop_back();
            std::vector<EntityType> direct = entity.parents;
            direct.insert(direct.end(), entity.ingredients.begin(), entity.ingredients.end());
            // The ore chain is stored as links forward, so the ore before this one is found by
            // searching for the one whose next type it is.
            for (const auto& ore : Entities().entities) {
                if (ore.kind == EntityKind::Ore && ore.nextEntityType == entity.entityType) {
                    direct.push_back(ore.entityType);
                }
            }
            for (const auto need : direct) {
                // A type is followed up only the first time it is met. This keeps shared needs
                // from being walked twice and ends the loop even if the data held a cycle.
                if (needs.insert(need).second) {
                    pending.push_back(need);
                }
            }
        }
        return needs;
    }

    // The node the invention map points the player to: the cheapest one whose prerequisites are all open,
    // the first met winning a tie (technologies, then components, finished products and alloys).
    static EntityType CheapestReady(const std::set<EntityType>& open) {
        const EntityType* best = nullptr;
        std::uint64_t bestPrice = 0;
        for (const auto kind : {EntityKind::Invention, EntityKind::SimpleProduct, EntityKind::SmartProduct,
                                EntityKind::Alloy}) {
            for (const auto& entity : Entities().entities) {
                // Ores are not among the kinds tried above, so they are never suggested and must
                // be put in `open` by the caller.
                if (entity.kind != kind || open.count(entity.entityType) > 0) {
                    continue;
                }
                const auto isOpen = [&](EntityType type) { return open.count(type) > 0; };
                // An empty list counts as fulfilled, so an entity with neither parents nor
                // ingredients is ready from the start.
                const bool ready = std::all_of(entity.parents.begin(), entity.parents.end(), isOpen) &&
                                   std::all_of(entity.ingredients.begin(), entity.ingredients.end(), isOpen);
                // The null check lets the first ready entity in, as bestPrice starts at 0 and no
                // price is below that. The strict comparison then keeps the earlier one on a tie:
                // with prices 300, 300 and 200 the first is held past the second and gives way to
                // the third.
                if (ready && (best == nullptr || entity.openPrice < bestPrice)) {
                    best = &entity.entityType;
                    bestPrice = entity.openPrice;
                }
            }
        }
        // None tells the caller that nothing closed is ready to be opened.
        return best != nullptr ? *best : EntityType::None;
    }

    // Owned by the suite: made in SetUpTestSuite, deleted and set back to null in
    // TearDownTestSuite.
    static GameContentLoad* load_;
};

GameContentLoad* ShippedContent::load_ = nullptr;

TEST_F(ShippedContent, LoadsWithoutFindings) {
    EXPECT_TRUE(load_->IsUsable()) << DescribeFindings(load_->findings);
}

TEST_F(ShippedContent, EveryTypeButNoneHasOneTemplate) {
    // Adding or removing a template in the shipped catalogue means changing this number as well.
    EXPECT_EQ(Entities().entities.size(), 83u);
    for (const auto type : AllEntityTypes()) {
        // Comparing the two conditions checks both directions at once: a real type must be found,
        // and None must not be.
        EXPECT_EQ(Entities().Find(type) != nullptr, type != EntityType::None) << EntityTypeName(type);
    }
}

TEST_F(ShippedContent, TypesTheCodeNamesHaveTheKindsTheirRolesNeed) {
    const std::pair<EntityType, EntityKind> expected[] = {
        {EntityType::Iron, EntityKind::Ore},
        {EntityType::Carbon, EntityKind::Ore},
        {EntityType::Steel, EntityKind::Alloy},
        {EntityType::FirstLawThermodynamics, EntityKind::Invention},
        {EntityType::SteamEngine, EntityKind::SimpleProduct},
        {EntityType::Cutter, EntityKind::SimpleProduct},
        {EntityType::StanokII, EntityKind::SmartProduct},
        {EntityType::Engine, EntityKind::SimpleProduct},
        {EntityType::ElectroEngine, EntityKind::SimpleProduct},
        {EntityType::CPU, EntityKind::SimpleProduct},
        {EntityType::JetEngine, EntityKind::SimpleProduct},
        {EntityType::PaddleWheel, EntityKind::SimpleProduct},
    };
    for (const auto& [type, kind] : expected) {
        // Stops the test here, because Get would hide a missing template behind its blank entry.
        ASSERT_NE(Entities().Find(type), nullptr) << EntityTypeName(type);
        EXPECT_EQ(Get(type).kind, kind) << EntityTypeName(type);
    }
    for (const auto& entity : Entities().entities) {
        // Holds both ways: types numbered up to 10 must be ores, and no type above 10 may be one.
        // A new ore therefore can't simply take a number at the end.
        EXPECT_EQ(entity.kind == EntityKind::Ore, static_cast<int>(entity.entityType) <= 10)
            << EntityTypeName(entity.entityType);
        EXPECT_FALSE(entity.labelName.empty()) << EntityTypeName(entity.entityType);
    }
}

TEST_F(ShippedContent, ANewGameHasOnlyCopperOpenAndCanUpgradeAtOnce) {
    for (const auto& entity : Entities().entities) {
        // Copper must be open, and everything else must be closed.
        EXPECT_EQ(entity.isOpen, entity.entityType == EntityType::Copper)
            << EntityTypeName(entity.entityType);
        EXPECT_EQ(entity.currentCount, 0) << EntityTypeName(entity.entityType);
        EXPECT_EQ(entity.times, 0) << EntityTypeName(entity.entityType);
    }
    EXPECT_EQ(Entities().startingMoney, 150.0);
    // The first upgrade costs the ore's price; the opening tip asks for it straight away.
    EXPECT_LE(static_cast<double>(Get(EntityType::Copper).price), Entities().startingMoney);
}

TEST_F(ShippedContent, OreChainRunsFromCopperThroughEveryOre) {
    std::vector<EntityType> chain;
    // The size limit guards against a chain that loops. Such a chain stops at 12 entries and fails
    // the check below, where a sound one ends at None after 11.
    for (EntityType ore = EntityType::Copper; ore != EntityType::None && chain.size() <= 11;
         ore = Get(ore).nextEntityType) {
        chain.push_back(ore);
    }
    ASSERT_EQ(chain.size(), 11u);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // Each ore's enum value must equal its place in the chain, from Copper at 0 to the last at
        // 10.
        EXPECT_EQ(static_cast<std::size_t>(chain[i]), i) << EntityTypeName(chain[i]);
    }
}

TEST_F(ShippedContent, TutorialPathIsWhereTheMapPointsTheNewPlayer) {
    // Stage 3 buys Steel once Iron and Carbon are open; stages 4 and 5 follow the First Law and the Cutter.
    const auto& steel = Get(EntityType::Steel);
    // The vectors are compared in order, so swapping the two ingredients in the catalogue fails
    // here.
    EXPECT_EQ(steel.ingredients, (std::vector<EntityType>{EntityType::Iron, EntityType::Carbon}));
    // An exact match, so a further prerequisite anywhere behind Steel would fail too.
    EXPECT_EQ(Needs(EntityType::Steel),
              (std::set<EntityType>{EntityType::Copper, EntityType::Iron, EntityType::Carbon}));

    // The three ores are opened by hand; the player's money plays no part in this walk.
    std::set<EntityType> open{EntityType::Copper, EntityType::Iron, EntityType::Carbon};
    const EntityType expectedPath[] = {EntityType::Steel, EntityType::FirstLawThermodynamics,
                                       EntityType::SteamEngine, EntityType::Metrology, EntityType::Cutter};
    for (const auto next : expectedPath) {
        // The expected node is opened even after a mismatch, so the later steps are still checked
        // along the intended path. The first step starts with 3 open entities and must give Steel,
        // the second starts with 4.
        EXPECT_EQ(CheapestReady(open), next) << "after " << open.size() << " open entities";
        open.insert(next);
    }
    EXPECT_TRUE(Needs(EntityType::SteamEngine).count(EntityType::FirstLawThermodynamics));
    EXPECT_TRUE(Needs(EntityType::StanokII).count(EntityType::Cutter));
    // The reverse must not hold, or neither of the two could be opened first.
    EXPECT_FALSE(Needs(EntityType::Cutter).count(EntityType::StanokII));
}

TEST_F(ShippedContent, GameLevelRisesOneStepAtATime) {
    const EntityType levels[] = {EntityType::Engine, EntityType::ElectroEngine, EntityType::CPU,
                                 EntityType::JetEngine};
    // Starts at 1 because each product is checked against the one before it: ElectroEngine must
    // need Engine, CPU must need ElectroEngine, and so on.
    for (std::size_t i = 1; i < std::size(levels); ++i) {
        EXPECT_TRUE(Needs(levels[i]).count(levels[i - 1]))
            << EntityTypeName(levels[i]) << " must come after " << EntityTypeName(levels[i - 1]);
    }
    // The money booster is offered from level 1 on.
    EXPECT_FALSE(Needs(EntityType::PaddleWheel).count(EntityType::Engine));
}

TEST_F(ShippedContent, NothingCostsLessToOpenThanWhatItNeeds) {
    for (const auto& entity : Entities().entities) {
        // The needs include indirect ones, so the price may not drop anywhere along the way. Equal
        // prices pass.
        for (const auto need : Needs(entity.entityType)) {
            EXPECT_LE(Get(need).openPrice, entity.openPrice)
                << EntityTypeName(entity.entityType) << " needs " << EntityTypeName(need);
        }
    }
}

// That every recipe pays is the validator's rule, held by LoadsWithoutFindings.
TEST_F(ShippedContent, EveryRecipeTakesStockedIngredients) {
    for (const auto& entity : Entities().entities) {
        // Ores and inventions are left out, as the rule is about goods made from a recipe.
        if (entity.kind == EntityKind::Ore || entity.kind == EntityKind::Invention) {
            continue;
        }
        EXPECT_FALSE(entity.ingredients.empty()) << EntityTypeName(entity.entityType);
        for (const auto ingredient : entity.ingredients) {
            // A technology in a recipe would have its stock counted down below zero.
            EXPECT_NE(Get(ingredient).kind, EntityKind::Invention) << EntityTypeName(entity.entityType);
        }
    }
}

TEST_F(ShippedContent, FactoryLinesStartWithOneOpenSlotAndGetDearer) {
    for (const auto kind : {EntityKind::Alloy, EntityKind::SimpleProduct, EntityKind::SmartProduct}) {
        const auto* line = Settings().FindLine(kind);
        ASSERT_NE(line, nullptr) << EntityKindName(kind);
        // At least two slots, so that the first can be read and there is one left to compare with
        // it.
        ASSERT_GE(line->slots.size(), 2u);
        EXPECT_TRUE(line->slots[0].isOpen) << EntityKindName(kind);
        for (std::size_t i = 1; i < line->slots.size(); ++i) {
            EXPECT_FALSE(line->slots[i].isOpen) << EntityKindName(kind) << " slot " << i;
            // Strictly dearer than the slot before; the second slot is measured against the price
            // of the first, though that one is already open.
            EXPECT_GT(line->slots[i].openPrice, line->slots[i - 1].openPrice)
                << EntityKindName(kind) << " slot " << i;
        }
    }
}

// Reads the file byte for byte. A file that can't be opened gives an empty string, on which the
// JSON parser throws.
std::string ShippedText(std::string_view fileName) {
    std::ifstream file(ShippedAssetDir() / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The tutorial finds the lathe and the steam engine by name, as it does the entities its script reads:
// the shipped content without any one of them must not start.
TEST(ShippedContentWithout, ATypeTheCodeNamesIsRefused) {
    const nlohmann::json shipped = nlohmann::json::parse(ShippedText(kCatalogueFileName));
    const std::string settings = ShippedText(kSceneSettingsFileName);
    for (const EntityType type :
         {EntityType::StanokI, EntityType::SteamEngine, EntityType::StanokII,
          EntityType::FirstLawThermodynamics, EntityType::PaddleWheel, EntityType::CPU}) {
        // A fresh copy for each type, so just one template is gone at a time.
        nlohmann::json catalogue = shipped;
        auto& entities = catalogue["entities"];
        const std::string name(EntityTypeName(type));
        const auto removed =
            std::remove_if(entities.begin(), entities.end(),
                           [&](const nlohmann::json& entity) { return entity["type"] == name; });
        // If the name matched no entry, nothing would be removed and the rest would test the
        // unchanged catalogue.
        ASSERT_NE(removed, entities.end()) << name;
        entities.erase(removed, entities.end());
        const auto findings = LoadGameContentFromText(catalogue.dump(), settings).findings;
        // Searches among the findings instead of comparing the whole list, since entities that
        // refer to the removed one may add findings of their own. The message must match word for
        // word.
        const bool refused =
            std::any_of(findings.begin(), findings.end(), [&](const ContentFinding& finding) {
                return finding.entry == name &&
                       finding.message == "has no template, but the game looks it up by name";
            });
        EXPECT_TRUE(refused) << name << ": got\n" << DescribeFindings(findings);
    }
}

}  // namespace
}  // namespace game
