// The combat kit: health through the damage handler, teams, and pooled
// bullets (straight, on the low arc, explosive) fired into a real physics
// scene; the trigger damage response.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "studio/combat/bullet_shooter.h"
#include "studio/interaction/collector.h"
#include "studio/combat/damage_handler.h"
#include "studio/combat/damager.h"
#include "studio/combat/health_handler.h"
#include "studio/interaction/interaction_controller.h"
#include "studio/pools/pool_manager.h"
#include "studio/scene/projectile_helper.h"
#include "studio/combat/t_damage.h"
#include "studio/combat/team.h"
#include "test_setup.h"

using engine::SceneObject;
using engine::Vector3;
using velmor::Team;

namespace {

// Pooled bullets are copies of a template, so their collector type must be known.
const test::Setup setup([] { engine::RegisterType<velmor::TriggerEnterCollector>(); });

// Each frame lasts exactly one fixed time step, 0.02 s, so a number of steps is also a number of
// physics steps and 25 of them make half a second.
void Step() { engine::Application::Step(engine::Time::fixedDeltaTime()); }
void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
}

// A target that keeps score: team, damage handler, health and what it heard.
struct Target {
    // The listeners capture this, so a Target must stay where it was built and outlive any hit on
    // its object. A copy would have its own counters, while the events went on filling the
    // original's.
    SceneObject* object;
    velmor::DamageHandler* damage;
    velmor::HealthHandler* health;
    engine::Rigidbody* body = nullptr;
    std::vector<float> fractions;
    int hurt = 0;
    int deaths = 0;
    std::vector<Vector3> blasts;

    // The defaults suit a plain target: layer 7 is one that the explosion search covers, and the
    // body lets an explosion push it. The explosion test changes one or the other to get targets
    // that are passed over.
    Target(const std::string& name, Team team, Vector3 position, int layer = 7, bool withBody = true) {
        object = SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(position);
        object->AddComponent<engine::BoxCollider>();
        if (withBody) {
            body = object->AddComponent<engine::Rigidbody>();
            body->useGravity = false;
        }
        object->AddComponent<velmor::TeamComponent>()->Team = team;
        damage = object->AddComponent<velmor::DamageHandler>();
        health = object->AddComponent<velmor::HealthHandler>();
        health->maxHealth = 100.0f;
        // Subscribed before the first frame runs, so the full-health report of that frame is
        // recorded as the first fraction.
        health->OnValueChanged.Subscribe(kestrun::Action<float>([this](float f) { fractions.push_back(f); }));
        health->OnDamageAction.Subscribe(
            kestrun::Action<SceneObject*, float>([this](SceneObject*, float) { ++hurt; }));
        health->OnDeadAction.Subscribe(kestrun::Action<>([this] { ++deaths; }));
        health->OnExplosiveDamageAction.Subscribe(kestrun::Action<Vector3>([this](Vector3 d) { blasts.push_back(d); }));
    }
};

} // namespace

TEST(HealthHandler, FractionsFollowEachHitAndEveryHitAtOrBelowZeroIsADeath) {
    Target t("Crate", Team::Enemy, {0, 0, 0});
    Step(); // the first frame: full health, team, subscription
    EXPECT_EQ(t.fractions, std::vector<float>{1.0f});
    // The test set the team on the TeamComponent alone. The handler has picked it up from there
    // during the first frame.
    EXPECT_EQ(t.damage->Team, Team::Enemy);
    // Three hits of 40 take 100 to 60, 20 and -20. The fraction is not clamped, so the last report
    // is -0.2.
    for (int i = 0; i < 3; ++i) t.damage->TakeDamage(nullptr, 40.0f);
    ASSERT_EQ(t.fractions.size(), 4u);
    EXPECT_FLOAT_EQ(t.fractions[1], 0.6f);
    EXPECT_FLOAT_EQ(t.fractions[2], 0.2f);
    EXPECT_FLOAT_EQ(t.fractions[3], -0.2f);
    // A hit that kills is reported as a death and not as damage, so three hits count as two hurts
    // and one death.
    EXPECT_EQ(t.hurt, 2);
    EXPECT_EQ(t.deaths, 1);
    EXPECT_TRUE(t.health->IsDead);
    t.damage->TakeDamage(nullptr, 1.0f);
    EXPECT_EQ(t.deaths, 2);

    // Reset heals fully and leaves the death flag.
    t.health->ResetComponent();
    EXPECT_EQ(t.fractions.back(), 1.0f);
    EXPECT_EQ(t.health->CurrentHealth(), 100.0f);
    EXPECT_TRUE(t.health->IsDead);

    // An explosive hit that leaves it alive also reports its direction.
    t.damage->OnExplosiveDamage(nullptr, 10.0f, {0, 1, 0});
    // Health was back at 100, so this hit left 90 and the direction was passed on. IsDead was
    // still set from before, so it is the remaining health that decides and not the flag.
    EXPECT_EQ(t.blasts, std::vector<Vector3>{Vector3(0, 1, 0)});
    // 90 less 95 is below zero, so this hit counts as a death and no direction is reported.
    t.damage->OnExplosiveDamage(nullptr, 95.0f, {1, 0, 0});
    EXPECT_EQ(t.blasts.size(), 1u);
}

TEST(HealthHandler, TheBarScalesWithTheFractionAndNoFullHealthReadsZero) {
    Target t("Crate", Team::Enemy, {0, 0, 0});
    SceneObject* barObject = SceneObject::Create("Bar");
    // Kept inactive until both references are set, so the bar finds its handler and fill transform
    // when it wakes.
    barObject->SetActive(false);
    auto* bar = barObject->AddComponent<velmor::HealthBar>();
    bar->fillingBar = SceneObject::Create("Fill")->transform();
    bar->healthHandler = t.health;
    barObject->SetActive(true);
    Step();
    t.damage->TakeDamage(nullptr, 25.0f);
    // 75 of 100 health shrinks the fill along x to 0.75, while y and z keep their scale.
    EXPECT_EQ(bar->fillingBar->localScale(), Vector3(0.75f, 1, 1));

    Target broken("Broken", Team::Enemy, {5, 0, 0});
    // Changed before the first frame, which is when health is filled. With no full health to
    // divide by, the handler logs one error and reports a fraction of 0.
    broken.health->maxHealth = 0.0f;
    engine::LogCapture log;
    Step();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(broken.fractions, std::vector<float>{0.0f});
}

TEST(Damager, DealsItsDamageOnlyToOtherTeams) {
    struct Row {
        Team damager;
        Team handler;
        bool hit;
    };
    // Unstated counts as another team, so an Ally damager still hurts it. Just the rows with equal
    // teams are spared.
    for (Row row : {Row{Team::Ally, Team::Ally, false}, Row{Team::Ally, Team::Enemy, true},
                    Row{Team::Ally, Team::Unstated, true}, Row{Team::Enemy, Team::Enemy, false}}) {
        // Static, so it keeps growing from row to row: targets of earlier rows stay in the scene,
        // and each new one stands 5 units further along, clear of the others.
        static float across = 0.0f;
        across += 5.0f;
        Target t("Target", row.handler, {across, 0, 0});
        SceneObject* spike = SceneObject::Create("Spike");
        spike->AddComponent<velmor::TriggerEnterCollector>();
        auto* damager = spike->AddComponent<velmor::Damager>();
        SceneObject* owner = SceneObject::Create("Owner");
        damager->Initialize(owner, row.damager);
        damager->Damage = 30.0f;
        SceneObject* credited = nullptr;
        t.damage->OnDamageCallback.Subscribe(
            kestrun::Action<SceneObject*, float>([&credited](SceneObject* d, float) { credited = d; }));
        Step();
        // The collision is delivered by hand with the target's collider, so the test does not
        // depend on physics bringing the two together.
        damager->OnCollision(t.object->GetComponent<engine::Collider>());
        EXPECT_EQ(t.health->CurrentHealth(), row.hit ? 70.0f : 100.0f);
        // The hit is credited to the owner given to Initialize, not to the spike that made
        // contact. A spared target hears nothing, so credited stays null.
        EXPECT_EQ(credited, row.hit ? owner : nullptr);
    }
}

namespace {

// A pool of bullets (trigger spheres with a body and an enter collector)
// and a shooter on team Ally, in a world without gravity unless asked.
struct Range : testing::Test {
    SceneObject* bulletTemplate = SceneObject::CreateTemplate("Bullet");
    velmor::Damager_Bullet* bulletSource = nullptr;
    velmor::PoolManager* pools = nullptr;
    velmor::BulletShooter* shooter = nullptr;

    void SetUp() override {
        auto* sphere = bulletTemplate->AddComponent<engine::SphereCollider>();
        sphere->radius = 0.2f;
        sphere->isTrigger = true;
        bulletTemplate->AddComponent<engine::Rigidbody>()->useGravity = false;
        bulletTemplate->AddComponent<velmor::TriggerEnterCollector>();
        bulletSource = bulletTemplate->AddComponent<velmor::Damager_Bullet>();
        bulletSource->Damage = 50.0f;
        // Has to come before the pool is built: the pooled bullets are copies of the template, and
        // a later change to it would not reach them.
        Configure(*bulletSource);

        SceneObject* poolObject = SceneObject::Create("Pools");
        poolObject->SetActive(false);
        pools = poolObject->AddComponent<velmor::PoolManager>();
        // Two bullets are enough to have one out and one idle, and to run the pool empty with a
        // second shot.
        pools->PoolObjects[velmor::PoolableRef(bulletSource)] = 2;
        poolObject->SetActive(true);

        SceneObject* gun = SceneObject::Create("Gun");
        // The gun stands one unit behind the origin, where the forward shots start, so a bullet
        // flies away from it.
        gun->transform()->SetPosition({0, 0, -1});
        gun->AddComponent<engine::SphereCollider>();
        gun->AddComponent<velmor::TeamComponent>()->Team = Team::Ally;
        shooter = gun->AddComponent<velmor::BulletShooter>();
        shooter->BulletTemplate = bulletTemplate;
        shooter->shootCooldown = 0.5f;
        Step(); // pools built, shooter started
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its pool.
        ASSERT_TRUE(pools->HasObject("Bullet"));
        // The last shot counts from game time 0: the first cooldown passes before any shot.
        EXPECT_FALSE(shooter->CanShoot());
        // 25 steps add 0.5 s to the one already taken, which brings the clock to 0.52 s and past
        // the first cooldown.
        Steps(25);
    }
    // Lets a derived fixture adjust the template before it is copied into the pool.
    virtual void Configure(velmor::Damager_Bullet&) {}
    // The pooled bullet that is out.
    velmor::Damager_Bullet* FlyingBullet() const {
        // Pooled bullets are children of the pool manager, and being active marks one as in
        // flight. The first active one is returned, so this is meant for moments when a single
        // bullet is out.
        for (engine::Transform* child : pools->transform()->children())
            if (child->sceneObject()->activeSelf()) return child->sceneObject()->GetComponent<velmor::Damager_Bullet>();
        return nullptr;
    }
};

} // namespace

TEST_F(Range, AStraightShotHitsTheEnemyAndTheBulletGoesBackToItsPool) {
    Target enemy("Enemy", Team::Enemy, {0, 0, 4});
    Step();
    ASSERT_TRUE(shooter->CanShoot());
    shooter->ShootBullet({0, 0, 0}, {0, 0, 1});
    // One of the two bullets has left the pool. The count returns to 2 below, once the hit has
    // sent it back.
    EXPECT_EQ(pools->GetPoolableCount("Bullet"), 1);
    Steps(40);
    EXPECT_EQ(enemy.health->CurrentHealth(), 50.0f);
    EXPECT_EQ(pools->GetPoolableCount("Bullet"), 2);
}

TEST_F(Range, ShootingWaitsForTheCooldownAndAnIdleBullet) {
    ASSERT_TRUE(shooter->CanShoot());
    // Fired sideways high above the origin, where the test has put nothing to hit, so the bullet
    // stays out.
    shooter->ShootBullet({0, 50, 0}, {1, 0, 0});
    EXPECT_FALSE(shooter->CanShoot()); // cooling down
    Steps(20);                          // 0.4 s
    EXPECT_FALSE(shooter->CanShoot());
    // 26 steps make 0.52 s, just past the 0.5 s cooldown.
    Steps(6);
    EXPECT_TRUE(shooter->CanShoot());
    shooter->ShootBullet({0, 60, 0}, {1, 0, 0});
    // 0.6 s is longer than the cooldown, so the refusal that follows can be due to the pool alone.
    Steps(30);
    EXPECT_FALSE(shooter->CanShoot()); // both bullets are out: the pool is empty
    engine::LogCapture log;
    shooter->ShootBullet({0, 70, 0}, {1, 0, 0});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u); // the pool's and the shooter's
}

TEST_F(Range, AnArcedShotFliesTheLowArcUnderTheWorldsGravity) {
    Target enemy("Enemy", Team::Enemy, {0, 0, 6});
    Step();
    shooter->fireForce = 10.0f;
    shooter->ShootBulletUsingGravity({0, 0, 0}, {0, 0, 6});
    // Looked up before any further step, so the velocity checked below is still the launch
    // velocity, unchanged by gravity.
    velmor::Damager_Bullet* bullet = FlyingBullet();
    ASSERT_NE(bullet, nullptr);
    auto* body = bullet->sceneObject()->GetComponent<engine::Rigidbody>();
    // The template's body has gravity off, so it was the shot that switched it on.
    EXPECT_TRUE(body->useGravity);
    Vector3 high, low;
    velmor::ProjectileHelper::ComputeDirectionToHitTargetWithSpeed({0, 0, 0}, {0, 0, 6},
                                                                   engine::Physics::gravity().y, 10.0f, high, low);
    // fireForce acts as the launch speed here: the low direction times 10. The expected direction
    // comes from the same helper with the same inputs, which is why an exact comparison holds.
    EXPECT_EQ(body->velocity(), low * 10.0f);
    EXPECT_LT(low.y, high.y);
    Steps(60);
    EXPECT_EQ(enemy.health->CurrentHealth(), 50.0f);
}

struct ExplosiveRange : Range {
    void Configure(velmor::Damager_Bullet& bullet) override {
        bullet.isExplosive = true;
        // The neighbours stand 1.5 units from the target that is hit, well within this range, so
        // distance is not what spares any of them.
        bullet.range = 3.0f;
        bullet.force = 200.0f;
    }
};

TEST_F(ExplosiveRange, AnExplosiveBulletDamagesAndPushesItsNeighboursOnTheSearchedLayers) {
    // Each target differs in one respect: this one is hit directly, the neighbour is on layer 13,
    // which is searched too, OffLayer is on a layer that is not, and NoBody has no rigidbody to
    // push.
    Target hit("Hit", Team::Enemy, {0, 0, 4}, 7);
    Target neighbour("Neighbour", Team::Enemy, {1.5f, 0, 4}, 13);
    Target offLayer("OffLayer", Team::Enemy, {-1.5f, 0, 4}, 0);
    Target noBody("NoBody", Team::Enemy, {0, 1.5f, 4}, 7, false);
    SceneObject* crate = SceneObject::Create("Crate"); // a body but no handler: left alone
    crate->SetLayer(7);
    crate->transform()->SetPosition({0, -1.5f, 4});
    crate->AddComponent<engine::BoxCollider>();
    auto* crateBody = crate->AddComponent<engine::Rigidbody>();
    crateBody->useGravity = false;
    Step();

    shooter->ShootBullet({0, 0, 0}, {0, 0, 1});
    Steps(40);
    // The target hit directly takes the full 50 and no share of the blast on top, which would have
    // left it at 40.
    EXPECT_EQ(hit.health->CurrentHealth(), 50.0f);
    EXPECT_FLOAT_EQ(neighbour.health->CurrentHealth(), 90.0f); // 0.2 x 50
    ASSERT_EQ(neighbour.blasts.size(), 1u);
    // The bullet flies along x = 0 and the neighbour stands at x = 1.5, so the direction away from
    // the blast has a clearly positive x.
    EXPECT_GT(neighbour.blasts[0].x, 0.5f); // away from the bullet
    EXPECT_GT(neighbour.body->velocity().x, 0.1f);
    EXPECT_EQ(offLayer.health->CurrentHealth(), 100.0f);
    EXPECT_EQ(noBody.health->CurrentHealth(), 100.0f);
    EXPECT_EQ(crateBody->velocity(), Vector3::Zero());
    EXPECT_EQ(pools->GetPoolableCount("Bullet"), 2);
}

TEST(T_Damage, ATriggerZoneHurtsOtherTeamsThatItsControllerLetsThrough) {
    SceneObject* zone = SceneObject::Create("Spikes");
    // The zone stays inactive until its collider, controller and response are configured, so they
    // wake with these settings.
    zone->SetActive(false);
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    zone->AddComponent<velmor::TriggerEnterCollector>();
    auto* controller = zone->AddComponent<velmor::TriggerController>();
    controller->selfInteractionControl = true;
    auto* response = zone->AddComponent<velmor::T_Damage>();
    response->Team = Team::Ally;
    response->Damage = 30.0f;
    zone->SetActive(true);

    Target enemy("Enemy", Team::Enemy, {0, 0, 3});
    Target friendly("Friend", Team::Ally, {5, 0, 3});
    SceneObject* credited = nullptr;
    enemy.damage->OnDamageCallback.Subscribe(
        kestrun::Action<SceneObject*, float>([&credited](SceneObject* d, float) { credited = d; }));
    // One frame lets the handlers take over their teams before anything moves.
    Step();
    enemy.body->SetVelocity({0, 0, -5});
    // The friend joins the same lane three units behind the enemy and at the same speed, so the
    // two reach the zone one after the other without touching.
    friendly.body->SetPosition({0, 0, 6});
    friendly.body->SetVelocity({0, 0, -5});
    // 1.2 s at speed 5 covers 6 units: the enemy goes from z = 3 right through the zone to -3, and
    // the friend gets from 6 to its centre. The enemy loses 30 once, on entering, and not on each
    // step inside.
    Steps(60);
    EXPECT_EQ(enemy.health->CurrentHealth(), 70.0f);
    // The zone has no separate owner, so the damage is credited to the zone object itself.
    EXPECT_EQ(credited, zone);
    EXPECT_EQ(friendly.health->CurrentHealth(), 100.0f);
}
