#pragma once
// The typed key asset: creates its variable through the variable factory,
// finds it in blackboards, moves it between them, reads and writes it
// through a main, and asks remote configuration for its value.
//
//   auto speed = speedKey->Get(blackboard);              // null on a miss (logged)
//   std::shared_ptr<IVariable<float>> found;
//   if (speedKey->TryGet(blackboard, found)) ...         // no log
//   speedKey->ReplaceIfExists(level, global);            // one variable, two blackboards
//
// Lookups that meet no blackboard (null, an unregistered global one) are
// misses: logged, null, or the default of T for values.

#include <concepts>
#include <memory>
#include <string>

#include "engine/core/types/boxed.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/types/type_registry.h"
#include "framework/foundation/serialization/lazy_cloner.h"
#include "framework/variables/keys/custom_variable_key.h"
#include "framework/variables/core/global_blackboards.h"
#include "framework/variables/core/main_kinds.h"
#include "framework/variables/core/preconfigured_variable_factory.h"
#include "framework/variables/core/variable_blackboard.h"
#include "framework/variables/keys/variable_key_provider.h"

namespace kestrun {

// Everything that does not need T lives in CustomVariableKey<>; what is
// left here is the typed creation, the typed views of the lookups and the
// reads and writes of the value, so that a value type costs little code.
template <class T>
class CustomVariableKey : public CustomVariableKey<>, public IVariableKeyProvider<T> {
public:
    using ValueT = T;
    using Variable = std::shared_ptr<IVariable<T>>;

    CustomVariableKey();

    IVariable<T>* CastVariable(IVariable<>* variable) const override { return dynamic_cast<IVariable<T>*>(variable); }

    // A new variable of the class the factory picks for T, at its defaults.
    virtual std::shared_ptr<CustomVariable<T>> CreatePreconfiguredType() const {
        return PreconfiguredVariableFactory::Create<T>(*ValueType());
    }
    std::shared_ptr<CustomVariable<T>> CreateVariable() const { return CreatePreconfiguredType(); }
    // Created, then value written with the ordinary set.
    std::shared_ptr<CustomVariable<T>> CreateVariable(T value) const override {
        std::shared_ptr<CustomVariable<T>> variable = CreatePreconfiguredType();
        if (CustomVariable<T>* created = variable.get()) created->SetValue(std::move(value));
        return variable;
    }
    // Through the untyped owner, the conversion the blackboards' creation
    // already makes, instead of one more typed view.
    std::shared_ptr<CustomVariable<>> CreateBaseVariable() const override {
        std::shared_ptr<CustomVariable<T>> created = CreatePreconfiguredType();
        CustomVariable<>* base = created.get();
        return AsBaseVariable(std::move(created), base);
    }

    // Asks without creating; the blackboard logs a miss.
    Variable Get(IVariableBlackboard* blackboard) const override {
        return Held(FindIn(blackboard, static_cast<const IVariableKeyProvider<T>*>(this), detail::kVariableValueKind<T>, "Get"));
    }
    // False, without a log, when the blackboard (or a finder) lacks the key.
    bool TryGet(IVariableBlackboard* blackboard, Variable& variable) const {
        const void* holder = nullptr;
        const bool found = TryFindIn(blackboard, static_cast<const IVariableKeyProvider<T>*>(this), detail::kVariableValueKind<T>, holder);
        variable = Held(holder);
        return found;
    }
    Variable GetGlobal(const BlackboardKey* blackboardKey) const {
        return Held(FindGlobalIn(blackboardKey, static_cast<const IVariableKeyProvider<T>*>(this), detail::kVariableValueKind<T>));
    }

    // Units answer through the unit hooks, actors through their blackboard;
    // anything else (and a missing variable) gives the default of T.
    T GetValue(const IMainBehaviour* main) const {
        if (const IUnit* unit = UnitOf(main)) return GetUnitValue(*unit);
        IVariableBlackboard* blackboard = nullptr;
        if (!ActorBlackboardOf(main, blackboard)) return T{};
        const Variable variable = Get(blackboard);
        if (IVariable<T>* found = variable.get()) return found->Value();
        return T{};
    }
    // An actor's variable gets the ordinary set.
    void SetValue(const IMainBehaviour* main, T value) const {
        if (const IUnit* unit = UnitOf(main)) return SetUnitValue(*unit, std::move(value));
        IVariableBlackboard* blackboard = nullptr;
        if (!ActorBlackboardOf(main, blackboard)) return;
        const Variable variable = Get(blackboard);
        if (IVariable<T>* found = variable.get()) found->SetValue(std::move(value));
    }
    virtual void SetUnitValue(const IUnit&, T) const {}
    virtual T GetUnitValue(const IUnit&) const { return T{}; }

    // The same variable object then sits in both blackboards.
    void ReplaceIfExists(IVariableBlackboard* from, IVariableBlackboard* to) const override {
        const void* holder = nullptr;
        if (to != nullptr && TryFindIn(from, static_cast<const IVariableKeyProvider<T>*>(this), detail::kVariableValueKind<T>, holder))
            to->ReplaceOrCreateAdd(*this, Held(holder));
    }
    // Creates nothing: both must hold the variable.
    void MatchValueIfExists(IVariableBlackboard* from, IVariableBlackboard* to) const override {
        const void* source = nullptr;
        const void* target = nullptr;
        if (!TryFindIn(from, static_cast<const IVariableKeyProvider<T>*>(this), detail::kVariableValueKind<T>, source) ||
            !TryFindIn(to, static_cast<const IVariableKeyProvider<T>*>(this), detail::kVariableValueKind<T>, target) || source == nullptr ||
            target == nullptr)
            return;
        // Kept here: a handler of the set may change either blackboard.
        const Variable kept = Held(source);
        const Variable written = Held(target);
        written.get()->SetValue(kept.get()->Value());
    }

    // Always the default of T, never the variable's current value.
    engine::Boxed GetRemoteData(IRemoteDataProvider& provider) const override {
        return engine::Boxed::Of(provider.GetRemoteData<T>(ID(), T{}));
    }
    // Reads and writes the variable with its ordinary read and set.
    std::shared_ptr<ConsoleOptionDefinition> CreateDebugOption(std::shared_ptr<IVariable<>> variable) const override {
        if (variable == nullptr || CastVariable(variable.get()) == nullptr) return nullptr;
        return MakeDebugOption(std::move(variable), &ReadOption, &WriteOption);
    }

    // A template, so that it is made where the key types are described
    // rather than with the class; it describes this very class only.
    template <class Self>
        requires std::same_as<Self, CustomVariableKey>
    static void Describe(engine::TypeBuilder<Self>& t) {
        t.template Base<CustomVariableKey<>>();
        t.info().fullName = "CustomVariableKey<" + engine::TypeOf<T>().fullName + ">";
    }

private:
    // The kept variable at holder, or null.
    static const Variable& Held(const void* holder) {
        return holder == nullptr ? detail::kNoVariable<T> : *static_cast<const Variable*>(holder);
    }
    static engine::Boxed ReadOption(const IVariable<>& variable) {
        return engine::Boxed::Of(dynamic_cast<const IVariable<T>&>(variable).GetValue());
    }
    static void WriteOption(IVariable<>& variable, const engine::Boxed& value) {
        dynamic_cast<IVariable<T>&>(variable).SetValue(value.Unbox<T>());
    }
};

// Out of line, so that a family's extern declaration covers it too.
template <class T>
CustomVariableKey<T>::CustomVariableKey() : CustomVariableKey<>(&engine::TypeOf<T>, &engine::TypeOf<CustomVariable<T>>) {}

} // namespace kestrun
