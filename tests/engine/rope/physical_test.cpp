// Ropes and bodies against the physics they should obey: a pendulum keeps
// its energy, hung weights come to rest, bodies hitting a rope gain nothing,
// a free rope settles into its catenary, and tearing needs a sustained load.
// Each scenario prints its figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/physics/physics_enums.h"
#include "rope_scene.h"

namespace engine::test {
namespace {

// Measures ropes and bodies over time and holds the figures against formulas or limits. The
// helpers build bodies and compute energies and speeds, the tests advance the scene one step at a
// time with RunSteps and keep the extreme values, and the checks follow at the end. Gravity and
// step come from the constants here, which the energy sums and the expected values use as well, so
// simulation and formulas must keep sharing them. Times are step counts multiplied by kDt.
constexpr float kDt = 0.02f;
constexpr float kG = 9.81f;
// The damping the game gives its solver when a level starts.
constexpr float kGameDamping = 0.75f;

class RopePhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::SetFixedDeltaTime(kDt);
        Physics::SetGravity({0, -kG, 0});
    }
    void TearDown() override { ResetEngineState(); }
};

// Decides how MakeBody reads its size: a ball takes size.x as its radius and ignores the rest, a
// box takes all three as edge lengths.
enum class Shape { Ball, Box };

// A body the rope collides with and pins to.
Rigidbody* MakeBody(Vector3 position, float mass, Shape shape, Vector3 size, int32_t filter = kHazardFilter) {
    SceneObject* o = SceneObject::Create("Body");
    o->transform()->SetPosition(position);
    if (shape == Shape::Ball) o->AddComponent<SphereCollider>()->radius = size.x;
    else o->AddComponent<BoxCollider>()->size = size;
    // With this collider the body can be hit by a rope and can also serve as the end of one.
    o->AddComponent<RopeCollider>()->filter = filter;
    Rigidbody* body = o->AddComponent<Rigidbody>();
    body->mass = mass;
    return body;
}

// Meant for bodies from MakeBody, which have a RopeCollider; one without it would give nothing to
// pin to.
RopeCollider* ColliderOf(Rigidbody* body) { return body->sceneObject()->GetComponent<RopeCollider>(); }

float KineticEnergy(const Rigidbody* body) {
    Vector3 w = body->angularVelocity();
    Vector3 inertia = body->inertiaTensor();
    // The inertia tensor is given as three values along the body's own axes, so the spin is turned
    // into that frame first. With the world spin the sum would be wrong as soon as the body is
    // rotated.
    Vector3 local = Quaternion::Inverse(body->rotation()) * w;
    return 0.5f * body->mass * body->velocity().SqrMagnitude() +
           0.5f * (inertia.x * local.x * local.x + inertia.y * local.y * local.y + inertia.z * local.z * local.z);
}

// Kinetic plus potential energy of a body and of the rope's particles.
float TotalEnergy(const Rigidbody* body, const RopeSolver* solver, const Rope* rope) {
    // Heights count from y = 0. That choice cancels out, because callers compare differences of
    // this sum and not the sum itself.
    float e = KineticEnergy(body) + body->mass * kG * body->transform()->position().y;
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    for (int i : chain) {
        float w = solver->invMasses[static_cast<size_t>(i)];
        // An inverse mass of 0 marks a particle that cannot be moved, such as a pinned one. It has
        // no finite mass to count, and dividing by it would make the sum infinite or NaN.
        if (w <= 0.0f) continue;
        // Dividing by the inverse mass multiplies by the mass: w = 10 stands for 0.1 kg.
        e += 0.5f * solver->velocities[static_cast<size_t>(i)].SqrMagnitude() / w +
             kG * solver->positions[static_cast<size_t>(i)].y / w;
    }
    return e;
}

// Returns 0 for a rope without active particles, so callers that wait for rest should know that
// the rope has some.
float FastestParticle(const RopeSolver* solver, const Rope* rope) {
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    float fastest = 0.0f;
    for (int i : chain) fastest = std::max(fastest, solver->velocities[static_cast<size_t>(i)].Magnitude());
    return fastest;
}

// --- the pendulum ---------------------------------------------------------

struct Swing {
    float energyGain = 0.0f;    // highest energy over the start, as a fraction of the swing's energy
    float lengthError = 0.0f;   // largest |distance from the pin - length| / length
    float quarterPeriod = 0.0f; // s, release to the first pass below the pin
    std::vector<float> peaks;   // |x| at each turning point
};

Swing RunPendulum(float damping, float seconds) {
    const float length = 2.0f, angle = 15.0f * 3.14159265f / 180.0f;
    RopeSolver* solver = MakeSolver();
    solver->damping = damping;
    Vector3 pinAt{0, 6, 0};
    RopeCollider* pin = MakePin(pinAt);
    // Released at 15 degrees from straight down, at x = 0.52 and 1.93 m below the pin. The
    // distance equals the rope length, so the rope is taut at once and no energy is lost in a
    // jerk.
    Rigidbody* body = MakeBody(pinAt + Vector3{std::sin(angle), -std::cos(angle), 0} * length, 2.0f, Shape::Ball,
                               {0.1f, 0, 0});
    Rope* rope = MakeRope(solver, pin, ColliderOf(body), length);
    Swing out;
    // Taken before the first step, as the level that later energies are measured against.
    float e0 = TotalEnergy(body, solver, rope);
    float lowest = e0;
    std::vector<float> energies;
    float lastX = body->transform()->position().x, lastDx = 0.0f;
    int steps = static_cast<int>(seconds / kDt);
    for (int s = 1; s <= steps; ++s) {
        RunSteps(1);
        Vector3 p = body->transform()->position();
        float e = TotalEnergy(body, solver, rope);
        energies.push_back(e);
        lowest = std::min(lowest, e);
        // Keeps the worst moment in either direction, so a rope that stretches and one that
        // shortens both count.
        out.lengthError = std::max(out.lengthError, std::fabs(Vector3::Distance(p, pinAt) - length) / length);
        // Places the pass between two steps by linear interpolation. With x going from 0.03 to
        // -0.01 in step 35, the time is (34 + 0.03 / 0.04) * 0.02 = 0.695 s. The value 0 means not
        // passed yet, so later passes do not overwrite the first.
        if (out.quarterPeriod == 0.0f && p.x <= 0.0f) out.quarterPeriod = (s - 1 + lastX / (lastX - p.x)) * kDt;
        float dx = p.x - lastX;
        // The direction changed between the last two steps, so the previous position is the
        // turning point. The first step has no earlier movement to compare with.
        if (s > 1 && dx * lastDx < 0.0f) out.peaks.push_back(std::fabs(lastX));
        lastDx = dx;
        lastX = p.x;
    }
    // The swing's energy: what it has above its lowest point.
    float swing = body->mass * kG * length * (1.0f - std::cos(angle));
    // The swing is worth about 1.34 J here (2 kg, 2 m, 15 degrees). Losses are negative and leave
    // the gain at 0, so this measures energy that came from nowhere.
    for (float e : energies) out.energyGain = std::max(out.energyGain, (e - e0) / swing);
    return out;
}

TEST_F(RopePhysicsTest, APendulumWithoutDampingKeepsItsEnergyLengthAndPeriod) {
    Swing swing = RunPendulum(0.0f, 10.0f);
    // A taut rope of 2 kg (20 particles) and a 2 kg ball: a rod and a bob.
    const float length = 2.0f, bob = 2.0f, rope = 2.0f;
    // Moment of inertia about the pin: 8 for the bob as a point, 0.008 for the ball's own 0.4 m r²
    // with r = 0.1, and 2.667 for a rod turning about its end, together about 10.67 kg m².
    float inertia = bob * length * length + bob * 0.4f * 0.01f + rope * length * length / 3.0f;
    // Distance from the pin to the common centre of mass: (2 * 2 + 2 * 1) / 4 = 1.5 m.
    float arm = (bob * length + rope * 0.5f * length) / (bob + rope);
    float amplitude = 15.0f * 3.14159265f / 180.0f;
    // A quarter of the period of a physical pendulum, pi / 2 * sqrt(I / (M g arm)), with the first
    // correction for a swing that is not tiny. It comes to about 0.672 s, so the 5 % allowed below
    // is roughly 0.034 s.
    float expected = 0.5f * 3.14159265f * std::sqrt(inertia / ((bob + rope) * kG * arm)) *
                     (1.0f + amplitude * amplitude / 16.0f);
    std::printf("pendulum: energy gain %.4f of the swing, length error %.4f, quarter period %.4f s (expected %.4f s)\n",
                swing.energyGain, swing.lengthError, swing.quarterPeriod, expected);
    EXPECT_LE(swing.energyGain, 0.01f);
    EXPECT_LE(swing.lengthError, 0.01f);
    EXPECT_NEAR(swing.quarterPeriod, expected, 0.05f * expected);
}

TEST_F(RopePhysicsTest, APendulumWithDampingOnlyLosesAmplitude) {
    Swing swing = RunPendulum(0.1f, 10.0f);
    // The loop below starts at the third peak, so with fewer peaks it would check little or
    // nothing.
    ASSERT_GE(swing.peaks.size(), 4u);
    std::printf("damped pendulum: peaks");
    for (float p : swing.peaks) std::printf(" %.3f", p);
    std::printf("\n");
    // Turning points alternate between the two sides, so each is compared with the one before it
    // on the same side. That keeps a small difference between left and right from counting as
    // growth.
    for (size_t k = 2; k < swing.peaks.size(); ++k)
        EXPECT_LE(swing.peaks[k], swing.peaks[k - 2] + 1e-3f) << "turning point " << k;
    EXPECT_LT(swing.peaks.back(), swing.peaks.front());
}

// --- hung weights ---------------------------------------------------------

struct Hang {
    // In kg; the cases span a factor of 20 to show that the result does not hang on one mass.
    float mass;
    float pinHeight; // above the weight's centre
};

class RopeHangTest : public RopePhysicsTest, public ::testing::WithParamInterface<Hang> {};

TEST_P(RopeHangTest, AWeightDroppedOnItsRopeComesToRestBelowItsReleaseHeight) {
    RopeSolver* solver = MakeSolver();
    solver->damping = kGameDamping;
    Vector3 top{0, 6, 0};
    RopeCollider* pin = MakePin(top);
    // Released 2 m below the pin on a 2.7 m rope: it falls 0.7 m before the rope catches it.
    float release = 4.0f - GetParam().pinHeight;
    // The centre is placed lower by pinHeight, so the point where the rope holds is at height 4 in
    // all cases. With 0.3 the centre starts at 3.7.
    Rigidbody* body = MakeBody({0, release, 0}, GetParam().mass, Shape::Box, {0.6f, 0.6f, 0.6f});
    Rope* rope = MakeRopeTo(solver, pin, ColliderOf(body), {0, GetParam().pinHeight, 0}, 2.7f);
    ASSERT_NE(rope, nullptr);
    // settled holds the time at which the current rest began, or -1 while the weight moves.
    float highest = release, settled = -1.0f, lastSpeed = 0.0f;
    for (int s = 1; s <= 300; ++s) {
        RunSteps(1);
        float y = body->transform()->position().y;
        ASSERT_TRUE(std::isfinite(y));
        highest = std::max(highest, y);
        // Also looks at a point away from the centre, because a box that turns on the spot has a
        // resting centre but has not come to rest.
        lastSpeed = std::max(body->velocity().Magnitude(), body->GetPointVelocity(body->position() + Vector3{0.3f, 0.3f, 0}).Magnitude());
        // One fast step throws the recorded time away, so what remains at the end is the start of
        // a rest that lasted until 6 s. A pause at a turning point does not count, and a weight
        // still moving at the end leaves -1.
        if (lastSpeed >= 0.01f) settled = -1.0f;
        else if (settled < 0.0f) settled = s * kDt;
    }
    std::printf("weight %.1f kg pinned %.1f m above its centre: highest %.3f m (released at %.3f), at rest from %.2f s, "
                "speed at 6 s %.4f m/s\n",
                GetParam().mass, GetParam().pinHeight, highest, release, settled, lastSpeed);
    EXPECT_LE(highest, release + 1e-3f);
    EXPECT_GE(settled, 0.0f);
    EXPECT_LE(settled, 5.0f);
}

// Three masses, hung first at the centre and then 0.3 m above it, where the rope can also make the
// box tilt.
INSTANTIATE_TEST_SUITE_P(Weights, RopeHangTest,
                         ::testing::Values(Hang{0.5f, 0.0f}, Hang{2.0f, 0.0f}, Hang{10.0f, 0.0f}, Hang{0.5f, 0.3f},
                                           Hang{2.0f, 0.3f}, Hang{10.0f, 0.3f}));

// --- bodies hitting a rope ------------------------------------------------

// A rope pinned 4 m apart along x at height 1; gravity off.
Rope* TautRope(RopeSolver* solver, float length) {
    // Stays off for the rest of the test, so a body flies straight and its kinetic energy changes
    // through the rope alone.
    Physics::SetGravity({0, 0, 0});
    Rope* rope = MakeRope(solver, MakePin({0, 1, 0}), MakePin({4, 1, 0}), length);
    RunSteps(10);
    return rope;
}

TEST_F(RopePhysicsTest, APlankIntoATautRopeGainsNoEnergyAndDoesNotFlipItsSpin) {
    RopeSolver* solver = MakeSolver();
    TautRope(solver, 4.0f);
    // Off centre, so the rope turns it.
    Rigidbody* plank = MakeBody({1.3f, 1, -1}, 20.0f, Shape::Box, {2.0f, 0.3f, 0.3f});
    plank->useGravity = false;
    plank->SetVelocity({0, 0, 5});
    // One step before the first measurement: the plank moves 0.1 m and is still short of the rope,
    // so this is the energy before the hit, about 0.5 * 20 * 25 = 250 J.
    RunSteps(1);
    float before = KineticEnergy(plank), highest = 0.0f;
    int flips = 0;
    float lastSpin = 0.0f;
    for (int s = 0; s < 150; ++s) {
        RunSteps(1);
        highest = std::max(highest, KineticEnergy(plank));
        float spin = plank->angularVelocity().y;
        // Slow spins are left out, as their sign may be mere noise. lastSpin keeps the last clear
        // one, so 0.4, 0.02, -0.3 counts as one flip.
        if (std::fabs(spin) > 0.05f) {
            if (lastSpin != 0.0f && spin * lastSpin < 0.0f) ++flips;
            lastSpin = spin;
        }
    }
    std::printf("plank: kinetic energy %.1f J before, highest after %.1f J, spin sign changes %d\n", before, highest,
                flips);
    // The 1 % leaves room for rounding and solver error; at 250 J that is 2.5 J.
    EXPECT_LE(highest, before * 1.01f);
    EXPECT_LE(flips, 2) << "once on the way in, at most once on the way back";
}

TEST_F(RopePhysicsTest, TwoEqualBodiesHittingSymmetricallyGetTheSameResponse) {
    RopeSolver* solver = MakeSolver();
    TautRope(solver, 4.0f);
    // The two bodies mirror each other about x = 2, the middle of the rope, so physics gives no
    // reason for a difference. One would come from the order in which the solver handles them.
    Rigidbody* left = MakeBody({1, 1, -1}, 20.0f, Shape::Box, {0.5f, 0.5f, 0.5f});
    Rigidbody* right = MakeBody({3, 1, -1}, 20.0f, Shape::Box, {0.5f, 0.5f, 0.5f});
    for (Rigidbody* b : {left, right}) {
        b->useGravity = false;
        b->SetVelocity({0, 0, 5});
    }
    // The response: each body's speed once the rope has thrown it back.
    float backLeft = 0.0f, backRight = 0.0f;
    for (int s = 0; s < 100; ++s) {
        RunSteps(1);
        // They flew toward +z, so the way back is a negative z velocity and its sign is turned to
        // get a speed.
        backLeft = std::max(backLeft, -left->velocity().z);
        backRight = std::max(backRight, -right->velocity().z);
    }
    float a = left->velocity().Magnitude(), b = right->velocity().Magnitude();
    std::printf("symmetric hit: thrown back at %.3f and %.3f m/s at most, %.3f and %.3f m/s after 2 s\n", backLeft,
                backRight, a, b);
    EXPECT_NEAR(backLeft, backRight, 0.05f * std::max(backLeft, backRight));
    EXPECT_NEAR(a, b, 0.05f * std::max(a, b));
}

// The parameter is the car's speed in m/s.
class RopeCarTest : public RopePhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(RopeCarTest, ACarIsStoppedByTheRopeWithoutTearingOrGainingEnergy) {
    RopeSolver* solver = MakeSolver();
    Rope* rope = TautRope(solver, 4.4f);
    rope->tearingEnabled = true;
    int tears = 0;
    rope->AddTornListener([&](Rope&, const RopeTearInfo&) { ++tears; });
    // The game's car: a body of the default mass.
    SceneObject* o = SceneObject::Create("Car");
    o->transform()->SetPosition({2, 1, -2});
    o->AddComponent<BoxCollider>()->size = {1.0f, 0.6f, 2.0f};
    o->AddComponent<RopeCollider>()->filter = kHazardFilter;
    Rigidbody* car = o->AddComponent<Rigidbody>();
    car->useGravity = false;
    car->SetVelocity({0, 0, GetParam()});
    // Even at 20 m/s one step moves the car 0.4 m, and its front starts 1 m before the rope, so
    // the energy is still measured ahead of the contact.
    RunSteps(1);
    float before = KineticEnergy(car), highest = 0.0f, farthest = -10.0f;
    bool stopped = false;
    for (int s = 0; s < 150; ++s) {
        RunSteps(1);
        highest = std::max(highest, KineticEnergy(car));
        farthest = std::max(farthest, car->transform()->position().z);
        // Stays true once set, so a car that is stopped and thrown back counts as stopped however
        // it moves later.
        stopped = stopped || car->velocity().z <= 0.0f;
    }
    std::printf("car (%.1f kg) at %.0f m/s: stopped %d, farthest front %.2f m past the rope, tears %d, kinetic energy "
                "%.1f J before, highest %.1f J\n",
                car->mass, GetParam(), stopped ? 1 : 0, farthest + 1.0f, tears, before, highest);
    EXPECT_TRUE(stopped);
    // The position is that of the centre and the front is 1 m ahead of it. A 4.4 m rope over a 4 m
    // span, pulled to a point in the middle, reaches sqrt(2.2² - 2²) = 0.92 m; the limit leaves
    // room for stretch.
    EXPECT_LT(farthest + 1.0f, 3.0f) << "the rope holds it within its slack";
    EXPECT_EQ(tears, 0);
    EXPECT_LE(highest, before * 1.01f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, RopeCarTest, ::testing::Values(10.0f, 20.0f));

// --- a free rope ----------------------------------------------------------

// The sag of a catenary of length between two pins span apart at one height.
float CatenarySag(float span, float length) {
    float lo = 0.01f, hi = 100.0f; // a: L = 2 a sinh(S / 2a) falls as a grows
    // Halves the interval around the curve parameter a. A length that comes out too long means a
    // is too small, so the lower end moves up. For a span of 4 and a length of 5 it ends near a =
    // 1.69, a sag of about 1.33 m. The length must exceed the span, as no curve fits otherwise.
    for (int k = 0; k < 200; ++k) {
        float a = 0.5f * (lo + hi);
        if (2.0f * a * std::sinh(span / (2.0f * a)) > length) lo = a;
        else hi = a;
    }
    float a = 0.5f * (lo + hi);
    return a * (std::cosh(span / (2.0f * a)) - 1.0f);
}

// The parameter is the filter of both pins; the rope has to find the same shape with either.
class RopeRestTest : public RopePhysicsTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(RopeRestTest, AFreeRopeComesToRestInItsCatenary) {
    RopeSolver* solver = MakeSolver();
    solver->damping = kGameDamping;
    Rope* rope = MakeRope(solver, MakePin({0, 5, 0}, GetParam()), MakePin({4, 5, 0}, GetParam()), 5.0f);
    // One particle every 0.1 m and one more to close the rope: 5.0 m gives 51.
    ASSERT_EQ(rope->activeParticleCount(), 51);
    float settled = -1.0f;
    for (int s = 1; s <= 250; ++s) {
        RunSteps(1);
        // The same rule as for the hung weights: a step that is too fast restarts the wait for
        // rest.
        if (FastestParticle(solver, rope) >= 0.005f) settled = -1.0f;
        else if (settled < 0.0f) settled = s * kDt;
    }
    float fastest = FastestParticle(solver, rope);
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    float lowest = 5.0f;
    for (int i : chain) lowest = std::min(lowest, solver->positions[static_cast<size_t>(i)].y);
    // Uses the rest length that the rope reports, so the formula describes the rope that was
    // really built and not the length asked for.
    float sag = 5.0f - lowest, expected = CatenarySag(4.0f, rope->restLength());
    std::printf("free rope (pin filter %x): at rest from %.2f s, fastest particle at 5 s %.5f m/s, sag %.3f m, "
                "catenary %.3f m\n",
                static_cast<unsigned>(GetParam()), settled, fastest, sag, expected);
    EXPECT_LT(fastest, 0.005f);
    EXPECT_NEAR(sag, expected, 0.03f * expected);
}

INSTANTIATE_TEST_SUITE_P(Pins, RopeRestTest, ::testing::Values(kPinFilter, kHazardFilter));

TEST_F(RopePhysicsTest, ARopeAtRestSleepsAndABodyWakesIt) {
    RopeSolver* solver = MakeSolver();
    solver->damping = kGameDamping;
    MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    // The pins sit 0.06 above the floor and the rope is as long as their distance, so it has
    // hardly any way to fall before it can rest.
    Rope* rope = MakeRope(solver, MakePin({0, 0.06f, 0}), MakePin({4, 0.06f, 0}), 4.0f);
    int asleepAt = -1;
    // Waits up to 10 s and ends at the first sleeping step; -1 means it never slept, which the
    // assertion below reports.
    for (int s = 1; s <= 500 && asleepAt < 0; ++s) {
        RunSteps(1);
        if (rope->sleeping()) asleepAt = s;
    }
    std::printf("rope on the floor: asleep after %.2f s, fastest particle %.5f m/s\n", asleepAt * kDt,
                FastestParticle(solver, rope));
    ASSERT_GT(asleepAt, 0);
    // Exactly 0 and not merely small: a sleeping rope has its velocities cleared.
    EXPECT_EQ(FastestParticle(solver, rope), 0.0f);
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    Vector3 middle = solver->positions[static_cast<size_t>(chain[chain.size() / 2])];
    // The ball's lower side is about 0.7 m above the rope, a fall of some 0.38 s, so the 50 steps
    // (1 s) below are enough for it to arrive.
    Rigidbody* ball = MakeBody(middle + Vector3{0, 1.0f, 0}, 5.0f, Shape::Ball, {0.3f, 0, 0});
    (void)ball;
    bool woke = false;
    for (int s = 0; s < 50 && !woke; ++s) {
        RunSteps(1);
        woke = !rope->sleeping();
    }
    EXPECT_TRUE(woke) << "the ball falling on it wakes it";
}

// A rope asleep on the floor stays exactly where it lies and keeps reporting
// its floor contacts; whatever could move it wakes it.
enum class Stir { Nothing, PinMoved, PinGone, Lengthened, GravityChanged };

class RopeWakeTest : public RopePhysicsTest, public ::testing::WithParamInterface<Stir> {};

TEST_P(RopeWakeTest, ASleepingRopeWakesOnlyWhenSomethingCouldMoveIt) {
    RopeSolver* solver = MakeSolver();
    solver->damping = kGameDamping;
    MakeBoxCollider({2, -0.5f, 0}, {10, 1, 10});
    RopeCollider* end = MakePin({4, 0.06f, 0});
    Rope* rope = MakeRope(solver, MakePin({0, 0.06f, 0}), end, 4.0f);
    for (int s = 0; s < 500 && !rope->sleeping(); ++s) RunSteps(1);
    ASSERT_TRUE(rope->sleeping());
    std::vector<int> chain;
    rope->ActiveParticles(chain);
    std::vector<Vector3> lying;
    // Positions are copied, since the solver's own array is what gets compared with them later.
    for (int i : chain) lying.push_back(solver->positions[static_cast<size_t>(i)]);
    size_t contacts = solver->contacts().size();
    EXPECT_GT(contacts, 0u);
    // Each case changes one thing the rope's rest depends on: a pin's place, a pin's presence, the
    // length, or the direction of gravity.
    switch (GetParam()) {
    case Stir::Nothing: break;
    case Stir::PinMoved: end->transform()->SetPosition({4.5f, 0.06f, 0}); break;
    case Stir::PinGone: end->sceneObject()->SetActive(false); break;
    case Stir::Lengthened: rope->sceneObject()->GetComponent<RopeCursor>()->ChangeLength(4.2f); break;
    case Stir::GravityChanged: Physics::SetGravity({3, -kG, 0}); break;
    }
    // A single step, so a stirred rope has to notice the change at once and not some time later.
    RunSteps(1);
    if (GetParam() == Stir::Nothing) {
        RunSteps(50);
        EXPECT_TRUE(rope->sleeping());
        EXPECT_EQ(solver->contacts().size(), contacts) << "its contacts are reported while it sleeps";
        // Exact equality after 51 steps: even a tiny drift would show that the sleeping rope is
        // still being simulated.
        for (size_t k = 0; k < chain.size(); ++k)
            EXPECT_EQ(solver->positions[static_cast<size_t>(chain[k])], lying[k]) << "particle " << k;
    } else {
        EXPECT_FALSE(rope->sleeping());
    }
}

INSTANTIATE_TEST_SUITE_P(Stirs, RopeWakeTest,
                         ::testing::Values(Stir::Nothing, Stir::PinMoved, Stir::PinGone, Stir::Lengthened,
                                           Stir::GravityChanged));

// --- tearing ----------------------------------------------------------------

TEST_F(RopePhysicsTest, ALengthenedRopeTearsOnlyUnderLoad) {
    RopeSolver* solver = MakeSolver();
    RopeCollider* a = MakePin({0, 5, 0});
    RopeCollider* b = MakePin({4, 5, 0});
    Rope* rope = MakeRope(solver, a, b, 4.0f);
    rope->tearingEnabled = true;
    int tears = 0;
    float force = 0.0f;
    rope->AddTornListener([&](Rope&, const RopeTearInfo& info) {
        ++tears;
        // Holds the force of the latest tear, as later ones overwrite it.
        force = info.force;
    });
    // Adds 0.4 m of slack, which must not register as a load on the elements during the 2 s that
    // follow.
    rope->sceneObject()->GetComponent<RopeCursor>()->ChangeLength(4.4f);
    RunSteps(100);
    std::printf("lengthened to %.2f m: %d tears without load\n", rope->restLength(), tears);
    EXPECT_EQ(tears, 0);

    Rigidbody* load = MakeBody({2, 3, 0}, 1000.0f, Shape::Box, {0.5f, 0.5f, 0.5f}, kPinFilter);
    RopePinConstraint pin;
    // The middle particle, so the load hangs between both pins and pulls on the two halves alike.
    pin.particle = rope->blueprint()->activeParticleCount() / 2;
    pin.collider = ColliderOf(load);
    rope->AddPinBatch(std::span<const RopePinConstraint>(&pin, 1));
    RunSteps(50);
    std::printf("under 1000 kg: %d tears, force %.0f N\n", tears, force);
    EXPECT_GE(tears, 1);
    // The load alone weighs 1000 * 9.81 = 9810 N, so a force reported in newtons has to be well
    // above this limit.
    EXPECT_GT(force, 1000.0f);
}

} // namespace
} // namespace engine::test
