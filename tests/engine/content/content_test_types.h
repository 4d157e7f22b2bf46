/*
 * Gives the content tests reflected types whose fields cover numbers, strings and references to
 * assets, components and transforms. Each type lists its stored fields in a static Describe, and
 * RegisterContentTestTypes ties the types to the names that content files write as "type", so a
 * fixture calls it before it loads anything. The two probe types append a line per hook to one
 * shared journal, which lets a test compare the order of hooks across several objects.
 */
#pragma once
// Small components and assets the content tests load.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/data_asset.h"
#include "engine/core/objects/serialization_callbacks.h"
#include "engine/core/scene/transform.h"
#include "engine/core/types/type_registry.h"

namespace engine::test {

struct TestRopeConfig : DataAsset {
    float length = 0;
    int segments = 0;
    std::string label;
    Ref<TestRopeConfig> next;
    // Left out of Describe, so content does not set it; it counts Awake calls alone.
    int creationHooks = 0;

    void Awake() override { ++creationHooks; }
    static void Describe(TypeBuilder<TestRopeConfig>& t) {
        t.Base<DataAsset>()
            .Field<&TestRopeConfig::length>("length")
            .Field<&TestRopeConfig::segments>("segments")
            .Field<&TestRopeConfig::label>("label")
            .Field<&TestRopeConfig::next>("next");
    }
};

struct TestMover : Component {
    float speed = 0;
    std::string label;
    Ref<TestRopeConfig> config;
    Ref<TestMover> partner;
    Ref<Transform> follow;
    int updates = 0;

    void Update() override { ++updates; }
    static void Describe(TypeBuilder<TestMover>& t) {
        t.Base<Component>()
            .Field<&TestMover::speed>("speed")
            .Field<&TestMover::label>("label")
            .Field<&TestMover::config>("config")
            .Field<&TestMover::partner>("partner")
            .Field<&TestMover::follow>("follow");
    }
};

// Records the order of its hooks in a shared journal.
inline std::vector<std::string>& Journal() {
    // One vector for the whole process, made on first use. Entries outlive a test, so a test that
    // compares the journal has to clear it first.
    static std::vector<std::string> journal;
    return journal;
}

struct TestProbeAsset : DataAsset, ISerializationCallbackReceiver {
    int value = 0;

    void OnBeforeSerialize() override { Journal().push_back("asset before-store"); }
    // The value goes into the entry to show that fields were set before the hook ran: a hook run
    // too early would record value=0.
    void OnAfterDeserialize() override { Journal().push_back("asset after-load value=" + std::to_string(value)); }
    void Awake() override { Journal().push_back("asset creation"); }
    static void Describe(TypeBuilder<TestProbeAsset>& t) { t.Base<DataAsset>().Field<&TestProbeAsset::value>("value"); }
};

struct TestProbe : Component, ISerializationCallbackReceiver {
    int value = 0;

    void OnBeforeSerialize() override { Journal().push_back(name() + " before-store"); }
    void OnAfterDeserialize() override { Journal().push_back(name() + " after-load value=" + std::to_string(value)); }
    void Awake() override { Journal().push_back(name() + " awake"); }
    void OnEnable() override { Journal().push_back(name() + " enable"); }
    static void Describe(TypeBuilder<TestProbe>& t) { t.Base<Component>().Field<&TestProbe::value>("value"); }
};

inline void RegisterContentTestTypes() {
    RegisterType<TestRopeConfig>("TestRopeConfig");
    RegisterType<TestMover>("TestMover");
    RegisterType<TestProbeAsset>("TestProbeAsset");
    RegisterType<TestProbe>("TestProbe");
}

// A relative path, so the tests must run from the folder it resolves against.
inline constexpr const char* kTestContent = "tests/engine/content/data";

} // namespace engine::test
