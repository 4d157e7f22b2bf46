#pragma once
// A second registry of blackboards by the id text of their keys, kept by a
// model rather than by the scene; the persistent one also writes and reads
// its blackboards to one shared file, "ModelPersistentBlackboard.save",
// under the entry keys BlackboardID + "_" + variable id, in the store's own
// typed form. Nothing in the framework creates them.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/containers/ordered_map.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/blackboard_reference.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

class IModelGlobalRuntimeBlackboardContainer {
public:
    virtual ~IModelGlobalRuntimeBlackboardContainer() = default;

    virtual bool Register(const IBlackboardKey& key, IVariableBlackboard* blackboard) = 0;
    virtual bool Unregister(const IBlackboardKey& key) = 0;
    virtual IVariableBlackboard* GetBlackboard(const IBlackboardKey& key) = 0;
    virtual std::shared_ptr<IVariable<>> GetVariableBoxed(const IBlackboardKey& blackboardKey,
                                                          const IVariableKeyProvider<>& variableKey) = 0;
    // Null when no blackboard is registered under the key's id.
    template <class T>
    std::shared_ptr<IVariable<T>> GetVariable(const IBlackboardKey& blackboardKey, const IVariableKeyProvider<T>& key) {
        IVariableBlackboard* blackboard = Registered(blackboardKey);
        return blackboard == nullptr ? nullptr : blackboard->Get(key, false);
    }

protected:
    // The blackboard under the key's id, without a message.
    virtual IVariableBlackboard* Registered(const IBlackboardKey& key) = 0;
};

class IModelGlobalPersistentBlackboardContainer : public virtual IModelGlobalRuntimeBlackboardContainer {
public:
    virtual void ReadFromFile() = 0;
    virtual void WriteToFile() = 0;
    virtual void WriteSpecificToFile(const IBlackboardKey& key) = 0;
    virtual void ReadSpecificFromFile(const IBlackboardKey& key) = 0;
};

class ModelGlobalRuntimeBlackboardContainer : public virtual IModelGlobalRuntimeBlackboardContainer {
public:
    bool Register(const IBlackboardKey& key, IVariableBlackboard* blackboard) override;
    bool Unregister(const IBlackboardKey& key) override;
    IVariableBlackboard* GetBlackboard(const IBlackboardKey& key) override;
    std::shared_ptr<IVariable<>> GetVariableBoxed(const IBlackboardKey& blackboardKey,
                                                  const IVariableKeyProvider<>& variableKey) override;

protected:
    IVariableBlackboard* Registered(const IBlackboardKey& key) override;

    engine::OrderedMap<std::string, BlackboardReference> blackboards_;
    engine::OrderedMap<std::string, const IBlackboardKey*> blackboardKeys_;
};

class ModelGlobalPersistentBlackboardContainer : public ModelGlobalRuntimeBlackboardContainer,
                                                 public IModelGlobalPersistentBlackboardContainer {
public:
    static constexpr std::string_view kFileName = "ModelPersistentBlackboard.save";

    void ReadFromFile() override;
    void WriteToFile() override;
    void WriteSpecificToFile(const IBlackboardKey& key) override;
    void ReadSpecificFromFile(const IBlackboardKey& key) override;

private:
    static void Write(IVariableBlackboard& blackboard, const IBlackboardKey& key);
    static void Read(IVariableBlackboard& blackboard, const IBlackboardKey& key);
};

} // namespace kestrun
