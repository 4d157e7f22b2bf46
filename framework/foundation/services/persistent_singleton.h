#pragma once
// Persistent singletons: one component per type T for the whole run, found
// in the loaded scenes or created on first request, kept across scene loads
// and configured by the "SingletonSetup" assets.
//
//   class Store : public PersistentSingleton<Store> { void OnInitialize() override; };
//   Store::instance()->Buy(item);   // finds or creates the one Store
//
// PersistentSingleton<> holds the flags shared by every type; they are never
// cleared while the process runs (tests reset them with the engine).

#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/core/types/type_name.h"
#include "engine/content/resources.h"
#include "framework/foundation/services/singleton_setup.h"

namespace kestrun {

template <class T = void>
class PersistentSingleton;

template <>
class PersistentSingleton<void> : public engine::Component {
public:
    // Some persistent singleton has initialised.
    static bool IsInitialized() { return isInitialized; }
    // Some persistent singleton was created on demand.
    static bool CreatedByRequirement() { return createdByRequirement; }
    // The application-quit notification reached a persistent singleton.
    static bool IsQuitting() { return isQuiting; }

    virtual std::string objectName() const { return "Persistant"; }

    static void Describe(engine::TypeBuilder<PersistentSingleton>& t) { t.Base<engine::Component>(); }

protected:
    virtual void OnInstanceDestroyed() {}
    virtual void OnInitialize() {}
    virtual void OnAfterRequirementInitialize() {}
    virtual void OnAfterNormalInitialize() {}

    void OnApplicationQuit() override { isQuiting = true; }
    void OnDestroy(bool applicationQuitting) override {
        (void)applicationQuitting;
        if (isInitialized) OnInstanceDestroyed();
    }

    // Steps 3-7 of the creation hook, once this component holds the slot.
    void InitializeAsInstance() {
        engine::Object::DontDestroyOnLoad(sceneObject());
        OnInitialize();
        isInitialized = true;
        if (createdByRequirement) {
            OnAfterRequirementInitialize();
        } else {
            OnAfterNormalInitialize();
        }
    }

    // The engine frees an object destroyed inside its own creation hook
    // while the hook's caller still uses it, so a duplicate is switched off
    // at once and freed at the end of the frame.
    void RemoveDuplicateObject() {
        engine::SceneObject* object = sceneObject();
        object->SetActive(false);
        if (engine::Application::isPlaying()) {
            engine::Object::Destroy(object);
        } else {
            engine::ObjectRegistry::QueueDestroy(object);
        }
    }

    static void ResetSharedState() { isInitialized = isQuiting = createdByRequirement = false; }

    static inline bool isInitialized = false;
    static inline bool isQuiting = false;
    static inline bool createdByRequirement = false;
};

template <class T>
class PersistentSingleton : public PersistentSingleton<void> {
public:
    // The instance, created when missing unless the application quits.
    static T* instance() {
        if (!instance_ && !isQuiting) CreatePersistentSingleton();
        return instance_.get();
    }
    // The instance if there is one; never creates.
    static T* existingInstance() { return instance_.get(); }
    // Creates when missing, quitting or not.
    static void CreateIfNotExists() {
        if (!instance_) CreatePersistentSingleton();
    }

    static std::string ShortName() { return std::string(engine::TypeNames::Of(typeid(T))); }

    static void Describe(engine::TypeBuilder<PersistentSingleton>& t) { t.template Base<PersistentSingleton<>>(); }

protected:
    // The creation hook. A second instance goes at once with its object.
    void Awake() final {
        HookReset();
        sceneObject()->SetName("[" + ShortName() + "]");
        if (instance_ && instance_.get() != this) {
            RemoveDuplicateObject();
            return;
        }
        instance_ = static_cast<T*>(this);
        InitializeAsInstance();
    }

private:
    static void CreatePersistentSingleton();
    static void ValidateSingletonSetups();
    // A template that cannot give the instance is cleared away, so that
    // the next read does not clone it again.
    static bool CreateFromTemplate(const SingletonInfo& info);

    static void HookReset() {
        if (hooked_) return;
        hooked_ = true;
        engine::AddResetHook(&ResetSharedState);
        engine::AddResetHook(&ResetTypeState);
    }
    static void ResetTypeState() {
        instance_ = nullptr;
        SingletonInfos_.Clear();
        SingletonSetups_.clear();
        IsTriedLoadingSingletonSetup_ = false;
        HasSingletonSetup_ = false;
    }

    static inline engine::Ref<T> instance_;
    static inline engine::OrderedMap<std::string, SingletonInfo> SingletonInfos_;
    static inline std::vector<engine::Ref<SingletonSetup>> SingletonSetups_;
    static inline bool IsTriedLoadingSingletonSetup_ = false;
    static inline bool HasSingletonSetup_ = false;
    static inline bool hooked_ = false;
};

template <class T>
void PersistentSingleton<T>::CreatePersistentSingleton() {
    HookReset();
    instance_ = engine::FindFirstObjectOfType<T>();
    if (instance_) return;

    ValidateSingletonSetups();
    const std::string name = ShortName();
    const SingletonInfo* found = HasSingletonSetup_ ? SingletonInfos_.Find(name) : nullptr;
    const SingletonInfo info = found != nullptr ? *found : SingletonInfo{};
    engine::Debug::Log("CREATING SINGLETON = " + name + " - Info = " + info.ToString());
    createdByRequirement = true;

    if (found != nullptr && info.InstanceTypeIsTemplate() && CreateFromTemplate(info)) return;
    engine::SceneObject* object = engine::SceneObject::Create("");
    instance_ = object->AddComponent<T>();
}

template <class T>
bool PersistentSingleton<T>::CreateFromTemplate(const SingletonInfo& info) {
    const std::string name = ShortName();
    engine::SceneObject* templateRoot = info.LoadTemplate();
    if (templateRoot == nullptr) {
        engine::Debug::LogError("The singleton set-up of " + name +
                                " asks for a template but names none that can be read; creating it as a component.");
        return false;
    }
    // The clone's creation hooks run inside Instantiate, before this line.
    engine::SceneObject* clone = engine::SceneObject::Instantiate(*templateRoot);
    instance_ = clone->GetComponent<T>();
    if (!instance_) {
        engine::Debug::LogError("The singleton template of " + name + " (" + clone->name() + ") has no " + name +
                                    " on its root object; creating it as a component.",
                                templateRoot);
        engine::Object::DestroyImmediate(clone);
        return false;
    }
    engine::Debug::Log("TEMPLATE SINGLETON = " + clone->name());
    return true;
}

template <class T>
void PersistentSingleton<T>::ValidateSingletonSetups() {
    if (IsTriedLoadingSingletonSetup_) return;
    for (SingletonSetup* setup : engine::Resources::LoadAll<SingletonSetup>(SingletonSetup::kResourcesLocation))
        SingletonSetups_.push_back(setup);
    HasSingletonSetup_ = !SingletonSetups_.empty();
    for (const engine::Ref<SingletonSetup>& setup : SingletonSetups_) {
        if (!setup) continue;
        for (const SingletonInfo& info : setup->Infos) {
            if (SingletonInfo* existing = SingletonInfos_.Find(info.Type)) {
                engine::Debug::Log("Singleton info of type = " + info.Type +
                                   " was already existing but replacing with one in " + setup->name());
                *existing = info;
            } else {
                SingletonInfos_.Insert(info.Type, info);
            }
        }
    }
    IsTriedLoadingSingletonSetup_ = true;
}

} // namespace kestrun
