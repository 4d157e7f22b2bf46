// Tearing, destruction at awkward moments, and determinism.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rope_scene.h"

namespace engine::test {
namespace {

// Tears ropes, destroys ropes, blueprints and solvers while they are in use, and runs one scene
// twice to compare the results. Handlers play the main part: they run inside Tear or inside a
// solver step, so whatever they destroy disappears under the code that called them. TearDown
// resets the engine, and tests that build more than one scene do so in between as well.
class RopeLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedDeltaTime(0.02f);
        Physics::SetGravity({0, -9.81f, 0});
    }
    void TearDown() override { ResetEngineState(); }
};

// The lower face starts at 2.7, which is 1.7 m above a rope pinned at height 1, so the rope is hit
// by a falling load and then has to carry it.
Rigidbody* DropWeight(float mass) {
    // A heavy box landing on the middle of the rope.
    RopeCollider* rc = MakeBoxCollider({2, 3, 0}, {0.6f, 0.6f, 0.6f});
    Rigidbody* body = rc->sceneObject()->AddComponent<Rigidbody>();
    body->mass = mass;
    return body;
}

TEST_F(RopeLifecycleTest, TearingOnlyWhenOnAndTheEventComesOncePerTear) {
    // Runs the same scene with tearing off and on, so the outcome can differ through that switch
    // alone.
    for (bool tearing : {false, true}) {
        RopeSolver* solver = MakeSolver();
        Rope* rope = MakeRope(solver, MakePin({0, 1, 0}), MakePin({4, 1, 0}), 4.3f);
        rope->tearingEnabled = tearing;
        rope->tearResistanceMultiplier = 200.0f;
        std::vector<RopeTearInfo> tears;
        rope->AddTornListener([&](Rope&, const RopeTearInfo& info) {
            tears.push_back(info);
        });
        // Taken before any load, as the base for counting what the tears remove.
        size_t elements = rope->elements().size();
        RunSteps(20);
        EXPECT_TRUE(tears.empty()) << "its own weight does not tear it";
        Rigidbody* weight = DropWeight(2000.0f);
        // Tearing needs the load held for a tenth of a second, not one impact.
        RunSteps(250);
        if (!tearing) {
            EXPECT_TRUE(tears.empty());
            EXPECT_EQ(rope->elements().size(), elements);
            EXPECT_GT(weight->transform()->position().y, -1.0f) << "held";
        } else {
            ASSERT_FALSE(tears.empty());
            // Ties events to elements: a tear reported twice, or one that removed two elements,
            // would break this equality.
            EXPECT_EQ(rope->elements().size(), elements - tears.size()) << "one event per torn element";
            EXPECT_GT(tears.front().force, 200.0f);
            EXPECT_LT(weight->transform()->position().y, -1.0f) << "the weight fell through";
        }
        // Has to come at the end of the pass: the listener refers to tears, which goes out of
        // scope here, and the next pass needs an empty scene.
        ResetEngineState();
    }
}

TEST_F(RopeLifecycleTest, TearAtAnElementSplitsTheRope) {
    RopeSolver* solver = MakeSolver();
    Rope* rope = MakeRope(solver, MakePin({0, 1, 0}), MakePin({4, 1, 0}), 4.0f);
    int torn = 0;
    rope->AddTornListener([&](Rope&, const RopeTearInfo& info) {
        ++torn;
        EXPECT_EQ(info.element, 0);
    });
    size_t before = rope->elements().size();
    // Outside any step, and the listener has already run when the call returns, as the count right
    // below shows.
    rope->Tear(0);
    EXPECT_EQ(torn, 1);
    EXPECT_EQ(rope->elements().size(), before - 1);
    RunSteps(100);
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    // Index 0 is the particle at the first pin. With element 0 gone it hangs on to nothing else,
    // while the active chain now begins with a particle on the other side of the tear.
    int pinned = rope->solverIndices()[0];
    EXPECT_NEAR(Vector3::Distance(solver->positions[pinned], {0, 1, 0}), 0.0f, 1e-4f) << "still pinned, alone";
    EXPECT_GT(Vector3::Distance(solver->positions[chain.front()], {0, 1, 0}), 2.0f) << "the rest swings from the far pin";
}

TEST_F(RopeLifecycleTest, DestroyingDuringGenerationAndInsideCallbacksIsSafe) {
    RopeSolver* solver = MakeSolver();
    // A blueprint destroyed while its generation routine runs.
    auto* bp = DataAsset::Create<RopeBlueprint>();
    for (int i = 0; i < 4; ++i)
        bp->path.AddControlPoint({static_cast<float>(i), 0, 0}, {}, {}, Vector3::Up(), 0.1f, 0.1f, 1, kRopeFilter,
                                 Color{}, "p");
    // The routine runs on the solver, so it outlives the blueprint it belongs to. One step gets it
    // going before the blueprint is destroyed; the steps after that would resume it.
    solver->StartRoutine(bp->Generate());
    Application::Step(0.02f);
    Object::DestroyImmediate(bp);
    RunSteps(5);

    // A rope destroyed by a contact handler, and the solver by a torn handler.
    Rope* rope = MakeRope(solver, MakePin({0, 0.5f, 0}), MakePin({4, 0.5f, 0}), 5.0f);
    MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    Rope* second = MakeRope(solver, MakePin({0, 0.5f, 1}), MakePin({4, 0.5f, 1}), 5.0f);
    solver->SubscribeContacts([&](RopeSolver&, const std::vector<RopeContact>&) {
        // The handler is called again in later steps, so the pointer is cleared to keep it from
        // destroying the same rope twice.
        if (rope != nullptr) Object::DestroyImmediate(rope->sceneObject());
        rope = nullptr;
    });
    RunSteps(30);
    // Destroys the solver from within Tear on one of its ropes; the steps that follow then run
    // without either of them.
    second->AddTornListener([&](Rope&, const RopeTearInfo&) { Object::DestroyImmediate(solver->sceneObject()); });
    second->Tear(3);
    RunSteps(10);
    // There is no value to compare: reaching this line without a crash is the result.
    SUCCEED();
}

// A handler that destroys the rope or the solver it listens to ends that
// raise: the handlers after it are not called.
TEST_F(RopeLifecycleTest, HandlersAfterOneThatDestroysTheirOwnerAreNotCalled) {
    RopeSolver* solver = MakeSolver();
    MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    Rope* torn = MakeRope(solver, MakePin({0, 0.5f, 0}), MakePin({4, 0.5f, 0}), 5.0f);
    // A second rope on the same solver, since the first is gone after its tear and the contact
    // handlers below still need something touching the floor.
    MakeRope(solver, MakePin({0, 0.5f, 1}), MakePin({4, 0.5f, 1}), 5.0f);
    std::string heard;
    torn->AddTornListener([&](Rope& rope, const RopeTearInfo&) {
        Object::DestroyImmediate(rope.sceneObject());
        // Runs after the owner is destroyed, which works because heard belongs to the test and not
        // to the rope.
        heard += "torn;";
    });
    torn->AddTornListener([&](Rope&, const RopeTearInfo&) { heard += "torn again;"; });
    torn->Tear(3);
    solver->SubscribeContacts([&](RopeSolver& s, const std::vector<RopeContact>&) {
        Object::DestroyImmediate(s.sceneObject());
        heard += "contacts;";
    });
    solver->SubscribeContacts([&](RopeSolver&, const std::vector<RopeContact>&) { heard += "contacts again;"; });
    RunSteps(30);
    // Besides the skipped handlers, this shows that the contact handler ran once in 30 steps: its
    // solver was gone after the first report.
    EXPECT_EQ(heard, "torn;contacts;");
}

// Plays 2 s of a scene with slack rope, floor and falling weight, and returns the x, y and z of
// the active particles as one flat list.
std::vector<float> RunScene() {
    RopeSolver* solver = MakeSolver();
    Rope* rope = MakeRope(solver, MakePin({0, 1, 0}), MakePin({4, 1, 0}), 4.5f);
    MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    DropWeight(50.0f);
    RunSteps(100);
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    std::vector<float> out;
    for (int i : chain) out.insert(out.end(), {solver->positions[i].x, solver->positions[i].y, solver->positions[i].z});
    return out;
}

TEST_F(RopeLifecycleTest, TwoRunsAreBitIdentical) {
    std::vector<float> first = RunScene();
    // The second run has to start from the same empty state, or leftovers of the first would take
    // part in it.
    ResetEngineState();
    std::vector<float> second = RunScene();
    ASSERT_EQ(first.size(), second.size());
    // Exact comparison and not EXPECT_FLOAT_EQ, which would let values differ by a few units in
    // the last place.
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << i;
}

} // namespace
} // namespace engine::test
