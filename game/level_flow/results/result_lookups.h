#pragma once
// How the result tasks read the global variables their fields name:
//
//   const int level = ReadLevelNumber(board, levelCountKey, "CalculateStars");
//   auto used = ReadGlobal(panelBoard, usedSetKey, "SetStars", "UsedPanelSetCVK");
//   if (used) used->SetValue(chosen);
//
// Every board, key and variable is authored content: a miss is logged with
// the task and the field and answers null (the level number: 1), so the
// result screen goes on with neutral values instead of failing.

#include <memory>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/key_families/engine_keys.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/level_flow/results/result_keys.h"
#include "game/meta/inventory/data/inventory_keys.h"

namespace game {

// The level number from a global blackboard; 1 (logged) when it cannot be read.
int ReadLevelNumber(const kestrun::BlackboardKey* board, kestrun::intCVK* key, const char* task);

using PanelSetVariable = std::shared_ptr<kestrun::IVariable<engine::Ref<SuccessUIElementSet>>>;
using SceneObjectVariable = std::shared_ptr<kestrun::IVariable<engine::Ref<engine::SceneObject>>>;
using IntVariable = std::shared_ptr<kestrun::IVariable<int>>;

PanelSetVariable ReadGlobal(const kestrun::BlackboardKey* board, const SuccessUIElementSetCVK* key, const char* task,
                            const char* field);
SceneObjectVariable ReadGlobal(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key,
                               const char* task, const char* field);
IntVariable ReadGlobal(const kestrun::BlackboardKey* board, const kestrun::intCVK* key, const char* task,
                       const char* field);
using InventoryVariable = std::shared_ptr<kestrun::IVariable<InventoryDataRef>>;
InventoryVariable ReadGlobal(const kestrun::BlackboardKey* board, const InventoryDataCVK* key, const char* task,
                             const char* field);

// The set a variable holds; null for no variable or an empty one.
SuccessUIElementSet* SetOf(const PanelSetVariable& variable);

} // namespace game
