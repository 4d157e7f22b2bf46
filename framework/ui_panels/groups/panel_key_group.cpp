/*
 * Gathers the keys of tagged panel actors under a parent into a list and answers membership from a
 * set built out of that list. Filling and reading are separate steps: a fill has to come before
 * the first read of the set for its keys to count.
 */
#include "framework/ui_panels/groups/panel_key_group.h"

#include "engine/core/scene/scene_object.h"
#include "framework/foundation/services/tagged_children.h"
#include "framework/ui_panels/panels/panel_actor.h"

namespace kestrun {

const engine::OrderedSet<UIPanelKey*>& PanelKeyGroup::PanelKeySet() {
    // The flag, not the set's size, marks the set as built, so an empty list is not walked again
    // either.
    if (hasSet_) return panelKeySet_;
    for (const engine::Ref<UIPanelKey>& key : panelKeys_) panelKeySet_.Insert(key.get());
    hasSet_ = true;
    return panelKeySet_;
}

void PanelKeyGroup::SetGroupFill(engine::Transform* parent, std::string tag, bool clearFirst) {
    groupParent_ = parent;
    groupTag_ = std::move(tag);
    clearFirst_ = clearFirst;
}

// Inactive panels count too; a key may be appended twice when not cleared.
void PanelKeyGroup::FillGroup() {
    // Clearing comes before the parent check: with clearFirst_ set and no parent, the list ends up
    // empty.
    if (clearFirst_) panelKeys_.clear();
    engine::Transform* parent = groupParent_.get();
    if (parent == nullptr) return;
    for (PanelActor* actor : parent->sceneObject()->GetComponentsInChildren<PanelActor>(true))
        if (TaggedChildren::CarriesTag(*actor->sceneObject(), groupTag_)) panelKeys_.push_back(actor->PanelKey());
}

void PanelKeyGroup::Describe(engine::TypeBuilder<PanelKeyGroup>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&PanelKeyGroup::panelKeys_>("_panelKeys", FieldAccess::Private)
        .Field<&PanelKeyGroup::groupParent_>("_groupParent", FieldAccess::Private)
        .Field<&PanelKeyGroup::groupTag_>("_groupTag", FieldAccess::Private)
        .Field<&PanelKeyGroup::clearFirst_>("_clearFirst", FieldAccess::Private);
}

} // namespace kestrun
