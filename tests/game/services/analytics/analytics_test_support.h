#pragma once
// What the analytics tests share: the two analytics SDK doubles and the
// reachability double installed, global blackboards made in code with their
// keys and values, signal assets, and the log read back.
//
//   AnalyticsWorld world;
//   kestrun::intCVK* level = world.Put<kestrun::intCVK>(world.main, "CurrentLevelIndex", 4);
//   ...
//   EXPECT_EQ(world.ga->Calls(), Lines({"NewDesignEvent(AdEvent_Inter:Displayed:level_start:5)"}));

#include <memory>
#include <string>
#include <vector>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/application.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/boxed.h"
#include "framework/actors/core/mains/mono_actor.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/blackboards/dictionary/variable_blackboard.h"
#include "framework/fields/var_field/var_field_options.h"
#include "framework/foundation/events/event_signal_container.h"
#include "framework/variables/key_families/scalar_keys.h"
#include "game/services/sdk/sdk_doubles.h"
#include "game/services/sdk/sdk_services.h"

namespace game::test {

using Lines = std::vector<std::string>;

template <class Key>
Key* MakeAnalyticsKey(const std::string& id) {
    auto* key = engine::DataAsset::Create<Key>();
    key->SetOwnID(id);
    key->SetName(id);
    return key;
}

inline kestrun::EventSignalContainer<>* MakeSignal(const std::string& name) {
    auto* signal = engine::DataAsset::Create<kestrun::EventSignalContainer<>>();
    signal->SetName(name);
    return signal;
}

// A global blackboard on its own object, registered under its key.
struct GlobalBoard {
    kestrun::BlackboardKey* key = nullptr;
    kestrun::VariableBlackboard* board = nullptr;

    explicit GlobalBoard(const std::string& id) {
        key = engine::DataAsset::Create<kestrun::BlackboardKey>();
        key->SetName(id);
        key->SetVariableConfigKeyID(id);
        board = engine::SceneObject::Create(id)->AddComponent<kestrun::VariableBlackboard>();
        kestrun::GlobalBlackboardKeeper::Add(key, board);
    }
};

struct AnalyticsWorld {
    std::shared_ptr<FakeAnalyticsSdk> ga = std::make_shared<FakeAnalyticsSdk>();
    std::shared_ptr<FakePublisherAnalyticsSdk> vorn = std::make_shared<FakePublisherAnalyticsSdk>();
    std::shared_ptr<FakeReachability> reachability = std::make_shared<FakeReachability>();
    GlobalBoard main{"Main"};

    AnalyticsWorld() {
        engine::Application::SetPlaying(true);
        SdkServices::InstallAnalytics(ga);
        SdkServices::InstallPublisherAnalytics(vorn);
        SdkServices::InstallReachability(reachability);
    }

    void Offline() const { reachability->Set(InternetReachability::NotReachable); }

    // A key of the board holding value.
    template <class Key, class Value>
    Key* Put(const GlobalBoard& on, const std::string& id, Value value) const {
        Key* key = MakeAnalyticsKey<Key>(id);
        on.board->SetValueOrCreateNewAndSet(*key, engine::Boxed::Of(typename Key::ValueT(std::move(value))));
        return key;
    }
    template <class Key, class Value>
    void Set(const GlobalBoard& on, const Key* key, Value value) const {
        key->Get(on.board)->SetValue(typename Key::ValueT(std::move(value)));
    }
    // A field naming key in the board, globally.
    template <class Field, class Key>
    static void Global(Field& field, Key* key, const GlobalBoard& on) {
        field.Key = key;
        field.Options = kestrun::VariableFieldOptions::Global;
        field.BlackboardKey = on.key;
    }
};

// The lines of the log at information level that start with prefix, in order.
inline Lines LinesStarting(const engine::LogCapture& log, const std::string& prefix) {
    Lines found;
    for (const std::string& text : log.Texts())
        if (text.rfind(prefix, 0) == 0) found.push_back(text);
    return found;
}

} // namespace game::test
