#pragma once
// The world map's design events, from a state entered while the map shows:
//
//   enter   "Map_Opened", then "Map_PinConnectedTo_" + (map level index + 1)
//   change  "Map_PinConnectedTo_" + (new index + 1), each time the map level changes
//   exit    "Map_Closed"
//
//   {"type": "MapEventHandleState", "fields": {"mapPlayerCurrentLevelData":
//     {"Key": "map/keys/PlayerCurrentLevel", "Options": "Global", "BlackboardKey": "map/boards/Map"}}}
//
// Sent whatever the internet reachability.

#include <memory>

#include "engine/core/objects/object.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

class MapEventHandleState : public kestrun::MonoStateComponent {
public:
    kestrun::VarField<kestrun::intCVK> mapPlayerCurrentLevelData;
    // The map's shared record; not read here.
    engine::Ref<engine::Object> mapData;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<MapEventHandleState>& t);

protected:
    void OnGetVariablesFromActor() override;
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    void OnMapLevelChanged(int level);
    void StopListening();

    // The variable subscribed to, so the unsubscription finds it.
    std::shared_ptr<kestrun::IVariable<int>> followed_;
};

} // namespace game
