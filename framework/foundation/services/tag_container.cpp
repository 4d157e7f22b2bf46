#include "framework/foundation/services/tag_container.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun {

const engine::OrderedSet<std::string>& TagContainer::Tags() {
    if (!_createdSet) {
        for (const std::string& tag : _tagList) _tagSet.Insert(tag);
        _createdSet = true;
    }
    // A stored true means the definers' tags are already in the list.
    if (_alsoUseTagDefiners && !_retrievedTagDefiners) {
        for (const TagDefiner* definer : sceneObject()->GetComponents<TagDefiner>()) _tagSet.Insert(definer->Tag());
        _retrievedTagDefiners = true;
    }
    return _tagSet;
}

bool TagContainer::Contains(const std::string& tagValue) {
    if (engine::Application::isPlaying()) return Tags().Contains(tagValue);
    return std::find(_tagList.begin(), _tagList.end(), tagValue) != _tagList.end();
}

void TagContainer::Describe(engine::TypeBuilder<TagContainer>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&TagContainer::_alsoUseTagDefiners>("_alsoUseTagDefiners", FieldAccess::Private)
        .RuntimeField<&TagContainer::_tagSet>("_tagSet")
        .Field<&TagContainer::_tagList>("_tagList", FieldAccess::Private)
        .RuntimeField<&TagContainer::_createdSet>("_createdSet")
        .Field<&TagContainer::_retrievedTagDefiners>("_retrievedTagDefiners", FieldAccess::Private);
}

} // namespace kestrun
