#pragma once
// Action keys name an action to perform on an object without saying who
// performs it. Invoking a key on an object hands it to every component of
// the object that accepts keys (IActionKeyInvokable), in component order;
// each ignores keys it does not know. Keys compare by identity.

#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class BaseActionKey : public engine::DataAsset {
public:
    static void Describe(engine::TypeBuilder<BaseActionKey>& t) { t.Base<engine::DataAsset>(); }

protected:
    BaseActionKey() = default;
};

// ActionKey<> takes no arguments; ActionKey<T1> ... ActionKey<T1, T2, T3, T4>
// name actions that take them.
template <class... Ts>
class ActionKey : public BaseActionKey {
    static_assert(sizeof...(Ts) <= 4, "action keys take up to four arguments");

public:
    bool canDebug() const { return canDebug_; }

    static void Describe(engine::TypeBuilder<ActionKey>& t) {
        t.template Base<BaseActionKey>().template Field<&ActionKey::canDebug_>("_canDebug");
    }

private:
    bool canDebug_ = false;
};

class TransformActionKey : public ActionKey<engine::Transform*> {
public:
    static void Describe(engine::TypeBuilder<TransformActionKey>& t) { t.Base<ActionKey<engine::Transform*>>(); }
};

template <class... Ts>
class IActionKeyInvokable {
public:
    virtual ~IActionKeyInvokable() = default;
    virtual void Invoke(ActionKey<Ts...>* key, Ts... args) = 0;
};

// Hands key to every component of object that accepts keys, in component order.
inline void InvokeActionKey(engine::SceneObject* object, ActionKey<>* key) {
    if (object == nullptr) return;
    std::vector<IActionKeyInvokable<>*> receivers;
    object->GetComponents(receivers);
    for (IActionKeyInvokable<>* receiver : receivers) receiver->Invoke(key);
}

} // namespace kestrun
