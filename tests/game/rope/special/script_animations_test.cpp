// The script animations' tables (the curve position and direction frame by
// frame, the one-way turn at the curve's end rate, the per-frame scale
// growth, the tweened points in order), the placement tool, and the small
// scene components.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/foundation/events/event_signal_container.h"
#include "game/rope/special/animator_switches.h"
#include "game/rope/special/moving_script_animation.h"
#include "game/rope/special/place_objects_on_transforms.h"
#include "game/rope/special/reset_transform_on_event.h"
#include "game/rope/special/rotating_script_animation.h"
#include "game/rope/special/rotation_stabilazer.h"
#include "game/rope/special/scaling_script_animation.h"
#include "game/rope/special/sync_position.h"
#include "special_stage.h"

namespace game::test {
namespace {

using engine::Vector3;

// 1/32 s frames and a quarter of the curve per frame: every position is exact.
constexpr float kExactFrame = 0.03125f;

// One frame covers 0.03125 / 0.125 = 0.25 of the pass. These are all powers of two, so the sums
// carry no rounding error and EXPECT_EQ on floats is justified.
TEST(RotatingScriptAnimation, BackAndForthTurnsExactlyAtTheEnds) {
    SpecialStage stage;
    auto* spin = engine::SceneObject::Create("Spinner")->AddComponent<RotatingScriptAnimation>();
    spin->RotateTime = 0.125f;
    struct Row {
        float current, direction;
    };
    // Reaching an end and turning round take two separate frames. Row 4 arrives at 1.0 still going
    // forward, and row 5 stays at 1.0 and only flips the direction; rows 9 and 10 do the same at
    // 0.0.
    const std::vector<Row> table = {{0.25f, 1},  {0.5f, 1},  {0.75f, 1}, {1.0f, 1}, {1.0f, -1}, {0.75f, -1},
                                    {0.5f, -1},  {0.25f, -1}, {0.0f, -1}, {0.0f, 1}, {0.25f, 1}};
    engine::Application::Step(kExactFrame); // starts it: the first turn
    // The Step above has already produced row 0, so the loop steps only from the second row on.
    for (size_t i = 0; i < table.size(); ++i) {
        if (i > 0) engine::Application::Step(kExactFrame);
        EXPECT_EQ(spin->current(), table[i].current) << "frame " << i + 1;
        EXPECT_EQ(spin->turnDirection(), table[i].direction) << "frame " << i + 1;
    }
}

TEST(RotatingScriptAnimation, OneDirectionClearsThePassOnceThenTurnsAtTheCurvesEndRate) {
    SpecialStage stage;
    auto* spin = engine::SceneObject::Create("Spinner")->AddComponent<RotatingScriptAnimation>();
    spin->OneDirection = true;
    spin->RotateSpeed = 90.0f;
    // The curve runs from 0 to 2, so its end value differs from both 1 and its average. A turn at
    // the wrong point of the curve would show up in the angle measured below.
    spin->AnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    // 60 frames are 1.2 s, enough for the pass to finish. After that current stays at 1 and the
    // direction at +1 instead of swinging back.
    SpecialStage::Frames(60);
    EXPECT_EQ(spin->current(), 1.0f);
    EXPECT_EQ(spin->turnDirection(), 1.0f);
    engine::Transform* t = spin->transform();
    for (int i = 0; i < 3; ++i) {
        // The angle is taken between neighbouring frames because Quaternion::Angle never reports
        // more than 180 degrees, so a long total could not be read back. Each frame should add 2 x
        // 90 x 0.02 = 3.6 degrees.
        const engine::Quaternion before = t->rotation();
        SpecialStage::Frames(1);
        EXPECT_NEAR(engine::Quaternion::Angle(before, t->rotation()), 2.0f * 90.0f * kStep, 5e-3f)
            << "the end value 2 x 90 degrees per second";
    }
}

TEST(RotatingScriptAnimation, OnThePhysicsStepItDrivesOneBodyAndDropsTheOthers) {
    SpecialStage stage;
    engine::SceneObject* spinner = engine::SceneObject::Create("Spinner");
    // The child's body has to be in place before the spinner wakes, since the animation is
    // expected to remove bodies below it and to add one to the spinner itself, which has none
    // here.
    spinner->SetActive(false);
    engine::SceneObject* child = engine::SceneObject::Create("Child");
    child->transform()->SetParent(spinner->transform(), false);
    child->AddComponent<engine::Rigidbody>();
    auto* spin = spinner->AddComponent<RotatingScriptAnimation>();
    spin->RotateInFixedUpdate = true;
    // With the value 1 over the whole curve, the turn rate does not depend on how far the pass has
    // come, so two frames are enough to see the body spin.
    spin->AnimationCurve = engine::AnimationCurve::Constant(0, 1, 1);
    spinner->SetActive(true);
    SpecialStage::Frames(2);
    auto* body = spinner->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr) << "added";
    EXPECT_EQ(child->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_GT(body->angularVelocity().y, 0.0f);
}

TEST(RotatingScriptAnimation, APassTimeOfZeroIsLoggedAndTurnsNoNaNIntoTheTransform) {
    SpecialStage stage;
    engine::LogCapture log;
    auto* spin = engine::SceneObject::Create("Spinner")->AddComponent<RotatingScriptAnimation>();
    spin->RotateTime = 0.0f;
    spin->RotateSpeed = 90.0f;
    // Covers both bad divisions by a zero RotateTime: this frame gives 0 / 0, which is NaN, and
    // the normal frames after it give 0.02 / 0, which is infinity.
    engine::Time::SetTimeScale(0.0f); // a paused frame: 0 s
    SpecialStage::Frames(1);
    // The time scale is engine-wide, so it is put back both for the frames below and for the tests
    // that run later.
    engine::Time::SetTimeScale(1.0f);
    SpecialStage::Frames(2);
    EXPECT_TRUE(log.ContainsSubstring("Spinner: RotateTime is 0"));
    const engine::Quaternion q = spin->transform()->rotation();
    EXPECT_FALSE(std::isnan(q.x) || std::isnan(q.y) || std::isnan(q.z) || std::isnan(q.w));
    // The pass must not advance at all, so neither of the two quotients may have reached current.
    EXPECT_EQ(spin->current(), 0.0f);
}

TEST(ScalingScriptAnimation, GrowsByTheCurvePerFrameWhateverTheFrameLength) {
    SpecialStage stage;
    auto* pulse = engine::SceneObject::Create("Pulse")->AddComponent<ScalingScriptAnimation>();
    pulse->ScaleDir = {1, 0, 0};
    pulse->RotateSpeed = 0.1f;
    // A pass of 100 s keeps both frames far from the turning point, so the direction cannot flip
    // between the two measurements.
    pulse->RotateTime = 100.0f;
    pulse->AnimationCurve = engine::AnimationCurve::Constant(0, 1, 1);
    engine::Application::Step(0.01f);
    const float first = pulse->transform()->localScale().x;
    // This frame is five times as long as the first, yet both add RotateSpeed x curve = 0.1: 1 to
    // 1.1, then 1.1 to 1.2. Growth scaled by time would differ fivefold, and growth by a factor
    // would add 0.11 the second time.
    engine::Application::Step(0.05f);
    EXPECT_NEAR(pulse->transform()->localScale().x - first, 0.1f, 1e-6f);
    EXPECT_NEAR(first, 1.1f, 1e-6f);
}

// Sets up a mover around x = 5 with an offset of 1 and linear moves of 0.5 s, which is 25 frames.
// The object stays inactive until all fields are set, because the points are derived from its
// position and offset.
struct Mover : SpecialStage {
    MovingScriptAnimation* mover = nullptr;
    explicit Mover(bool looping, engine::Transform* parent = nullptr) {
        engine::SceneObject* object = engine::SceneObject::Create("Mover");
        if (parent != nullptr) object->transform()->SetParent(parent, false);
        // Set after the parent, and in world space, so the mover starts at x = 5 whatever the
        // parent's position is.
        object->transform()->SetPosition({5, 0, 0});
        object->SetActive(false);
        mover = object->AddComponent<MovingScriptAnimation>();
        mover->movementOffset = {1, 0, 0};
        mover->duration = 0.5f;
        mover->ease = engine::Ease::Linear;
        mover->looping = looping;
        object->SetActive(true);
    }
    float X() const { return mover->transform()->position().x; }
};

TEST(MovingScriptAnimation, TwoPointsGoToTheSecondFirstThenBackAndRepeat) {
    Mover m(true);
    // The points are filled in on the first frame: position + offset = 6 comes first, position -
    // offset = 4 second.
    m.Frames(1);
    ASSERT_EQ(m.mover->movementPoints().size(), 2u);
    EXPECT_EQ(m.mover->movementPoints()[0], (Vector3{6, 0, 0}));
    EXPECT_EQ(m.mover->movementPoints()[1], (Vector3{4, 0, 0}));
    // The turning points of x over three moves.
    std::vector<float> turns;
    float previous = m.X(), direction = 0;
    // 90 frames are 1.8 s, a little more than three moves of 0.5 s.
    for (int i = 0; i < 90; ++i) {
        m.Frames(1);
        const float x = m.X(), step = x - previous;
        // A turn is a change of sign between two steps, and the x before the change is recorded.
        // Frames without movement are skipped and leave the direction alone, so a rest at an end
        // point does not hide the turn.
        if (step != 0 && direction != 0 && (step > 0) != (direction > 0)) turns.push_back(previous);
        if (step != 0) direction = step;
        previous = x;
    }
    ASSERT_GE(turns.size(), 2u);
    // The longest move covers 2 units in 25 frames, or 0.08 per frame. A sampled turning point can
    // miss the true end by about that much, hence the tolerance of 0.1.
    EXPECT_NEAR(turns[0], 4.0f, 0.1f) << "first toward position - offset";
    EXPECT_NEAR(turns[1], 6.0f, 0.1f) << "back to position + offset";
    if (turns.size() > 2) EXPECT_NEAR(turns[2], 4.0f, 0.1f) << "and again";
}

TEST(MovingScriptAnimation, WithoutLoopingItStopsOnTheLastPoint) {
    Mover m(false);
    // 80 frames are 1.6 s, longer than both moves together. Index 1 is the second point, 5 - 1 =
    // 4, and the mover has to remain there.
    m.Frames(80);
    EXPECT_FLOAT_EQ(m.X(), 4.0f);
    EXPECT_EQ(m.mover->currentIndex(), 1);
}

TEST(MovingScriptAnimation, AnObjectWithoutAParentMovesInWorldSpaceEvenWithLocalPoints) {
    SpecialStage stage;
    engine::SceneObject* object = engine::SceneObject::Create("Mover");
    object->SetActive(false);
    auto* mover = object->AddComponent<MovingScriptAnimation>();
    mover->useLocalPoint = true;
    mover->movementOffset = {0, 0, 2};
    object->SetActive(true);
    SpecialStage::Frames(1);
    // With no parent there is no local space to move in, so the component clears the flag itself.
    // The second point is then 0 - 2 = -2 on the world's z axis.
    EXPECT_FALSE(mover->useLocalPoint);
    EXPECT_EQ(mover->movementPoints()[1], (Vector3{0, 0, -2}));
}

TEST(PlaceObjectsOnTransforms, MultipleModeCyclesTheObjectsAndTheLastPlacementCanBeTakenBack) {
    SpecialStage stage;
    engine::SceneObject* row = engine::SceneObject::Create("Row");
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* point = engine::SceneObject::Create("Point" + std::to_string(i));
        point->transform()->SetParent(row->transform(), false);
        point->transform()->SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    auto* placer = engine::SceneObject::Create("Placer")->AddComponent<PlaceObjectsOnTransforms>();
    placer->mode_ = ObjectMode::Multiple;
    for (const char* name : {"A", "B", "C"}) placer->_placedObjects.emplace_back(engine::SceneObject::Create(name));
    // Each copy becomes a child of its own point rather than all of them sharing one parent, as
    // the parent check in the loop shows.
    placer->_parentIsPerTransform = true;
    // Five entries mean that only the points were collected; the row they hang under is left out.
    placer->GetTransformsInChildren(row->transform());
    ASSERT_EQ(placer->_transforms.size(), 5u);
    placer->Place();
    ASSERT_EQ(placer->lastCreated().size(), 5u);
    // Object i mod 3 goes to point i, so with three objects and five points the fourth point
    // starts again at A.
    const std::vector<std::string> sources = {"A", "B", "C", "A", "B"};
    for (size_t i = 0; i < 5; ++i) {
        engine::SceneObject* made = placer->lastCreated()[i].get();
        // Only the first letter is compared, so anything appended to a copy's name does not
        // matter.
        EXPECT_EQ(made->name().substr(0, 1), sources[i]) << i;
        EXPECT_EQ(made->transform()->parent(), placer->_transforms[i].get());
        EXPECT_EQ(made->transform()->position(), (Vector3{static_cast<float>(i), 0, 0}));
    }
    // Taken before ClearLastCreated empties the list, because afterwards nothing else would lead
    // to the object. The Ref reads as null once the object has been destroyed.
    const engine::Ref<engine::SceneObject> first = placer->lastCreated()[0];
    placer->ClearLastCreated();
    SpecialStage::Frames(1);
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_TRUE(placer->lastCreated().empty());

    // An empty source list leaves nothing to cycle through. Place has to report that and create
    // nothing, even though the five transforms are still set.
    placer->_placedObjects.clear();
    engine::LogCapture log;
    placer->Place();
    EXPECT_TRUE(placer->lastCreated().empty());
    EXPECT_TRUE(log.ContainsSubstring("Multiple mode needs _placedObjects"));
}

TEST(SceneComponents, FollowResetAnimatorSwitchAndFloat) {
    SpecialStage stage;
    // Attachment: follows the cart at its offset from load time while active.
    engine::SceneObject* cart = engine::SceneObject::Create("Cart");
    engine::SceneObject* rider = engine::SceneObject::Create("Rider");
    rider->transform()->SetPosition({0, 1, 0});
    rider->SetActive(false);
    auto* sync = rider->AddComponent<SyncPosition>();
    sync->_attachedTransform = cart->transform();
    sync->_autoActivate = true;
    engine::LogCapture log;
    rider->SetActive(true);
    EXPECT_TRUE(log.ContainsSubstring("localpos : "));
    // The cart moves only after the rider was activated, so the offset kept is (0, 1, 0) and the
    // rider ends at (3, 1, 0). Moved earlier, the cart would have made it (-3, 1, 0).
    cart->transform()->SetPosition({3, 0, 0});
    SpecialStage::Frames(2);
    EXPECT_EQ(rider->transform()->position(), (Vector3{3, 1, 0}));
    sync->SetIsActive(false);
    cart->transform()->SetPosition({9, 0, 0});
    SpecialStage::Frames(2);
    EXPECT_EQ(rider->transform()->position(), (Vector3{3, 1, 0})) << "inactive, it stays";

    // Reset: the body is put back and stopped.
    velmor::GameEvent* reset = SpecialStage::Event("ResetGame");
    engine::SceneObject* crate = engine::SceneObject::Create("Crate");
    crate->transform()->SetPosition({0, 5, 0});
    crate->AddComponent<engine::BoxCollider>();
    auto* body = crate->AddComponent<engine::Rigidbody>();
    auto* back = crate->AddComponent<ResetTransformOnEvent>();
    back->_resetEvent = reset;
    back->_resetRigidbody = true;
    back->_setKinematic = true;
    // Lets the crate start at y = 5 and then fall for 0.4 s, so there is a displacement and a
    // velocity for the reset to undo.
    SpecialStage::Frames(20);
    EXPECT_LT(crate->transform()->position().y, 5.0f);
    reset->Raise();
    SpecialStage::Frames(1);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->velocity(), Vector3::Zero());
    // Holds a frame after the reset only because the body is kinematic. A free body would drop
    // about 0.004 in that step, far more than the tolerance of 0.0001.
    EXPECT_NEAR(crate->transform()->position().y, 5.0f, 1e-4f);
    // The event asset outlives the crate, so the component has to unsubscribe when destroyed;
    // otherwise the last raise would call into a dead object.
    engine::Object::Destroy(crate);
    SpecialStage::Frames(1);
    reset->Raise(); // no listener left behind on the asset

    // Animator switch: shrunk until enabled, shrunk again when disabled.
    auto* show = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    auto* hide = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    engine::SceneObject* sign = engine::SceneObject::Create("Sign");
    sign->SetActive(false);
    // The animator is added before the switch and while the sign is inactive, so the switch finds
    // it when it wakes.
    engine::Animator* animator = SpecialStage::AnimatorWith(sign, "ScaleIn", engine::AnimatorParameterType::Trigger);
    auto* toggle = sign->AddComponent<EnableAnimatorOnEvent>();
    toggle->EnableEvent = show;
    toggle->DisableEvent = hide;
    toggle->TriggerScale = true;
    sign->SetActive(true);
    SpecialStage::Frames(1);
    // Only x and y shrink to 0; z keeps its 1.
    EXPECT_EQ(sign->transform()->localScale(), (Vector3{0, 0, 1}));
    hide->Raise();
    EXPECT_FALSE(animator->enabled());
    show->Raise();
    EXPECT_TRUE(animator->enabled());
    // Read straight after the raise with no frame in between, so the animator has had no update in
    // which to consume the trigger.
    EXPECT_TRUE(animator->GetBool("ScaleIn")) << "the trigger is set";

    // Animator float: set once at the start.
    engine::SceneObject* dancer = engine::SceneObject::Create("Dancer");
    dancer->SetActive(false);
    engine::Animator* dance = SpecialStage::AnimatorWith(dancer, "AnimationSpeed", engine::AnimatorParameterType::Float);
    auto* speed = dancer->AddComponent<SetAnimatorFloatParameter>();
    // Has to match the parameter name given to AnimatorWith above, since the value is looked up by
    // name.
    speed->TriggerName = "AnimationSpeed";
    speed->Speed = 1.5f;
    dancer->SetActive(true);
    SpecialStage::Frames(1);
    EXPECT_FLOAT_EQ(dance->GetFloat("AnimationSpeed"), 1.5f);
}

TEST(RotationStabilazer, APointLowerThanTheThresholdIsPushedUp) {
    SpecialStage stage;
    engine::SceneObject* board = engine::SceneObject::Create("Board");
    board->SetActive(false);
    board->AddComponent<engine::BoxCollider>()->size = {2, 0.1f, 2};
    auto* body = board->AddComponent<engine::Rigidbody>();
    // With gravity off and nothing touching the board, any velocity measured at the end comes from
    // the stabiliser.
    body->useGravity = false;
    engine::SceneObject* points = engine::SceneObject::Create("Points");
    points->transform()->SetParent(board->transform(), false);
    // The first point lies 1 below the board on its +x side, the second level with it on the -x
    // side, so only one of the two is low enough to be pushed.
    for (Vector3 at : {Vector3{1, -1, 0}, Vector3{-1, 0, 0}}) {
        engine::SceneObject* point = engine::SceneObject::Create("Point");
        point->transform()->SetParent(points->transform(), false);
        point->transform()->SetLocalPosition(at);
    }
    auto* stabiliser = board->AddComponent<RotationStabilazer>();
    stabiliser->SamplePointsParent = points->transform();
    board->SetActive(true);
    SpecialStage::Frames(3);
    EXPECT_GT(body->velocity().y, 0.0f) << "the low point is pushed up";
    // An upward push at x = 1 has its lever arm along x, so it turns the board about z. Only the
    // fact of turning is checked, not its sense.
    EXPECT_GT(std::fabs(body->angularVelocity().z), 0.0f) << "off the centre, so it turns";
}

} // namespace
} // namespace game::test
