#pragma once
// A panel group told by a list of keys instead of a group of mains. The
// set is built from the list on first use and kept: later list changes do
// not reach it.
//
//   keys->FillGroup();                // the keys of the tagged panel actors under the parent
//   keys->ContainsKey(event.PanelKey);

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/ui_panel_key.h"

namespace kestrun {

class PanelKeyGroup : public engine::Component {
public:
    const engine::OrderedSet<UIPanelKey*>& PanelKeySet();
    bool ContainsKey(UIPanelKey* key) { return PanelKeySet().Contains(key); }
    void FillGroup();

    std::vector<engine::Ref<UIPanelKey>>& panelKeys() { return panelKeys_; }
    void SetGroupFill(engine::Transform* parent, std::string tag, bool clearFirst);

    static void Describe(engine::TypeBuilder<PanelKeyGroup>& t);

private:
    std::vector<engine::Ref<UIPanelKey>> panelKeys_;
    engine::Ref<engine::Transform> groupParent_;
    std::string groupTag_;
    bool clearFirst_ = false;
    bool hasSet_ = false;
    engine::OrderedSet<UIPanelKey*> panelKeySet_;
};

} // namespace kestrun
