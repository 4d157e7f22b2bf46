/*
 * Gives the key tests a blackboard that holds variables by the address of their key, and a
 * registry through which keys reach such blackboards globally. A test fills the blackboard with
 * Put or AddFinder, and keys then look variables up through the interface. Lookups differ in
 * reach: HasKey with finders and FindTyped go on to the finders after the map, while GetBoxed
 * stops at the map. FindTyped wraps what it finds in a holder that the blackboard owns until it is
 * destroyed. The registry keeps its map in a static, so its lifetime brackets the installed
 * lookup.
 */
#pragma once
// A small blackboard for the key tests: variables by key identity, finders
// asked in order, the miss logged, and a registry of global blackboards
// installed through the keys' seam. The blackboards library has the real
// ones.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "framework/variables/core/global_blackboards.h"
#include "framework/variables/core/variable_blackboard.h"

namespace kestrun {

// Stands in for the blackboards library's key asset of a global blackboard.
class BlackboardKey {};

namespace test_support {

class TestBlackboard : public IVariableBlackboard {
public:
    using Finder = std::function<std::shared_ptr<IVariable<>>(const IVariableKeyProvider<>&)>;

    TestBlackboard() = default;
    // A copy would own the same holder addresses, and both destructors would then destroy them.
    TestBlackboard(const TestBlackboard&) = delete;
    TestBlackboard& operator=(const TestBlackboard&) = delete;
    ~TestBlackboard() override {
        // This runs before the members are destroyed, so the variables in the map are still alive
        // while their holders go.
        for (const Holder& holder : _holders) holder.destroy(holder.address);
    }

    // The map stores the key's address, so the key must outlive its entry, and two keys with equal
    // IDs stay two entries.
    void Put(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) {
        variables_[&key] = std::move(variable);
    }
    void AddFinder(Finder finder) { _finders.push_back(std::move(finder)); }
    size_t size() const { return variables_.size(); }

    bool HasKey(const IVariableKeyProvider<>& key, bool withFinders) override {
        if (variables_.Contains(&key)) return true;
        if (!withFinders) return false;
        for (const Finder& finder : _finders)
            if (finder(key)) return true;
        return false;
    }
    std::shared_ptr<IVariable<>> GetBoxed(const IVariableKeyProvider<>& key) override {
        // Finders are not asked here, so a variable known just to a finder counts as a miss and is
        // logged.
        if (auto* found = variables_.Find(&key)) return *found;
        engine::Debug::LogError(key.VariableID());
        return nullptr;
    }
    void ReplaceOrCreateAdd(const IVariableKeyProvider<>& key, std::shared_ptr<IVariable<>> variable) override {
        variables_[&key] = std::move(variable);
    }
    const void* FindTyped(const TypedKey& key, bool) override {
        std::shared_ptr<IVariable<>> variable = Find(key.key);
        if (!variable) {
            engine::Debug::LogError("Key = " + key.key.VariableID() + " not contained");
            return nullptr;
        }
        // A variable of another kind casts to null, and the caller gets null without a log line,
        // unlike the miss above.
        void* typed = key.kind.castVariable(variable.get());
        if (typed == nullptr) return nullptr;
        // The returned address is the holder's own and not a place in the vector, so it stays
        // valid when later lookups make the vector grow. It ends with the blackboard.
        _holders.push_back({key.kind.makeHolder(variable, typed), key.kind.destroyHolder});
        return _holders.back().address;
    }

    // The rest of the interface plays no part in the key tests.
    BBType BlackboardType() const override { return BBType::Kestrun; }
    void CreateAdd(const IVariableKeyProvider<>&) override {}
    void CreateAdd(const std::string&, const engine::TypeInfo&, const engine::Boxed&) override {}
    void SetValueOrCreateNewAndSet(const std::string&, const engine::TypeInfo&, const engine::Boxed&) override {}
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>&, const std::shared_ptr<IVariable<>>&) override {}
    void SetValueOrCreateNewAndSet(const IVariableKeyProvider<>&, const engine::Boxed&) override {}
    std::shared_ptr<IVariable<>> GetBoxed(const std::string&) override { return nullptr; }
    StringKeyMap StringKeyDictionary() override { return {}; }
    std::vector<std::shared_ptr<IVariable<>>> Variables() override { return {}; }
    std::vector<VariablePseudo> VariablePseudos() override { return {}; }
    std::string Name() const override { return "test blackboard"; }
    void SaveBlackboardToFile() override {}
    void LoadBlackboardFromFile() override {}
    void OverrideBlackboard(IVariableBlackboard&) override {}
    void Remove(const IVariableKeyProvider<>& key) override { variables_.Erase(&key); }
    const void* FindTyped(const std::string&, const VariableValueKind&) override { return nullptr; }

private:
    struct Holder {
        void* address;
        void (*destroy)(void*);
    };

    std::shared_ptr<IVariable<>> Find(const IVariableKeyProvider<>& key) {
        if (auto* found = variables_.Find(&key)) return *found;
        // The first finder that returns a variable wins, so the order of AddFinder calls matters.
        // The result is not put into the map.
        for (const Finder& finder : _finders)
            if (auto variable = finder(key)) return variable;
        return nullptr;
    }

    engine::OrderedMap<const IVariableKeyProvider<>*, std::shared_ptr<IVariable<>>> variables_;
    std::vector<Finder> _finders;
    std::vector<Holder> _holders;
};

// Global blackboards by key, reached by keys through GlobalBlackboards.
struct TestGlobalRegistry {
    TestGlobalRegistry() {
        // The map is shared by all registries in the process, so each starts by emptying it. Two
        // alive at once would share entries, and the first to go would clear both.
        entries().Clear();
        GlobalBlackboards::InstallLookup(
            [](const BlackboardKey* key) -> IVariableBlackboard* {
                auto* found = entries().Find(key);
                return found != nullptr ? *found : nullptr;
            },
            [](const BlackboardKey*) { return std::string("TestBlackboardKey"); });
    }
    ~TestGlobalRegistry() {
        entries().Clear();
        // Uninstalling the lookup keeps later tests from reaching blackboards that died with this
        // one.
        GlobalBlackboards::InstallLookup(nullptr, nullptr);
    }
    // Plain addresses are kept, so key and blackboard must both live as long as lookups can
    // happen.
    void Register(const BlackboardKey& key, IVariableBlackboard& blackboard) { entries()[&key] = &blackboard; }

    static engine::OrderedMap<const BlackboardKey*, IVariableBlackboard*>& entries() {
        static engine::OrderedMap<const BlackboardKey*, IVariableBlackboard*> map;
        return map;
    }
};

} // namespace test_support
} // namespace kestrun
