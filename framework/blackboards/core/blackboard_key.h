#pragma once
// The key asset naming a global blackboard: its identity is the registry
// key, its id text the second registry key and the name of its save file.
// Two assets with the same id are two keys that collide by id.

#include <string>
#include <utility>

#include "engine/core/objects/data_asset.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class IBlackboardKey {
public:
    virtual ~IBlackboardKey() = default;

    virtual std::string BlackboardID() const = 0;
    virtual bool DoNotPersist() const = 0;
};

class BlackboardKey : public engine::DataAsset, public IBlackboardKey {
public:
    std::string BlackboardID() const override { return blackboardId_; }
    bool DoNotPersist() const override { return doNotPersist_; }
    // The same text as BlackboardID, writable.
    const std::string& VariableConfigKeyID() const { return blackboardId_; }
    void SetVariableConfigKeyID(std::string id) { blackboardId_ = std::move(id); }
    void SetDoNotPersist(bool on) { doNotPersist_ = on; }

    static void Describe(engine::TypeBuilder<BlackboardKey>& t) {
        t.Base<engine::DataAsset>()
            .Field<&BlackboardKey::blackboardId_>("_blackboardId", engine::FieldAccess::Private)
            .Field<&BlackboardKey::doNotPersist_>("_doNotPersist", engine::FieldAccess::Private);
    }

private:
    std::string blackboardId_;
    bool doNotPersist_ = false;
};

} // namespace kestrun
