/*
 * Builds a tag set lazily from the authored list and, when asked, the object's tag definers, then
 * answers membership from that set while playing or from the raw list otherwise. Separate flags
 * guard the two merge steps, so switching the definer option on after the first call still merges
 * their tags on the next one.
 */
#include "framework/foundation/services/tag_container.h"

#include <algorithm>

#include "engine/core/loop/application.h"
#include "engine/core/scene/scene_object.h"
#include "framework/foundation/services/tag_definer.h"

namespace kestrun {

const engine::OrderedSet<std::string>& TagContainer::Tags() {
    if (!createdSet_) {
        for (const std::string& tag : tagList_) tagSet_.Insert(tag);
        createdSet_ = true;
    }
    // A stored true means the definers' tags are already in the list.
    if (alsoUseTagDefiners_ && !retrievedTagDefiners_) {
        for (const TagDefiner* definer : sceneObject()->GetComponents<TagDefiner>()) tagSet_.Insert(definer->Tag());
        retrievedTagDefiners_ = true;
    }
    return tagSet_;
}

bool TagContainer::Contains(const std::string& tagValue) {
    if (engine::Application::isPlaying()) return Tags().Contains(tagValue);
    // Searching the list leaves the set unbuilt, so list edits made outside play show at once.
    return std::find(tagList_.begin(), tagList_.end(), tagValue) != tagList_.end();
}

void TagContainer::Describe(engine::TypeBuilder<TagContainer>& t) {
    using engine::FieldAccess;
    t.Base<engine::Component>()
        .Field<&TagContainer::alsoUseTagDefiners_>("_alsoUseTagDefiners", FieldAccess::Private)
        .RuntimeField<&TagContainer::tagSet_>("_tagSet")
        .Field<&TagContainer::tagList_>("_tagList", FieldAccess::Private)
        .RuntimeField<&TagContainer::createdSet_>("_createdSet")
        .Field<&TagContainer::retrievedTagDefiners_>("_retrievedTagDefiners", FieldAccess::Private);
}

} // namespace kestrun
