#pragma once
// Variable keys of the IK bindings, one line each; registered in
// animation_types.cpp. IKCVK holds any solver (its position weight is what
// the states drive); the aim and grounder keys fix their variables' kinds.

#include <memory>

#include "engine/animation/ik_solvers.h"
#include "framework/animation/ik/ik_data.h"
#include "framework/variables/keys/key_class_macros.h"

namespace kestrun {

using IKRef = engine::Ref<engine::IKSolver>;
using AimIKRef = engine::Ref<engine::AimIK>;
using GrounderRef = engine::Ref<engine::Grounder>;
using IKDataBaseRef = std::shared_ptr<IKDataBase>;

#define KESTRUN_IK_KEYS(X)                 \
    X(IKCVK, FIELD, IKRef)                 \
    X(AimIKCVK, FIELD, AimIKRef)           \
    X(GrounderCVK, FIELD, GrounderRef)     \
    X(IKDataBaseCVK, PLAIN, IKDataBaseRef)

KESTRUN_IK_KEYS(KESTRUN_DECLARE_KEY)

} // namespace kestrun
