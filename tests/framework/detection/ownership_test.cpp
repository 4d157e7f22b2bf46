// Collider ownership: owner pointers, body parts, the detectable facade,
// collider handlers and the resolvers.

#include <gtest/gtest.h>

#include "detection_scene.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/detection/ownership/character_body_part.h"
#include "framework/detection/ownership/collider_handler.h"
#include "framework/detection/ownership/collider_owner_pointer.h"
#include "framework/detection/ownership/collision_detectable.h"
#include "framework/detection/ownership/k_collider_extension.h"
#include "framework/foundation/pools/go_pool_member.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun::test {
namespace {

// Upcasts to the interface type that Owner() and the resolvers hand back, so both sides of a
// comparison have the same pointer type. Null stays null.
IMainBehaviour* AsMain(MainBehaviour* main) { return main; }

struct Resolved {
    IMainBehaviour* owner;
    engine::Transform* ownerTransform;
};

// Both fields start as null and go in as out parameters, so a test can read the two answers as one
// value. A null owner does not mean a null transform: for a collider without an owner the table
// below expects the collider's own transform.
Resolved Resolve(const engine::Collider* collider) {
    Resolved r{nullptr, nullptr};
    KColliderExtension::GetPointedColliderOwner(collider, r.owner, r.ownerTransform);
    return r;
}

// Each row is one way to attach an owner, with the two answers expected of the resolver. If an
// owner is found, the transform is the owner's; if not, it is that of the collider itself, so a
// caller has to look at the owner to tell the cases apart.
TEST(ColliderOwnership, ResolutionTable) {
    TestMain* enemy = MakeMain("Enemy");
    TestMain* other = MakeMain("Other");

    // A main on the collider's own object owns it.
    auto* plain = MakeSphere("Plain", {});
    TestMain* own = plain->sceneObject()->AddComponent<TestMain>();
    // A main on a parent is never found.
    auto* child = MakeSphere("Child", {});
    // The parent has a main, which gives this row its meaning: a lookup that climbed the hierarchy
    // would answer enemy instead of null.
    child->transform()->SetParent(enemy->transform());
    // A general pointer.
    auto* pointed = MakeSphere("Pointed", {});
    pointed->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(enemy);
    // A pointer in scene-object mode at an object without a main.
    auto* prop = engine::SceneObject::Create("Prop");
    auto* toProp = MakeSphere("ToProp", {});
    auto* propPointer = toProp->sceneObject()->AddComponent<ColliderOwnerPointer>();
    // The pointer now names a plain object. As prop has no main, Owner() is null while
    // OwnerSceneObject() still gives prop, as the checks after the table show.
    propPointer->SetUseSceneObject(true);
    propPointer->SetInitialOwner(prop);
    // A detectable over both a pointer and a body part forwards to the body part.
    auto* both = MakeSphere("Both", {});
    // The pointer names other and the body part names enemy, so the answer shows which component
    // was asked: the resolver gives other, the facade gives enemy.
    both->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(other);
    auto* bothPart = both->sceneObject()->AddComponent<CharacterBodyPart>();
    bothPart->SetInitialOwner(enemy);
    // Added after the pointer and the body part, so both candidates are already on the object
    // whenever the facade looks for one.
    auto* detectable = both->sceneObject()->AddComponent<CollisionDetectable>();

    struct Row {
        const char* name;
        engine::Collider* collider;
        IMainBehaviour* owner;
        engine::Transform* ownerTransform;
    };
    const Row rows[] = {
        {"main on its own object", plain, AsMain(own), plain->transform()},
        {"main on a parent only", child, nullptr, child->transform()},
        {"general pointer", pointed, AsMain(enemy), enemy->transform()},
        {"scene-object mode without a main", toProp, nullptr, toProp->transform()},
        {"pointer and body part", both, AsMain(other), other->transform()},
    };
    for (const Row& row : rows) {
        Resolved r = Resolve(row.collider);
        // The row's name is streamed because all rows share these two checks; without it a failure
        // would not tell which setup broke.
        EXPECT_EQ(r.owner, row.owner) << row.name;
        EXPECT_EQ(r.ownerTransform, row.ownerTransform) << row.name;
    }

    EXPECT_EQ(detectable->Owner(), AsMain(enemy)) << "the facade forwards to the body part";
    // The cast selects the body part's IColliderOwner base. This checks that the facade holds this
    // very component, not just one with the same owner.
    EXPECT_EQ(detectable->Pointer(), static_cast<IColliderOwner*>(bothPart));

    EXPECT_FALSE(propPointer->OwnerIsMainBehaviour());
    EXPECT_EQ(propPointer->Owner(), nullptr);
    EXPECT_EQ(propPointer->OwnerSceneObject(), prop);
    EXPECT_EQ(propPointer->Pointed(), prop->transform());
    // The root lookup does reach prop, although the table expects toProp's own transform from the
    // owner resolver. The two part ways when the pointed object has no main.
    EXPECT_EQ(KColliderExtension::GetPointedRootTransform(toProp), prop->transform());

    // For a body part OwnerIsMainBehaviour() is no null check: it is true here while Owner() is
    // null, so code that relies on the flag must still test the owner.
    auto* lonePart = MakeSphere("LonePart", {})->sceneObject()->AddComponent<CharacterBodyPart>();
    EXPECT_TRUE(lonePart->OwnerIsMainBehaviour()) << "a body part always answers true, even without an owner";
    EXPECT_EQ(lonePart->Owner(), nullptr);
}

// Owner() has two sources, the owner set last and the initial one. The initial owner shows through
// whenever the other yields no main, so it has to survive each SetOwner call.
TEST(ColliderOwnership, BodyPartOwnerFallsBackToTheInitialOwner) {
    TestMain* initial = MakeMain("Initial");
    TestMain* later = MakeMain("Later");
    auto* part = MakeSphere("Arm", {})->sceneObject()->AddComponent<CharacterBodyPart>();
    part->SetInitialOwner(initial);
    EXPECT_EQ(part->Owner(), AsMain(initial));
    part->SetOwner(AsMain(later));
    EXPECT_EQ(part->Owner(), AsMain(later));
    EXPECT_EQ(part->OwnerSceneObject(), later->sceneObject());
    // The cast picks the overload: SetOwner also takes a scene object, so a bare nullptr would be
    // ambiguous.
    part->SetOwner(static_cast<IMainBehaviour*>(nullptr));
    EXPECT_EQ(part->Owner(), AsMain(initial)) << "setting no owner falls back at the next read";
    // An object without a main ends like a null owner: there is no main to give, so the next read
    // returns the initial owner.
    part->SetOwner(engine::SceneObject::Create("NoMain"));
    EXPECT_EQ(part->Owner(), AsMain(initial));
}

// Owner() looks one step ahead, while the final and root lookups go on from object to object until
// one has no further pointer. Here saddle leads to rider and rider to horse, so the first step is
// rider and the end is horse.
TEST(ColliderOwnership, ChainsEndAtTheLastPointer) {
    TestMain* rider = MakeMain("Rider");
    TestMain* horse = MakeMain("Horse");
    // The rider's object points on at the horse: the chain goes on.
    rider->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(horse);
    auto* saddle = MakeSphere("Saddle", {});
    auto* pointer = saddle->sceneObject()->AddComponent<ColliderOwnerPointer>();
    pointer->SetInitialOwner(rider);

    EXPECT_EQ(pointer->Owner(), AsMain(rider)) << "the first step";
    EXPECT_EQ(pointer->OwnerSceneObject(), rider->sceneObject());
    EXPECT_EQ(pointer->GetFinalOwner(), AsMain(horse));
    EXPECT_EQ(pointer->GetFinalSceneObjectOwner(), horse->sceneObject());
    EXPECT_EQ(KColliderExtension::GetPointedRootTransform(saddle), horse->transform());

    IMainBehaviour* owner = nullptr;
    engine::Transform* ownerTransform = nullptr;
    // Both out parameters describe the end of the chain, so owner and transform belong to the same
    // object and neither stays at rider.
    KColliderExtension::GetFinalPointedColliderOwner(saddle, owner, ownerTransform);
    EXPECT_EQ(owner, AsMain(horse));
    EXPECT_EQ(ownerTransform, horse->transform());
}

// The pointer sits on the object of the main it names, so each step lands on the same pointer. The
// walk is bounded: after 64 steps it logs an error and gives null instead of running on.
TEST(ColliderOwnership, ALoopingChainIsRefusedWithAnError) {
    // A pointer on its own owner's object points back at itself.
    TestMain* main = MakeMain("Self");
    auto* collider = main->sceneObject()->AddComponent<engine::SphereCollider>();
    auto* pointer = main->sceneObject()->AddComponent<ColliderOwnerPointer>();
    pointer->SetInitialOwner(main);

    // Created before the lookups, so that what they log falls within the capture.
    engine::LogCapture log;
    EXPECT_EQ(pointer->GetFinalOwner(), nullptr);
    EXPECT_EQ(pointer->GetFinalSceneObjectOwner(), nullptr);
    EXPECT_EQ(KColliderExtension::GetPointedRootTransform(collider), collider->transform())
        << "an unresolved root stands for the collider itself";
    EXPECT_TRUE(log.Contains("KPointerUtil: the pointer chain does not end after 64 steps; it loops back on itself"));
}

// Covers the three outcomes: a collider that points at self is refused, one that points at another
// main is accepted, and one with no owner at all is refused.
TEST(ColliderOwnership, NonSelfRootMainSkipsSelf) {
    TestMain* self = MakeMain("Self");
    TestMain* target = MakeMain("Target");
    auto* selfLimb = MakeSphere("SelfLimb", {});
    selfLimb->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(self);
    auto* targetLimb = MakeSphere("TargetLimb", {});
    targetLimb->sceneObject()->AddComponent<ColliderOwnerPointer>()->SetInitialOwner(target);
    auto* loose = MakeSphere("Loose", {});

    IMainBehaviour* found = nullptr;
    EXPECT_FALSE(KColliderExtension::GetNonSelfRootRelativeMain(selfLimb, self, nullptr, found));
    EXPECT_TRUE(KColliderExtension::GetNonSelfRootRelativeMain(targetLimb, self, nullptr, found));
    EXPECT_EQ(found, AsMain(target));
    // found still holds target from the call before, so the null check below proves that a refusal
    // clears the out parameter and leaves no stale main in it.
    EXPECT_FALSE(KColliderExtension::GetNonSelfRootRelativeMain(loose, self, nullptr, found));
    EXPECT_EQ(found, nullptr);
}

// Two colliders on the body and one on a child, inserted twice, must give a list of 2: the second
// call adds no duplicates and the child's collider stays out. The order is that in which the
// colliders were added.
TEST(ColliderHandlerTest, InsertListsOwnCollidersOnceAndNeverChildren) {
    auto* body = MakeBox("Body", {}, {1, 1, 1});
    auto* second = body->sceneObject()->AddComponent<engine::SphereCollider>();
    auto* childCollider = MakeSphere("Child", {});
    childCollider->transform()->SetParent(body->transform());
    auto* handler = body->sceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    handler->InsertCollidersOnObject();
    // A fatal check, because the next two lines index the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(handler->Colliders().size(), 2u);
    EXPECT_EQ(handler->Colliders()[0].get(), body);
    EXPECT_EQ(handler->Colliders()[1].get(), second);
}

// The handlers note the collider's state at the moment of the event. False then true means that
// each switch was already done; raising the events first would record true then false.
TEST(ColliderHandlerTest, SwitchesCollidersBeforeRaisingTheEvent) {
    auto* body = MakeBox("Body", {}, {1, 1, 1});
    auto* handler = body->sceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    std::vector<bool> seenEnabled;
    handler->SubscribeOnDisableColliders([&](IColliderHandler* h) {
        seenEnabled.push_back(h->Colliders()[0]->enabled());
    });
    handler->SubscribeOnEnableColliders([&](IColliderHandler* h) {
        seenEnabled.push_back(h->Colliders()[0]->enabled());
    });
    handler->DisableColliders();
    handler->EnableColliders();
    EXPECT_EQ(seenEnabled, (std::vector<bool>{false, true}));
}

// An ignore holds between two colliders, so each of the handler's own colliders is paired with the
// ignored one. Rope is passed twice against two own colliders: the list keeps 1 entry, and physics
// ignores 2 pairs.
TEST(ColliderHandlerTest, IgnoredPairsAreRecordedOnceAndRestored) {
    auto* body = MakeBox("Body", {}, {1, 1, 1});
    auto* second = body->sceneObject()->AddComponent<engine::SphereCollider>();
    auto* rope = MakeSphere("Rope", {});
    auto* handler = body->sceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();

    handler->AddIgnoredColliders({rope, rope});
    EXPECT_EQ(handler->IgnoredColliders().size(), 1u);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(body, rope));
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(second, rope));

    // Restoring has to undo the pair of each own collider, which is why both body and second are
    // checked again, and it empties the list.
    handler->RestoreCurrentIgnores();
    EXPECT_TRUE(handler->IgnoredColliders().empty());
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(body, rope));
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(second, rope));
}

// Runs real steps instead of reading the ignore flag. The ball starts at y 1 and the floor is
// centred at y -0.5, so a ball that ends below -1 has passed the floor's middle and cannot be
// resting on it.
TEST(ColliderHandlerTest, IgnoredPairsReallyPassThrough) {
    auto* floor = MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* ball = MakeSphere("Ball", {0, 1, 0});
    ball->sceneObject()->AddComponent<engine::Rigidbody>();
    auto* handler = ball->sceneObject()->AddComponent<ColliderHandler>();
    handler->InsertCollidersOnObject();
    handler->AddIgnoredColliders({floor});
    RunSteps(60);
    EXPECT_LT(ball->transform()->position().y, -1.0f) << "the ball falls through the ignored floor";
}

// The part hooks itself on the pool member once, however many handlers subscribe. On a return it
// raises onAnyDispose first and its own return handlers after that.
TEST(CharacterBodyPartTest, PoolReturnHookStaysAfterTheLastHandlerLeaves) {
    auto* part = MakeSphere("Arm", {})->sceneObject()->AddComponent<CharacterBodyPart>();
    auto* member = part->sceneObject()->AddComponent<GOPoolMember>();
    part->SetPoolMember(member);
    std::vector<std::string> seen;
    part->onAnyDispose.Subscribe([&](ISceneObjectBeing*) { seen.push_back("any"); });
    // Kept in a variable because the same action has to be named again to unsubscribe it.
    Action<ISceneObjectBeing*> returned([&](ISceneObjectBeing*) { seen.push_back("return"); });
    part->SubscribeOnReturnPool(returned);
    // A repeated subscription is not merged: one return then logs "return" twice, and the test
    // takes the action off twice to match.
    part->SubscribeOnReturnPool(returned);
    EXPECT_EQ(member->onReturnPool.Count(), 1u) << "hooked on the first subscription only";

    member->onReturnPool.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"any", "return", "return"}));

    seen.clear();
    part->UnsubscribeOnReturnPool(returned);
    part->UnsubscribeOnReturnPool(returned);
    // The hook outlives the last return handler because onAnyDispose depends on it too: the next
    // return still has to log "any".
    EXPECT_EQ(member->onReturnPool.Count(), 1u);
    member->onReturnPool.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"any"}));
}

TEST(CharacterBodyPartTest, DestroyRaisesDestroyThenAnyDisposeAndUnhooksThePool) {
    auto* part = MakeSphere("Arm", {})->sceneObject()->AddComponent<CharacterBodyPart>();
    // The pool member lives on an object of its own, so it outlives the part and its handler count
    // can still be read after the destroy.
    auto* poolObject = engine::SceneObject::Create("Pooled");
    auto* member = poolObject->AddComponent<GOPoolMember>();
    part->SetPoolMember(member);
    std::vector<std::string> seen;
    part->onDestroy.Subscribe([&](ISceneObjectBeing*) { seen.push_back("destroy"); });
    part->onAnyDispose.Subscribe([&](ISceneObjectBeing*) { seen.push_back("any"); });
    // This subscription is what hooks the part on the pool member. Without it the count would be 0
    // from the start, and the last check would prove nothing.
    part->SubscribeOnReturnPool([&](ISceneObjectBeing*) { seen.push_back("return"); });
    engine::Object::DestroyImmediate(part->sceneObject());
    EXPECT_EQ(seen, (std::vector<std::string>{"destroy", "any"}));
    EXPECT_EQ(member->onReturnPool.Count(), 0u);
}

// The first Tags() call joins the list and the definers into a copy without duplicates, list
// first: Head and Weak, then Weak again and Flesh, give Head, Weak, Flesh.
TEST(CharacterBodyPartTest, TagsAreCopiedOnceWithTheDefiners) {
    auto* part = MakeSphere("Head", {})->sceneObject()->AddComponent<CharacterBodyPart>();
    part->tagList() = {"Head", "Weak"};
    // Set before the first Tags() call, since that call decides what goes into the copy.
    part->SetAlsoUseTagDefiners(true);
    part->sceneObject()->AddComponent<TagDefiner>()->SetTag("Weak");
    part->sceneObject()->AddComponent<TagDefiner>()->SetTag("Flesh");
    const auto& first = part->Tags();
    EXPECT_EQ(std::vector<std::string>(first.begin(), first.end()), (std::vector<std::string>{"Head", "Weak", "Flesh"}));
    // The push changes the list but not the copy, so the size stays 3 instead of growing to 4.
    part->tagList().push_back("Late");
    EXPECT_EQ(part->Tags().size(), 3u) << "later list changes are not seen";
}

} // namespace
} // namespace kestrun::test
