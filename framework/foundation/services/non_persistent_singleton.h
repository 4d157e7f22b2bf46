#pragma once
// Scene-local singletons: one component per type T in a scene, never made
// on demand. The first component to initialise claims the slot; a later
// one is removed with a warning. Initialisation comes at creation, when
// enabled, or from an explicit Initialize call, as authored.
//
// Derived classes that override Awake, OnEnable, Start or OnDestroy call
// the base form first.

#include <string>

#include "engine/core/loop/application.h"
#include "engine/core/objects/component.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class SingletonBase : public engine::Component {
public:
    virtual void Initialize() = 0;

    static void Describe(engine::TypeBuilder<SingletonBase>& t) { t.Base<engine::Component>(); }
};

template <class T>
class NonPersistentSingleton : public SingletonBase {
public:
    // The claimed instance; reads null once that component is destroyed.
    static engine::Ref<T> Instance() { return instance; }
    static bool IsInstanceReady() { return static_cast<bool>(instance); }

    // Anyone may call it: the duplicate check runs every time, OnInitialize once.
    void Initialize() override {
        bool rejected = false;
        if (!instance) {
            instance = sceneObject()->template GetComponentInChildren<T>();
            rejected = instance.get() != this;
        } else {
            rejected = instance.get() != this;
        }
        if (rejected)
            engine::Debug::LogWarning(
                "There is two of the same type of PersistentSingleton<T> derives. This is not allowed. Removing this.",
                sceneObject());
        if (!isInitialized) {
            OnInitialize();
            isInitialized = true;
        }
        // Last: in edit mode the removal is immediate.
        if (rejected) engine::Object::Destroy(this);
    }

    virtual const std::string& TemplateLocation() const { return templateLocation_; }

    bool IsInitialized() const { return isInitialized; }
    void SetInitializeASAP(bool value) { initializeASAP_ = value; }
    void SetInitializeOnEnable(bool value) { initializeOnEnable_ = value; }

    static void Describe(engine::TypeBuilder<NonPersistentSingleton>& t) {
        using engine::FieldAccess;
        t.template Base<SingletonBase>()
            .template Field<&NonPersistentSingleton::initializeASAP_>("_initializeASAP", FieldAccess::Private)
            .template Field<&NonPersistentSingleton::initializeOnEnable_>("_initializeOnEnable", FieldAccess::Private);
    }

protected:
    virtual void OnInitialize() = 0;
    virtual void OnValidDestroy() {}

    void Awake() override {
        HookReset();
        if (initializeASAP_) Initialize();
    }
    void OnEnable() override {
        if (!isInitialized && initializeOnEnable_) Initialize();
    }
    void Start() override {
        if (!isInitialized && initializeASAP_) Initialize();
    }
    void OnDestroy(bool applicationQuitting) override {
        (void)applicationQuitting;
        if (isInitialized) OnValidDestroy();
    }

private:
    // The slot is process-wide; tests start each case without it.
    static void HookReset() {
        if (hooked_) return;
        hooked_ = true;
        engine::AddResetHook([] { instance = nullptr; });
    }

    static inline engine::Ref<T> instance;
    static inline bool hooked_ = false;

    std::string templateLocation_;
    bool isInitialized = false;
    bool initializeASAP_ = false;
    bool initializeOnEnable_ = false;
};

} // namespace kestrun
