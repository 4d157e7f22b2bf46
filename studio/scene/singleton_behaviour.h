#pragma once
// The library's scene singleton: the first component of T to initialise
// (at creation) is the instance; a later one destroys its scene object with
// a warning. No lazy creation, no set-up assets.
//
//   class AudioManager : public SingletonBehaviour<AudioManager> {
//       void Initialize() override { SingletonBehaviour::Initialize(); /* own set-up */ }
//   };
//
// The base returns normally for a duplicate, so a subclass's set-up after
// the base call still runs on the doomed object.

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_registry.h"

namespace velmor {

enum class SingletonType : int { One = 0, Infinite = 1 };

class SingletonBehaviourBase : public engine::Component {
public:
    SingletonType myType = SingletonType::One;

    static void Describe(engine::TypeBuilder<SingletonBehaviourBase>& t);

protected:
    // The steps that do not depend on T.
    void LogAwake(const std::string& typeName) const;
    void RejectDuplicate();
    void KeepIfInfinite();
};

template <class T>
class SingletonBehaviour : public SingletonBehaviourBase {
public:
    // Reads null once the registered instance is destroyed.
    static T* Instance() { return instance_.get(); }
    static void SetInstance(T* instance) { instance_ = instance; }

    virtual void Initialize() {
        HookReset();
        LogAwake(engine::TypeOf<T>().name);
        if (!instance_) {
            instance_ = static_cast<T*>(this);
        } else if (instance_.get() != this) {
            RejectDuplicate();
        }
        KeepIfInfinite();
    }

    static void Describe(engine::TypeBuilder<SingletonBehaviour>& t) { t.template Base<SingletonBehaviourBase>(); }

protected:
    void Awake() override { Initialize(); }

private:
    static void HookReset() {
        if (hooked_) return;
        hooked_ = true;
        engine::AddResetHook([] { instance_ = nullptr; });
    }

    static inline engine::Ref<T> instance_;
    static inline bool hooked_ = false;
};

} // namespace velmor
