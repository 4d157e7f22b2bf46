#pragma once
// A data asset holding one authored value of T that code reads, replaces
// and watches. SetData always notifies, even for an equal value.
//
//   coins->OnValueChanged += {&hud, &Hud::ShowCoins};
//   coins->SetData(coins->Data() + 10);

#include <string>
#include <utility>

#include "engine/core/types/boxed.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/events/multicast_action.h"

namespace velmor {

// The untyped part: the debug line and the storage hooks.
class ScriptableObjectDataBase : public engine::DataAsset, public engine::ISerializationCallbackReceiver {
public:
    // The text form of a value in the debug line ("True", 5, 0.5, "" for none).
    static std::string ValueText(const engine::Boxed& value);

    static void Describe(engine::TypeBuilder<ScriptableObjectDataBase>& t);

protected:
    void LogNewValue(const engine::Boxed& value) const;

    bool debug_ = false;
};

template <class T>
class ScriptableObjectData : public ScriptableObjectDataBase {
public:
    kestrun::MulticastAction<T> OnValueChanged;

    const T& Data() const { return data_; }
    T& Data() { return data_; }

    void SetData(T value) {
        data_ = value;
        SerializedData = std::move(value);
        OnValueChanged.Invoke(data_);
        if (debug_) LogNewValue(engine::Boxed::Of(data_));
    }

    // A dictionary value is rebuilt from its lists around storage.
    void OnBeforeSerialize() override {
        if constexpr (requires(T& v) { v.OnBeforeSerialize(); }) SerializedData.OnBeforeSerialize();
    }
    void OnAfterDeserialize() override {
        if constexpr (requires(T& v) { v.OnAfterDeserialize(); }) SerializedData.OnAfterDeserialize();
    }

    static void Describe(engine::TypeBuilder<ScriptableObjectData>& t) {
        t.template Base<ScriptableObjectDataBase>().template Field<&ScriptableObjectData::SerializedData>(
            "SerializedData", engine::FieldAccess::Protected);
    }

protected:
    // When enabled (loaded, created, cloned): the authored value returns.
    void Awake() override { OnEnable(); }
    virtual void OnEnable() { data_ = SerializedData; }

    T SerializedData{};

private:
    T data_{};
};

} // namespace velmor
