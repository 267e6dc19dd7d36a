// The game's pictures let their pixels go once drawn and are painted again when needed: each must paint
// exactly the pixels it was made with, or a picture drawn again would change on screen.
#include <gtest/gtest.h>

#include <vector>

#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/art/painter.h"
#include "support/shipped_content.h"

namespace game::art {
namespace {

std::vector<engine::PictureRef> EveryPicture() {
    const ControlArt& controls = Controls();
    std::vector<engine::PictureRef> pictures(
        &controls.panel, &controls.panel + sizeof(ControlArt) / sizeof(engine::PictureRef));
    pictures.push_back(Recolored(controls.panel, {0.2f, 0.4f, 0.6f, 1}));
    for (const EntityTemplateData& entity : ShippedContent().catalogue.entities) {
        pictures.push_back(EntityPicture(entity.entityType, entity.kind));
    }
    return pictures;
}

TEST(RepaintedPictures, PaintTheSamePixelsAgain) {
    for (const engine::PictureRef& picture : EveryPicture()) {
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->repaint) << picture->name;
        const std::vector<std::uint32_t> made = picture->Pixels();
        EXPECT_EQ(made.size(), static_cast<std::size_t>(picture->width * picture->height)) << picture->name;
        picture->LetPixelsGo();
        EXPECT_TRUE(picture->pixels.empty());
        EXPECT_EQ(picture->Pixels(), made) << picture->name;
    }
}

}  // namespace
}  // namespace game::art
