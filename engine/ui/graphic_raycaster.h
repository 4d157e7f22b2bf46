#pragma once
// Lets the pointer hit the graphics of its canvas. A canvas without an
// enabled raycaster takes no pointer input (its graphics are still drawn).
//
// A graphic is hit when it is active and enabled, a raycast target, its
// rectangle holds the point, every canvas from it up to this one is
// enabled, and no canvas group on the way has blocksRaycasts off (up to a
// group that ignores its parents).

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class GraphicRaycaster final : public Component {
public:
    // Appends this canvas's hits in draw order (back to front); the event
    // system sorts every raycaster's hits together.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    // The enabled raycasters in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& active();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<GraphicRaycaster>& t) { t.Base<Component>(); }
    static void ResetState();
};

} // namespace engine
