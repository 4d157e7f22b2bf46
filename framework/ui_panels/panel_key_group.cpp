/*
 * Holds a list of panel keys and hands it out as a set for membership tests. The list comes from
 * content or from FillGroup, which collects the keys of tagged panels under a parent; PanelKeySet
 * turns it into a set on first use and keeps that result.
 */
#include "framework/ui_panels/panel_key_group.h"

#include "engine/core/scene_object.h"
#include "framework/foundation/services/tagged_children.h"
#include "framework/ui_panels/panel_actor.h"

namespace kestrun {

const engine::OrderedSet<UIPanelKey*>& PanelKeyGroup::PanelKeySet() {
    // A flag marks the set as built, so an empty list is also converted just once. Keys that
    // FillGroup adds after the first call do not reach the set, so fill the list before anyone
    // asks for it.
    if (_hasSet) return _panelKeySet;
    for (const engine::Ref<UIPanelKey>& key : _panelKeys) _panelKeySet.Insert(key.get());
    _hasSet = true;
    return _panelKeySet;
}

void PanelKeyGroup::SetGroupFill(engine::Transform* parent, std::string tag, bool clearFirst) {
    _groupParent = parent;
    _groupTag = std::move(tag);
    _clearFirst = clearFirst;
}

// Inactive panels count too; a key may be appended twice when not cleared.
void PanelKeyGroup::FillGroup() {
    // Clearing comes before the parent check, so with clearFirst set and no parent the list ends
    // up empty rather than unchanged.
    if (_clearFirst) _panelKeys.clear();
    engine::Transform* parent = _groupParent.get();
    if (parent == nullptr) return;
    for (PanelActor* actor : parent->sceneObject()->GetComponentsInChildren<PanelActor>(true))
        if (TaggedChildren::CarriesTag(*actor->sceneObject(), _groupTag)) _panelKeys.push_back(actor->PanelKey());
}

void PanelKeyGroup::Describe(engine::TypeBuilder<PanelKeyGroup>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&PanelKeyGroup::_panelKeys>("_panelKeys", FieldAccess::Private)
        .Field<&PanelKeyGroup::_groupParent>("_groupParent", FieldAccess::Private)
        .Field<&PanelKeyGroup::_groupTag>("_groupTag", FieldAccess::Private)
        .Field<&PanelKeyGroup::_clearFirst>("_clearFirst", FieldAccess::Private);
}

} // namespace kestrun
