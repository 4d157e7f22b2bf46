#pragma once
// A component that gives its object one tag; tag containers and the tagged
// searches of detection read it.

#include <string>
#include <utility>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class ITagDefiner {
public:
    virtual ~ITagDefiner() = default;
    virtual const std::string& Tag() const = 0;
};

class TagDefiner : public engine::Component, public ITagDefiner {
public:
    const std::string& Tag() const override { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    static void Describe(engine::TypeBuilder<TagDefiner>& t) {
        t.Base<engine::Component>().Field<&TagDefiner::tag_>("_tag", engine::FieldAccess::Private);
    }

private:
    std::string tag_;
};

} // namespace kestrun
