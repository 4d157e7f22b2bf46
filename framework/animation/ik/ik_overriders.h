#pragma once
// Overriders that install IK components and IK data into a blackboard
// when it initialises:
//
//   IKVBO                      {IKCVK, IK}: set-or-create a variable holding the component
//   GrounderVBO                _grounder: one create field
//   IKDataVBO, IKBehaviourVBO  _data: one create field whose initial IK data is held
//                              by reference (every blackboard shares that object)
//   IKBaseHandlingDataListVBO  _list: create fields of IK data, installed in order

#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/animation/ik/ik_keys.h"
#include "framework/fields/create_fields/collection_create_ser_ref.h"
#include "framework/fields/create_fields/typed_create_overriders.h"

namespace kestrun {

inline constexpr char kGrounderField[] = "_grounder";
inline constexpr char kIKDataField[] = "_data";

using GrounderCreateField = VariableCreateField<GrounderCVK, GrounderRef>;
using IKDataCreateField = VariableCreateFieldSerRef<IKDataBaseCVK, IKDataBaseRef>;

class IKVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    void Set(IKCVK* key, engine::IKSolver* ik) {
        key_ = key;
        ik_ = ik;
    }

    static void Describe(engine::TypeBuilder<IKVBO>& t);

private:
    engine::Ref<IKCVK> key_;
    IKRef ik_;
};

class GrounderVBO : public OwnCreateFieldVBO<GrounderCreateField, kGrounderField> {
public:
    static void Describe(engine::TypeBuilder<GrounderVBO>& t);
};

class IKDataVBO : public OwnCreateFieldVBO<IKDataCreateField, kIKDataField> {
public:
    static void Describe(engine::TypeBuilder<IKDataVBO>& t);
};

class IKBehaviourVBO : public OwnCreateFieldVBO<IKDataCreateField, kIKDataField> {
public:
    static void Describe(engine::TypeBuilder<IKBehaviourVBO>& t);
};

class IKBaseHandlingDataListVBO : public VariableBlackboardOverrider {
public:
    using VariableBlackboardOverrider::ApplyOverrides;
    void ApplyOverrides(BaseVariableBlackboard& blackboard) override;
    std::vector<IKDataCreateField>& List() { return list_; }

    static void Describe(engine::TypeBuilder<IKBaseHandlingDataListVBO>& t);

private:
    std::vector<IKDataCreateField> list_;
};

} // namespace kestrun
