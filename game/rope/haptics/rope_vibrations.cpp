/*
 * Turns three events of the connection controller into fixed haptic presets. Start fetches both
 * controllers from its own scene object and subscribes through Listen; OnDestroy goes through the
 * same method to unsubscribe. The handlers ignore their arguments, so a pulse never depends on
 * which rope or collider raised the event.
 */
#include "game/rope/haptics/rope_vibrations.h"

#include "engine/core/diagnostics/debug.h"
#include "engine/haptics/haptics.h"
#include "engine/rope/rope.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_controller.h"

namespace game {

namespace {
using TearAction = kestrun::Action<engine::Rope*, engine::RopeTearInfo>;
using StartAction = kestrun::Action<engine::RopeCollider*, engine::Rope*>;
using ConnectAction = kestrun::Action<engine::RopeCollider*, engine::RopeCollider*, engine::Rope*>;
} // namespace

RopeController* RopeVibrations::ropeController() const { return ropeController_.get(); }
RopeConnectionController* RopeVibrations::connectionController() const { return connectionController_.get(); }

void RopeVibrations::Start() {
    ropeController_ = sceneObject()->GetComponent<RopeController>();
    connectionController_ = sceneObject()->GetComponent<RopeConnectionController>();
    // A missing controller is reported but not fatal: the Listen call below meets the null
    // reference and returns without subscribing.
    if (!connectionController_)
        engine::Debug::LogError("RopeVibrations: no RopeConnectionController on " + sceneObject()->name() +
                                    "; the ropes play no haptics.",
                                this);
    Listen(true);
}

// Also fine when Start never ran: the reference is still empty, so Listen returns at once.
void RopeVibrations::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    Listen(false);
}

void RopeVibrations::Listen(bool on) {
    RopeConnectionController* connection = connectionController_.get();
    // The null test covers a controller that was never found as well as one that is gone by the
    // time of destruction. Comparing listening_ with the request keeps a repeated call from adding
    // or removing the handlers twice.
    if (connection == nullptr || listening_ == on) return;
    if (on) {
        connection->OnRopeThornCallback += TearAction(this, &RopeVibrations::OnRopeThorn);
        connection->OnRopeConnectedToPin1 += StartAction(this, &RopeVibrations::OnFirstRopeConnected);
        connection->OnRopeConnectedToBothColliders += ConnectAction(this, &RopeVibrations::OnRopeConnected);
    } else {
        // Removal builds new actions, so each must name the same object and method as the one
        // added above. A handler added to one branch needs its counterpart in the other.
        connection->OnRopeThornCallback -= TearAction(this, &RopeVibrations::OnRopeThorn);
        connection->OnRopeConnectedToPin1 -= StartAction(this, &RopeVibrations::OnFirstRopeConnected);
        connection->OnRopeConnectedToBothColliders -= ConnectAction(this, &RopeVibrations::OnRopeConnected);
    }
    listening_ = on;
}

void RopeVibrations::OnRopeThorn(engine::Rope* rope, engine::RopeTearInfo tearInformation) {
    (void)rope;
    (void)tearInformation;
    engine::Haptics::Play(engine::HapticType::MediumImpact);
}

void RopeVibrations::OnFirstRopeConnected(engine::RopeCollider* startCollider, engine::Rope* rope) {
    (void)startCollider;
    (void)rope;
    engine::Haptics::Play(engine::HapticType::SoftImpact);
}

void RopeVibrations::OnRopeConnected(engine::RopeCollider* startCollider, engine::RopeCollider* endCollider,
                                     engine::Rope* rope) {
    (void)startCollider;
    (void)endCollider;
    (void)rope;
    engine::Haptics::Play(engine::HapticType::SoftImpact);
}

void RopeVibrations::Describe(engine::TypeBuilder<RopeVibrations>& t) { t.Base<engine::Component>(); }

} // namespace game
