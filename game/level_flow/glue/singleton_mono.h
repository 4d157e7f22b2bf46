#pragma once
// The game's lazy scene singleton: one component of T, found or made on
// first use.
//
//   class EditionAds : public SingletonMono<EditionAds> {
//       void AwakeValidly() override { DontDestroyOnLoad(); }
//   };
//   EditionAds::Instance()->OpenBanner();   // finds one, or makes "EditionAds"
//
// Instance() looks for an active T in the loaded scenes and, when there is
// none, makes a scene object named after T with a T on it. A second T
// removes only its own component (its object stays) and never runs
// AwakeValidly. The logic is in SingletonMonoBase, so each T adds only its
// slot and two small functions. The engine reset empties every slot.

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_registry.h"

namespace game {

class SingletonMonoBase : public engine::Component {
public:
    // Keeps this component's scene object across scene loads.
    void DontDestroyOnLoad();

    static void Describe(engine::TypeBuilder<SingletonMonoBase>& t) { t.Base<engine::Component>(); }

protected:
    using Find = engine::Component* (*)();
    using Add = engine::Component* (*)(engine::SceneObject* object);

    // Runs once, for the component that became the instance.
    virtual void AwakeValidly() {}

    static engine::Component* Resolve(engine::Ref<engine::Component>& slot, const engine::TypeInfo& type, Find find,
                                      Add add);
    // At creation: claims an empty slot and runs AwakeValidly, or removes
    // this component when another holds it.
    void Claim(engine::Ref<engine::Component>& slot);
    static void HookReset(bool& hooked, void (*reset)());
};

template <class T>
class SingletonMono : public SingletonMonoBase {
public:
    static T* Instance() { return static_cast<T*>(Resolve(Slot(), engine::TypeOf<T>(), &FindT, &AddT)); }
    static bool IsInstantiated() { return Slot().get() != nullptr; }

    static void Describe(engine::TypeBuilder<SingletonMono>& t) { t.template Base<SingletonMonoBase>(); }

protected:
    void Awake() override {
        HookReset(hooked_, [] { Slot() = nullptr; });
        Claim(Slot());
    }

private:
    static engine::Ref<engine::Component>& Slot() {
        static engine::Ref<engine::Component> instance;
        return instance;
    }
    static engine::Component* FindT() { return engine::FindFirstObjectOfType<T>(); }
    static engine::Component* AddT(engine::SceneObject* object) { return object->AddComponent<T>(); }

    static inline bool hooked_ = false;
};

} // namespace game
