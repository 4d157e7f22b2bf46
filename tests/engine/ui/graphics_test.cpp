/*
 * Checks that an image's fill amount is kept between 0 and 1, and that both image types are
 * registered under the same graphic base.
 */
#include <gtest/gtest.h>

#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"
#include "engine/render/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_types.h"

namespace engine {
namespace {

TEST(GraphicsTest, FillAmountStaysAShare) {
    Image* image = SceneObject::CreateUI("bar")->AddComponent<Image>();
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(0.25f);
    EXPECT_EQ(image->fillAmount(), 0.25f);
    // Values outside the range are not refused but moved to the nearer end: 2 becomes 1 and -1
    // becomes 0.
    image->SetFillAmount(2.0f);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST(GraphicsTest, ImagesAreRegisteredAsGraphics) {
    RegisterUiTypes();
    const TypeInfo& image = TypeOf<Image>();
    const TypeInfo& raw = TypeOf<RawImage>();
    // Ends the test if there is no base, because the next line reads its name.
    ASSERT_NE(image.base, nullptr);
    EXPECT_EQ(image.base->name, "Graphic");
    // Compares addresses, so both types must share the very same base record, not two that look
    // alike.
    EXPECT_EQ(raw.base, image.base);
}

} // namespace
} // namespace engine
