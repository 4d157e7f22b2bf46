#pragma once
// The set of text tags of one object, authored as a list and optionally
// joined by the object's tag definers. The set is built once, on first
// use: later changes to the list or later definers are not seen.

#include <string>
#include <vector>

#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/base/i_castable_interface.h"
#include "framework/foundation/base/i_component_interface.h"
#include "framework/foundation/base/interface_component.h"

namespace kestrun {

class ITagContainer : public IComponentInterface, public ICastableInterface {
public:
    virtual const engine::OrderedSet<std::string>& Tags() = 0;
};

class TagContainer : public InterfaceComponent<ITagContainer> {
public:
    // The same set object on every call.
    const engine::OrderedSet<std::string>& Tags() override;
    // While playing, membership in Tags; in the editor the authored list only.
    bool Contains(const std::string& tagValue);

    std::vector<std::string>& tagList() { return tagList_; }
    bool alsoUseTagDefiners() const { return alsoUseTagDefiners_; }
    void SetAlsoUseTagDefiners(bool use) { alsoUseTagDefiners_ = use; }

    static void Describe(engine::TypeBuilder<TagContainer>& t);

private:
    bool alsoUseTagDefiners_ = false;
    engine::OrderedSet<std::string> tagSet_;
    std::vector<std::string> tagList_;
    bool createdSet_ = false;
    bool retrievedTagDefiners_ = false;
};

} // namespace kestrun
