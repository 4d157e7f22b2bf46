// The charge and fill effects: the value a renderer's property block
// shows for a charge (a full one shows the start look) and for a fill that
// follows its current value's changes only.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animation_test_support.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "framework/animation/materials/material_states.h"

namespace kestrun {
namespace {

using namespace test_support;

// Feeds current, least and greatest values through a blackboard into the charge and fill states
// and reads back what the handlers wrote into the renderers' property blocks. Put creates a
// variable on first use and afterwards writes through it, so that a state listening to the
// variable hears the change. HandledRenderer gives a renderer a handler ranging from 10 to 20, so
// a share s shows as 10 + 10 x s. The charge tests run a frame before they look, while the fill is
// expected at once, on entering and on each change of the current value.
class MaterialStatesTest : public testing::Test {
protected:
    // Through the variable once it is there, as gameplay code writes it.
    void Put(floatCVK* key, float value) {
        // TryGet hands its result out through the found member. That member is used only when the
        // call succeeds, so a variable left from an earlier key is not written by mistake.
        if (auto variable = key->TryGet(hero.board, found) ? found : nullptr) {
            variable->SetValue(value);
            return;
        }
        hero.board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(value));
    }
    std::shared_ptr<IVariable<float>> found;
    float Current() { return current->Get(hero.board)->Value(); }
    // Reads the renderer's own property block, which is where the handlers write, and not the
    // shared material.
    static float Shown(const engine::Renderer* renderer, int property) {
        return renderer->propertyBlock().GetFloat(property);
    }
    template <class Handler>
    engine::MeshRenderer* HandledRenderer(const char* name) {
        auto* renderer = engine::SceneObject::Create(name)->AddComponent<engine::MeshRenderer>();
        // The handler sits on the renderer's own scene object, where the states look for it given
        // only the renderer or the object.
        renderer->sceneObject()->AddComponent<Handler>()->Set(renderer, 10.0f, 20.0f);
        return renderer;
    }

    engine::Scene* scene = ActiveScene("materials");
    Character hero{"Hero"};
    floatCVK* current = MakeKey<floatCVK>("current");
    floatCVK* max = MakeKey<floatCVK>("max");
    floatCVK* min = MakeKey<floatCVK>("min");
};

struct ChargeCase {
    const char* name;
    float min, max, current;
    float shown;  // the _ManualControl value after a frame
};

class ChargeTest : public MaterialStatesTest, public testing::WithParamInterface<ChargeCase> {};

// The share is (current - min) / (max - min), clamped to 0 .. 1, but a full charge goes back to
// the start of the range instead of showing its end.
TEST_P(ChargeTest, TheChargeStateShowsTheClampedShareAndAFullChargeShowsTheStart) {
    const ChargeCase& c = GetParam();
    auto* rendererKey = MakeKey<RendererCVK>("body");
    engine::MeshRenderer* body = HandledRenderer<ChargeMaterialHandler>("Body");
    hero.board->SetValueOrCreateNewAndSet(*rendererKey, engine::Boxed::Of(engine::Ref<engine::Renderer>(body)));
    Put(min, c.min);
    Put(max, c.max);
    Put(current, c.current);
    auto* state = engine::SceneObject::Create("Charge")->AddComponent<ChargingMaterialSetState>();
    state->SetKeys(current, max, min, rendererKey);
    state->CheckoutEnter(hero.actor);
    EXPECT_TRUE(state->HandlerFound());
    Frames(1);
    EXPECT_FLOAT_EQ(Shown(body, ChargeMaterialHandler::Property()), c.shown);
    state->CheckoutExit();
}

// Half is 2 of 4, so 10 + 10 x 0.5 = 15. At or above the maximum the start look of 10 shows, not
// 20. Below the minimum the share is 0, which also gives 10. With both ends at 0 there is nothing
// to divide by, and the case is treated as a full charge.
INSTANTIATE_TEST_SUITE_P(Charges, ChargeTest,
                         testing::Values(ChargeCase{"Half", 0, 4, 2, 15.0f}, ChargeCase{"AtTheMaximum", 0, 4, 4, 10.0f},
                                         ChargeCase{"AboveTheMaximum", 0, 4, 9, 10.0f},
                                         ChargeCase{"BelowTheMinimum", 1, 4, 0, 10.0f},
                                         ChargeCase{"EmptyRangeCountsAsFull", 0, 0, 0, 10.0f}),
                         [](const testing::TestParamInfo<ChargeCase>& info) { return info.param.name; });

TEST_F(MaterialStatesTest, ARendererWithoutAChargeHandlerIsLeftAloneWithoutErrors) {
    auto* rendererKey = MakeKey<RendererCVK>("plain");
    auto* plain = engine::SceneObject::Create("Plain")->AddComponent<engine::MeshRenderer>();
    hero.board->SetValueOrCreateNewAndSet(*rendererKey, engine::Boxed::Of(engine::Ref<engine::Renderer>(plain)));
    Put(min, 0);
    Put(max, 1);
    Put(current, 0.5f);
    auto* state = engine::SceneObject::Create("Charge")->AddComponent<ChargingMaterialSetState>();
    state->SetKeys(current, max, min, rendererKey);
    // Capturing starts before the state is entered, so errors logged while it looks for the
    // handler would be counted too.
    engine::LogCapture log;
    state->CheckoutEnter(hero.actor);
    Frames(2);
    EXPECT_FALSE(state->HandlerFound());
    // Not even an empty property block may appear on a renderer the state cannot handle.
    EXPECT_FALSE(plain->HasPropertyBlock());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(MaterialStatesTest, TheFillFollowsChangesOfTheCurrentValueOnly) {
    auto* listKey = MakeKey<IListSceneObjectCVK>("bars");
    engine::MeshRenderer* left = HandledRenderer<FillMaterialHandler>("Left");
    engine::MeshRenderer* right = HandledRenderer<FillMaterialHandler>("Right");
    // An object without a renderer or handler stands between two valid ones, to show that the
    // search goes on past it.
    engine::SceneObject* bare = engine::SceneObject::Create("Bare");
    auto bars = std::make_shared<std::vector<SceneObjectRef>>(
        std::vector<SceneObjectRef>{left->sceneObject(), bare, right->sceneObject()});
    hero.board->SetValueOrCreateNewAndSet(*listKey, engine::Boxed::Of(ListOf<SceneObjectRef>(bars)));
    Put(min, 0);
    Put(max, 10);
    Put(current, 5);
    auto* state = engine::SceneObject::Create("Fill")->AddComponent<FillMaterialOnSceneObjectState>();
    state->SetKeys(listKey, current, max, min);
    state->CheckoutEnter(hero.actor);
    EXPECT_EQ(state->Handlers().size(), 2u); // the object without a handler is skipped
    const int lerp = FillMaterialHandler::Property();
    // No frame has run yet: entering alone shows 5 of 10, which is 10 + 10 x 0.5 = 15.
    EXPECT_FLOAT_EQ(Shown(left, lerp), 15.0f);
    EXPECT_FLOAT_EQ(Shown(right, lerp), 15.0f);
    Put(max, 20); // alone: no refresh
    EXPECT_FLOAT_EQ(Shown(left, lerp), 15.0f);
    // The new maximum is taken into account only now: 15 / 20 = 0.75, which shows as 17.5.
    Put(current, 15); // 15 of 0 .. 20, read now
    EXPECT_FLOAT_EQ(Shown(left, lerp), 17.5f);
    Put(current, 40); // the handler clamps
    EXPECT_FLOAT_EQ(Shown(right, lerp), 20.0f);
    state->CheckoutExit();
    // Exit has to stop the listening, or this write would bring the bars down to 10.
    Put(current, 0); // after exit the handlers keep their last value
    EXPECT_FLOAT_EQ(Shown(left, lerp), 20.0f);
    // What the window draws: the fill share of a material that names "_Lerp".
    auto* material = engine::DataAsset::Create<engine::Material>();
    material->fillProperty = "_Lerp";
    left->SetMaterial(material);
    // With a range of 0 to 1 the value written equals the share itself, so TryGetFill must return
    // the 0.3 set on the next line.
    left->sceneObject()->GetComponent<FillMaterialHandler>()->Set(left, 0.0f, 1.0f);
    left->sceneObject()->GetComponent<FillMaterialHandler>()->SetChargingPercentage(0.3f);
    float share = 0.0f;
    ASSERT_TRUE(left->TryGetFill(share));
    EXPECT_FLOAT_EQ(share, 0.3f);
}

} // namespace
} // namespace kestrun
