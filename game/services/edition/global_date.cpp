/*
 * Answers whether the pointer is over the UI and puts the shared edition state back to its
 * starting values. The pointer check takes a screen position from the first touch on a phone or
 * from the mouse elsewhere, and passes it to a raycast through the current event system. The state
 * is a set of public statics that the loading views and the ad front use directly, with no locking
 * or change notice.
 */
#include "game/services/edition/global_date.h"

#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace game {

namespace {

bool OnPhone() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    return platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
}

} // namespace

bool GlobalDate::isMousePositionOverUI() {
    if (OnPhone()) {
        if (engine::Input::touchCount() > 0) {
            const engine::Touch touch = engine::Input::GetTouch(0);
            // A first touch that is already moving or held falls through to the log line and
            // false, so a caller must ask in the frame the touch begins.
            if (touch.phase == engine::TouchPhase::Began) return IsPointerOverSceneObject(touch.position);
        }
    } else if (engine::Input::GetMouseButton(0)) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        return IsPointerOverSceneObject({mouse.x, mouse.y});
    }
    engine::Debug::Log("没点到UI上");
    return false;
}

bool GlobalDate::IsPointerOverSceneObject(engine::Vector2 mousePosition) {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (events == nullptr) {
        engine::Debug::LogError("null EventSystem");
        return false;
    }
    engine::PointerEventData data;
    data.position = mousePosition;
    std::vector<engine::RaycastResult> hits;
    events->RaycastAll(data, hits);
    // One hit is enough; neither the order nor the kind of the elements hit matters.
    return !hits.empty();
}

// These values must match the initialisers in the class, since the statics outlive a scene.
void GlobalDate::ResetState() {
    channel.clear();
    gameState = GameState::NONE;
    isOpenBanner = false;
    isRevival = false;
    revivalNum = 0;
}

} // namespace game
