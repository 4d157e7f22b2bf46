/*
 * Builds one rope per pin pair, one after another, in a routine begun by Start. Either the
 * connection controller prepares and connects each rope, or the configuration generates a pack
 * that ropePacks_ keeps. A pair with a missing pin is skipped, whereas a missing controller or
 * configuration ends the loop, since no later pair could be built either. OnDestroy destroys only
 * the packs kept here.
 */
#include "game/rope/drawing/generic_rope_creator.h"

#include <utility>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/rope/rope_cursor.h"
#include "game/rope/drawing/rope_configuration.h"
#include "game/rope/drawing/rope_connection_controller.h"
#include "game/rope/drawing/rope_pack.h"

namespace game {

void TevColliderDictionary::Describe(engine::TypeBuilder<TevColliderDictionary>& t) {
    t.Base<velmor::EngineSerializedDictionary<engine::Ref<engine::RopeCollider>, engine::Ref<engine::RopeCollider>>>();
}

void GenericRopeCreator::Start() { StartRoutine(Build()); }

engine::Routine GenericRopeCreator::Build() {
    // The routine suspends between ropes, and a change to pinDictionary in the meantime could
    // invalidate an iterator into it, so the pairs are copied first.
    std::vector<std::pair<engine::Ref<engine::RopeCollider>, engine::Ref<engine::RopeCollider>>> entries;
    for (const auto& entry : pinDictionary) entries.emplace_back(entry.first, entry.second);
    for (const auto& [start, end] : entries) {
        if (start.get() == nullptr || end.get() == nullptr) {
            engine::Debug::LogError("GenericRopeCreator: a rope entry misses its start or end pin; it is skipped", this);
            continue;
        }
        if (_useConnectionController) {
            RopeConnectionController* controller = _connectionController.get();
            if (controller == nullptr) {
                engine::Debug::LogError("GenericRopeCreator: no connection controller to build ropes with", this);
                break;
            }
            // Shared ownership keeps the flag alive for the callback and the wait condition,
            // whichever of them lasts longer.
            auto prepared = std::make_shared<bool>(false);
            controller->PrepareRope(start.get(), [prepared](RopePack&) { *prepared = true; });
            // The controller may be destroyed while the routine waits. The Ref is asked again
            // after each suspension, where the raw pointer could dangle.
            engine::Ref<RopeConnectionController> held(controller);
            // A rope dropped while it generates never reports: go on without it.
            co_await engine::WaitUntil([prepared, held] {
                return *prepared || held.get() == nullptr || !held->ActiveRopePack();
            });
            co_await engine::NextFrame{};
            // A dropped rope leaves prepared false, and the controller or end pin may have gone
            // during the waits. In these cases nothing is connected and the loop moves on to the
            // next pair.
            if (*prepared && held.get() != nullptr && end.get() != nullptr) held->ConnectActiveRopeTo(end.get());
        } else {
            RopeConfiguration* used = configuration.get();
            if (used == nullptr) {
                engine::Debug::LogError("GenericRopeCreator: no rope configuration to build ropes with", this);
                break;
            }
            std::shared_ptr<RopePack> pack = used->GenerateRopePack(solver.get(), start.get());
            co_await used->PrepareBluePrint(pack, end);
            ropePacks_.push_back(pack);
            // Sets the rope to the straight distance between its pins: (0, 0, 0) and (3, 4, 0)
            // give length 5. Without a cursor or end pin it keeps the length it was generated
            // with.
            if (engine::RopeCursor* cursor = pack->cursor.get(); cursor != nullptr && end.get() != nullptr)
                cursor->ChangeLength(
                    engine::Vector3::Distance(start->transform()->position(), end->transform()->position()));
        }
    }
    // Both breaks lead here too, so a build cut short also counts as finished.
    finished_ = true;
}

void GenericRopeCreator::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Ropes made through the connection controller were never added to this list, so they are left
    // to it.
    for (const auto& pack : ropePacks_) pack->Destroy();
    ropePacks_.clear();
}

void GenericRopeCreator::Describe(engine::TypeBuilder<GenericRopeCreator>& t) {
    t.Base<engine::Component>()
        .Field<&GenericRopeCreator::_useConnectionController>("_useConnectionController")
        .Field<&GenericRopeCreator::configuration>("configuration")
        .Field<&GenericRopeCreator::pinDictionary>("pinDictionary")
        .Field<&GenericRopeCreator::solver>("solver")
        .Field<&GenericRopeCreator::_connectionController>("_connectionController");
}

} // namespace game
