#pragma once
// Which contacts an interaction controller lets through: how many times,
// which group, which tag. The controllers derive from it; a bare filter
// initialises itself when it wakes.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace engine {
class SceneObject;
}

namespace velmor {

// The group a scene object belongs to for interaction filters.
class PhysicsInteractionGroup : public engine::Component {
public:
    std::string GroupName = "Group-";

    static void Describe(engine::TypeBuilder<PhysicsInteractionGroup>& t);
};

class PhysicsInteractionFilter : public engine::Component {
public:
    static constexpr const char* PlayerTag = "Player";

    bool TriggerOnce() const { return triggerOnce; }
    bool IsTriggered() const { return isTriggered; }
    int TriggerCount() const { return triggerCount_; }

    // Group, tag and count settings in force; run once when the component wakes.
    virtual void Initialize();
    // A pass counts toward the limit; a rejection changes nothing.
    bool ApplyFilter(const engine::SceneObject& other);
    // Editor convenience: spesificGroup becomes the first group name in the
    // loaded scenes that differs from it (unchanged when there is none).
    void GetSpesificGroupNameInScene();

    void Awake() override { Initialize(); }

    static void Describe(engine::TypeBuilder<PhysicsInteractionFilter>& t);

    bool triggerOnce = false;
    bool triggerInfiniteTimes = true;
    int maxTriggerCount = 2;
    bool hasGroup = false;
    std::string groupName = "Group-";
    bool onlySameGroup = false;
    bool multipleSpesificGroup = false;
    std::string spesificGroup;
    std::vector<std::string> spesificGroupList;
    bool onlyPlayer = false;
    bool onlySameTag = false;

protected:
    bool isTriggered = false;

private:
    bool Passes(const engine::SceneObject& other) const;

    std::string selfTag_;
    int triggerCount_ = 0;
};

} // namespace velmor
