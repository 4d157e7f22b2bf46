#pragma once
// Overriders that install create fields into their blackboard. Each install
// leaves a key the blackboard already holds alone unless the field
// CanOverrideWhenExists; a new variable gets the field's global, importable,
// delegation and initial-value settings. Collection fields always write.
//
//   CreateFieldListVBO<K>        a list of create fields (_variables), in order
//   GenericSingularVBO<K,T>      one create field (_field); the one-line
//                                subclasses are KESTRUN_SINGULAR_VBOS
//   OwnCreateFieldVBO<F,Name>    one create field stored under its own name
//   SceneObjectToConditionDictionaryVBO<K,C>
//                                a fresh dictionary from authored pairs,
//                                installed as the field's initial value
//
// A key whose value type belongs to a later layer (actors, conditions,
// detectors, operators) gets its overrider there, on these same templates.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/base_variable_blackboard.h"
#include "framework/blackboards/overriders/variable_blackboard_overrider.h"
#include "framework/fields/create_fields/collection_create_fields.h"
#include "framework/fields/create_fields/generic_singular_vbo.h"
#include "framework/fields/create_fields/variable_create_field.h"
#include "framework/foundation/base/generic_type_name.h"
#include "framework/variables/collections/collection_key_classes.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/framework_keys.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

// Registers the overriders below that fix their types.
void RegisterTypedCreateOverriderTypes();

namespace detail {

// A single-value field installs with no override of its initial value; a
// collection field has only the one form.
template <class TField>
void InstallField(const TField& field, IVariableBlackboard& blackboard) {
    if constexpr (requires { field.InstallVariableTo(blackboard); })
        field.InstallVariableTo(blackboard);
    else
        field.InstallVariableTo(blackboard, false, std::remove_cvref_t<decltype(field.InitialValue)>{});
}

} // namespace detail

// --- a list of create fields

template <class TKey, class TValue = typename TKey::ValueT>
class CreateFieldListVBO : public VariableBlackboardOverrider {
public:
    using Field = VariableCreateField<TKey, TValue>;
    using VariableBlackboardOverrider::ApplyOverrides;

    std::vector<Field>& Variables() { return variables_; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        // Each field is copied before it installs, so a list changed by an
        // install never leaves a dangling field.
        for (size_t i = 0; i < variables_.size(); ++i) {
            const Field field = variables_[i];
            detail::InstallField(field, blackboard);
        }
    }

    static void Describe(engine::TypeBuilder<CreateFieldListVBO>& t) {
        t.template Base<VariableBlackboardOverrider>().template Field<&CreateFieldListVBO::variables_>(
            "_variables", engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TKey, TValue>("CreateFieldListVBO");
    }

private:
    std::vector<Field> variables_;
};

#define KESTRUN_CREATE_FIELD_LIST_VBOS(X) \
    X(QuaternionVBOList, QuaternionCVK)   \
    X(AnimationEventWindowVBOList, AnimationEventWindowCVK)

#define KESTRUN_DECLARE_CREATE_FIELD_LIST_VBO(Name, Key)                                            \
    class Name : public CreateFieldListVBO<Key> {                                                   \
    public:                                                                                         \
        static void Describe(::engine::TypeBuilder<Name>& t) { t.Base<CreateFieldListVBO<Key>>(); } \
    };

KESTRUN_CREATE_FIELD_LIST_VBOS(KESTRUN_DECLARE_CREATE_FIELD_LIST_VBO)

// --- one create field

#define KESTRUN_SINGULAR_VBOS(X)                \
    X(SceneObjectGroupVBO, SceneObjectGroupCVK) \
    X(GenericKeyVBO, GenericKeyCVK)             \
    X(IMainBehaviourVBO, IMainBehaviourCVK)

#define KESTRUN_DECLARE_SINGULAR_VBO(Name, Key)                            \
    class Name : public GenericSingularVBO<Key, Key::ValueT> {             \
    public:                                                                \
        static void Describe(::engine::TypeBuilder<Name>& t) {             \
            t.Base<GenericSingularVBO<Key, Key::ValueT>>();                \
        }                                                                  \
    };

KESTRUN_SINGULAR_VBOS(KESTRUN_DECLARE_SINGULAR_VBO)

// The overriders that carry a create field under a name of their own.
// The name is a reference to its array: a pointer to the array's first
// character is mangled in a form the runtime demangler cannot read, and the
// class's type name is made from its demangled name.
template <class TField, const auto& FieldName>
class OwnCreateFieldVBO : public VariableBlackboardOverrider {
public:
    using Field = TField;
    using VariableBlackboardOverrider::ApplyOverrides;

    TField& CreateField() { return field_; }

    void ApplyOverrides(BaseVariableBlackboard& blackboard) override { detail::InstallField(field_, blackboard); }

    static void Describe(engine::TypeBuilder<OwnCreateFieldVBO>& t) {
        t.template Base<VariableBlackboardOverrider>().template Field<&OwnCreateFieldVBO::field_>(
            FieldName, engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TField>("OwnCreateFieldVBO");
    }

private:
    TField field_;
};

inline constexpr char kSceneObjectField[] = "_sceneObject";
inline constexpr char kStringListField[] = "_stringList";
inline constexpr char kContributionField[] = "_contribution";
inline constexpr char kSceneObjectListField[] = "_list";

using FloatContributionHandlerRef = std::shared_ptr<FloatContributionHandler>;
using SceneObjectField = VariableCreateField<SceneObjectCVK, SceneObjectRef>;
using StringListField = VariableCreateField<ListstringCVK, StringList>;
using FloatContributionHandlerField = VariableCreateField<FloatContributionHandlerCVK, FloatContributionHandlerRef>;
using SceneObjectListField = VariableCreateFieldIList<IListSceneObjectCVK, SceneObjectRef>;

#define KESTRUN_OWN_CREATE_FIELD_VBOS(X)                                              \
    X(SceneObjectVBO, SceneObjectField, kSceneObjectField)                            \
    X(ListstringVBO, StringListField, kStringListField)                               \
    X(FloatContributionHandlerVBO, FloatContributionHandlerField, kContributionField) \
    X(SceneObjectListVBO, SceneObjectListField, kSceneObjectListField)

#define KESTRUN_DECLARE_OWN_CREATE_FIELD_VBO(Name, Field, FieldName)   \
    class Name : public OwnCreateFieldVBO<Field, FieldName> {          \
    public:                                                            \
        static void Describe(::engine::TypeBuilder<Name>& t) {         \
            t.Base<OwnCreateFieldVBO<Field, FieldName>>();             \
        }                                                              \
    };

KESTRUN_OWN_CREATE_FIELD_VBOS(KESTRUN_DECLARE_OWN_CREATE_FIELD_VBO)

// --- a dictionary from scene objects to conditions

// TKey holds a std::shared_ptr to a dictionary with ContainsKey(scene
// object) and Add(scene object, condition); TCondition is the condition
// component it maps to.
template <class TKey, class TCondition>
class SceneObjectToConditionDictionaryVBO : public VariableBlackboardOverrider {
public:
    using DictionaryRef = typename TKey::ValueT;
    using Dictionary = typename DictionaryRef::element_type;
    using Field = VariableCreateField<TKey, DictionaryRef>;
    using VariableBlackboardOverrider::ApplyOverrides;

    struct InitialData {
        SceneObjectRef SceneObject;
        engine::Ref<TCondition> Condition;

        static void Describe(engine::TypeBuilder<InitialData>& t) {
            t.ValueType()
                .template Field<&InitialData::SceneObject>("SceneObject")
                .template Field<&InitialData::Condition>("Condition");
            t.info().fullName = GenericFullName<TKey, TCondition>("SceneObjectToConditionInitialData");
        }
    };

    Field& DictionaryField() { return dictionary_; }
    std::vector<InitialData>& Initial() { return initialData_; }

    // A fresh dictionary each time. The dictionary takes a scene object once:
    // an unset one is skipped and a repeated one keeps its first condition,
    // both with a warning, so the other pairs still go in.
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override {
        auto dictionary = std::make_shared<Dictionary>();
        for (const InitialData& data : std::vector<InitialData>(initialData_)) {
            engine::SceneObject* object = data.SceneObject.get();
            if (object == nullptr) {
                engine::Debug::LogWarning("An initial condition without a scene object was skipped in " + name(),
                                          this);
                continue;
            }
            if (dictionary->ContainsKey(data.SceneObject)) {
                engine::Debug::LogWarning(
                    object->ToString() + " is listed more than once in " + name() + "; its first condition is kept",
                    this);
                continue;
            }
            dictionary->Add(data.SceneObject, data.Condition);
        }
        dictionary_.SetInitialValue(std::move(dictionary));
        dictionary_.InstallVariableTo(blackboard, false, DictionaryRef{});
    }

    static void Describe(engine::TypeBuilder<SceneObjectToConditionDictionaryVBO>& t) {
        t.template Base<VariableBlackboardOverrider>()
            .template Field<&SceneObjectToConditionDictionaryVBO::dictionary_>("_dictionary",
                                                                               engine::FieldAccess::Private)
            .template Field<&SceneObjectToConditionDictionaryVBO::initialData_>("_initialData",
                                                                                engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TKey, TCondition>("SceneObjectToConditionDictionaryVBO");
    }

private:
    Field dictionary_;
    std::vector<InitialData> initialData_;
};

} // namespace kestrun
