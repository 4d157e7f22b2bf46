#pragma once
// The component on a sub-behaviour's object that tells the layer runners
// what the object is (a pluggable state entered with the owner's main, or
// a sub-main of its own) and how a runner lets go of it.
//
//   PluggableOptions  _pluggableType Main, _stopIfRemovedFromList true,
//                     _removeFromListOnFinishOrStop true
//
// The shared data of a template is made ready on first request.

#include <cstdint>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class BaseScriptableVariableBlackboard;

enum class PluggableType : int32_t { State = 0, Main = 1 };

class PluggableOptions : public engine::Component {
public:
    bool StopIfRemovedFromList() const { return stopIfRemovedFromList_; }
    bool HandlePoolReturnOnStop() const { return handlePoolReturnOnStop_; }
    bool RemoveFromListOnFinishOrStop() const { return removeFromListOnFinishOrStop_; }
    PluggableType Type() const { return pluggableType_; }
    // Tested once and remembered.
    bool HasTemplateSharedData();
    // Initialised first when its variables or presets are not there yet.
    BaseScriptableVariableBlackboard* TemplateSharedData();

    void Configure(PluggableType type, bool stopIfRemoved, bool handlePoolReturn, bool removeFromListOnFinish) {
        pluggableType_ = type;
        stopIfRemovedFromList_ = stopIfRemoved;
        handlePoolReturnOnStop_ = handlePoolReturn;
        removeFromListOnFinishOrStop_ = removeFromListOnFinish;
    }
    void SetTemplateSharedData(BaseScriptableVariableBlackboard* data);

    static void Describe(engine::TypeBuilder<PluggableOptions>& t);

private:
    engine::Ref<BaseScriptableVariableBlackboard> templateSharedData_;
    bool checkedTemplateSharedData_ = false;
    bool hasTemplateSharedData_ = false;
    bool stopIfRemovedFromList_ = false;
    bool handlePoolReturnOnStop_ = false;
    bool removeFromListOnFinishOrStop_ = false;
    PluggableType pluggableType_ = PluggableType::State;
};

} // namespace kestrun
