/*
 * Walks transform hierarchies recursively, either collecting tagged descendants or stopping at the
 * first matching name. The two name searches share one walk and differ only in the test they pass
 * to it.
 */
#include "framework/foundation/extensions/k_transform_extension.h"

namespace kestrun {

using engine::Transform;

namespace {

// Tests a transform before its children and finishes one child's whole subtree before the next
// sibling, so a deep match under the first child wins over the second child itself.
template <class Matches>
Transform* FindInChildren(Transform& trans, Matches matches) {
    if (matches(trans.sceneObject()->name())) return &trans;
    for (Transform* child : trans.children())
        if (Transform* found = FindInChildren(*child, matches)) return found;
    return nullptr;
}

} // namespace

void KTransformExtension::DoForeachChild(const Transform& transform, const std::function<void(Transform*)>& action) {
    for (int i = 0; i < transform.childCount(); ++i) action(transform.GetChild(i));
}

std::vector<Transform*> KTransformExtension::GetAllChildrenWithTag(const Transform& transform,
                                                                   std::string_view requiredTag) {
    std::vector<Transform*> found;
    InsertChildrenRecursive(transform, found, requiredTag);
    return found;
}

void KTransformExtension::InsertChildrenRecursive(const Transform& transform, std::vector<Transform*>& childrenList,
                                                  std::string_view requiredTag) {
    for (Transform* child : transform.children()) {
        InsertChildrenRecursive(*child, childrenList, requiredTag);
        // The descent above does not depend on this test, so matches below an untagged child are
        // still found. With an empty tag, children A (holding A1) and B give A1, A, B.
        if (requiredTag.empty() || child->sceneObject()->CompareTag(requiredTag)) childrenList.push_back(child);
    }
}

Transform* KTransformExtension::FindNamedTransformInChildren(Transform& trans, std::string_view name) {
    return FindInChildren(trans, [name](const std::string& candidate) { return candidate == name; });
}

Transform* KTransformExtension::FindTransformContainsStringInChildren(Transform& trans,
                                                                      std::string_view containedString) {
    return FindInChildren(trans, [containedString](const std::string& candidate) {
        // An empty text is found in every name, so the search then returns trans itself.
        return candidate.find(containedString) != std::string::npos;
    });
}

} // namespace kestrun
