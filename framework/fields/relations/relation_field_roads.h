#pragma once
// The resolution roads RelationVariableField and RelationVariableFieldRef
// share, over the field's own members (both forms declare them under the
// same names). To look the key up in a target is Key->Get(target): the
// blackboard reports a miss, and a null target (a missing link on the way)
// is a logged miss too. With ignorable, a target that lacks the key keeps
// the cached variable, silently.

#include <memory>

#include "engine/core/loop/application.h"
#include "engine/math/color.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/fields/relations/relation_links.h"
#include "framework/fields/relations/relation_stack_definition.h"
#include "framework/fields/var_field/var_field_messages.h"

namespace kestrun {

template <class Field>
struct RelationFieldRoads final {
    RelationFieldRoads() = delete;

    using Variable = decltype(Field::Variable);

    static Variable Get(Field& f, IVariableBlackboard* local, IRelationObject* overriding, bool useOverriding,
                        bool ignorable) {
        if (!f.Key) return nullptr;
        if (f.IsGlobal) return Store(f, GlobalTarget(f), ignorable);
        if (f.fromRelation_) {
            IRelationObject* start = overriding;
            if (f.ByActorCVK) {
                start = RelationObjectOf(ActorHeldIn(f.ActorCVK.get(), local));
            } else if (!useOverriding) {
                return GetFromRelation(f, ignorable);
            }
            return Store(f, RelatedActorBlackboard(f.relationStackDefiner_.get(), start), ignorable);
        }
        // The own blackboard: ignorable changes nothing here.
        f.Variable = f.Key->Get(local);
        return f.Variable;
    }

    static Variable GetFromRelation(Field& f, bool ignorable) {
        if (!f.Key) return nullptr;
        RelationStackDefinition* definer = f.relationStackDefiner_.get();
        return Store(f, definer == nullptr ? nullptr : definer->GetBlackboard(), ignorable);
    }

    static Variable GetGlobal(Field& f, const engine::Object* requestingObject) {
        if (!f.IsGlobal) {
            LogFieldNotGlobal(f.Key.get(), requestingObject);
            return nullptr;
        }
        if (!f.Key) return nullptr;
        f.Variable = f.Key->GetGlobal(f.BlackboardKey.get());
        return f.Variable;
    }

    // Outside play mode the zero value; the default while nothing is cached.
    static auto Value(const Field& f) -> decltype(f.defaultValue_) {
        if (!engine::Application::isPlaying()) return {};
        return f.Variable ? f.Variable->Value() : f.defaultValue_;
    }
    // Dropped outside play mode and while nothing is cached.
    template <class T>
    static void SetValue(const Field& f, T value) {
        if (!engine::Application::isPlaying() || !f.Variable) return;
        f.Variable->SetValue(std::move(value));
    }

    static engine::Color GetValidateColor(const Field& f) {
        if (f.Key) return engine::Color::Green();
        return f.UseDefault ? engine::Color::White() : engine::Color::Red();
    }

private:
    static Variable Store(Field& f, IVariableBlackboard* target, bool ignorable) {
        if (ignorable && (target == nullptr || !target->HasKey(*f.Key, true))) return f.Variable;
        f.Variable = f.Key->Get(target);
        return f.Variable;
    }

    // The plain road's blackboard is the registered one, not tested first;
    // the actor roads start from the actor held in the global variable.
    static IVariableBlackboard* GlobalTarget(const Field& f) {
        if (!f.ByActorCVK) return GlobalBlackboardKeeper::Get(f.BlackboardKey.get());
        const ActorValue actor = ActorHeldGlobally(f.ActorCVK.get(), f.BlackboardKey.get());
        if (f.fromRelation_) return RelatedActorBlackboard(f.relationStackDefiner_.get(), RelationObjectOf(actor));
        return BlackboardOfActor(actor);
    }
};

// The members both relation field forms answer alike, over the field's own
// members (Derived befriends it).
template <class Derived, class TValue>
class RelationFieldSurface {
public:
    using VariablePtr = std::shared_ptr<IVariable<TValue>>;

    VariablePtr GetGlobal(const engine::Object* requestingObject = nullptr) {
        return Roads::GetGlobal(Self(), requestingObject);
    }

    TValue Value() const { return Roads::Value(Self()); }
    void SetValue(TValue value) { Roads::SetValue(Self(), std::move(value)); }

    bool IsKeyFieldNull() const { return !Self().Key; }
    bool FromRelation() const { return Self().fromRelation_; }
    bool FromRelationOrUseDefault() const { return Self().fromRelation_ || Self().UseDefault; }
    bool ShouldGlobal() const { return Self().IsGlobal && !Self().UseDefault; }
    engine::Color GetValidateColor() const { return Roads::GetValidateColor(Self()); }

    void SetFromRelation(bool on) { Self().fromRelation_ = on; }
    const TValue& DefaultValue() const { return Self().defaultValue_; }
    void SetDefaultValue(TValue value) { Self().defaultValue_ = std::move(value); }
    RelationStackDefinition* RelationStackDefiner() const { return Self().relationStackDefiner_.get(); }
    void SetRelationStackDefiner(RelationStackDefinition* definer) { Self().relationStackDefiner_ = definer; }

protected:
    using Roads = RelationFieldRoads<Derived>;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }
};

} // namespace kestrun
