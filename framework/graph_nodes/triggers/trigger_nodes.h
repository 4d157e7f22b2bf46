#pragma once
// Trigger detectors and trigger-detector lists as flows:
//
//   TriggerDetectorEnter, TriggerDetectorExit
//       "Out Invoked"; "Detected Objects" (the collider of the last entry or exit, stored)
//   TriggerDetectorListFirstEnter, TriggerDetectorListLastExit
//       "Out Invoked"; "Detected Objects" (the list's entered objects, read on pull)
//   TriggerDetectorListUniqueEnter, TriggerDetectorListUniqueExit
//       the same, and "Entered Scene Object" / "Exited Scene Object" (stored)
//
//   {"id": "door", "class": "TriggerDetectorListUniqueEnter",
//    "fields": {"TriggerDetectorList": {"name": "doorZone"}}}   // a graph variable
//
// Each node listens to the detector or list its parameter holds when the
// graph starts (none: the one on the graph owner's object), and leaves
// that same one when the graph stops or the node is destroyed. A list raises unique enter before first enter and unique
// exit before last exit, so their flows come in that order.

#include <string>

#include "engine/core/objects/object.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/blackboard_param.h"
#include "engine/graph/flow_node.h"
#include "engine/physics/collider.h"
#include "framework/detection/triggers/trigger_detector.h"
#include "framework/detection/triggers/trigger_detector_list.h"

namespace kestrun {

// The two single-detector nodes: which plain event they hear.
class TriggerDetectorNode : public engine::EventNode {
public:
    ~TriggerDetectorNode() override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override;

    engine::BlackboardParam<engine::Ref<kestrun::TriggerDetector>> TriggerDetector;
    static void Describe(engine::TypeBuilder<TriggerDetectorNode>& t) {
        t.Base<engine::EventNode>().Field<&TriggerDetectorNode::TriggerDetector>("TriggerDetector");
    }

protected:
    explicit TriggerDetectorNode(bool enter) : enter_(enter) {}

private:
    void OnTrigger(engine::Collider* collider);
    void Listen(bool on);

    bool enter_;
    engine::FlowOutput outInvoked_;
    engine::Ref<engine::Collider> collider_;
    engine::Ref<kestrun::TriggerDetector> subscribed_;
};

class TriggerDetectorEnter : public TriggerDetectorNode {
public:
    TriggerDetectorEnter() : TriggerDetectorNode(true) {}
    std::string Title() const override { return "Trigger Detector - Enter\n[" + TriggerDetector.ParameterText() + "]"; }
    static void Describe(engine::TypeBuilder<TriggerDetectorEnter>& t) { t.Base<TriggerDetectorNode>(); }
};

class TriggerDetectorExit : public TriggerDetectorNode {
public:
    TriggerDetectorExit() : TriggerDetectorNode(false) {}
    std::string Title() const override { return "Trigger Detector - Exit\n[" + TriggerDetector.ParameterText() + "]"; }
    static void Describe(engine::TypeBuilder<TriggerDetectorExit>& t) { t.Base<TriggerDetectorNode>(); }
};

// The four list nodes: which list event they hear, and whether it names an object.
class TriggerDetectorListNode : public engine::EventNode {
public:
    enum class Event : uint8_t { FirstEnter, LastExit, UniqueEnter, UniqueExit };

    ~TriggerDetectorListNode() override;
    void OnGraphStarted() override;
    void OnGraphStopped() override;
    void RegisterPorts() override;

    engine::BlackboardParam<engine::Ref<kestrun::TriggerDetectorList>> TriggerDetectorList;
    static void Describe(engine::TypeBuilder<TriggerDetectorListNode>& t) {
        t.Base<engine::EventNode>().Field<&TriggerDetectorListNode::TriggerDetectorList>("TriggerDetectorList");
    }

protected:
    explicit TriggerDetectorListNode(Event event) : event_(event) {}

private:
    kestrun::TriggerDetectorList* CurrentList() const;
    void OnCountEvent();
    void OnObjectEvent(engine::SceneObject* object);
    void Listen(bool on);

    Event event_;
    engine::FlowOutput outInvoked_;
    engine::Ref<engine::SceneObject> object_;
    engine::Ref<kestrun::TriggerDetectorList> subscribed_;
};

class TriggerDetectorListFirstEnter : public TriggerDetectorListNode {
public:
    TriggerDetectorListFirstEnter() : TriggerDetectorListNode(Event::FirstEnter) {}
    static void Describe(engine::TypeBuilder<TriggerDetectorListFirstEnter>& t) { t.Base<TriggerDetectorListNode>(); }
};

class TriggerDetectorListLastExit : public TriggerDetectorListNode {
public:
    TriggerDetectorListLastExit() : TriggerDetectorListNode(Event::LastExit) {}
    static void Describe(engine::TypeBuilder<TriggerDetectorListLastExit>& t) { t.Base<TriggerDetectorListNode>(); }
};

class TriggerDetectorListUniqueEnter : public TriggerDetectorListNode {
public:
    TriggerDetectorListUniqueEnter() : TriggerDetectorListNode(Event::UniqueEnter) {}
    std::string Title() const override;
    static void Describe(engine::TypeBuilder<TriggerDetectorListUniqueEnter>& t) { t.Base<TriggerDetectorListNode>(); }
};

class TriggerDetectorListUniqueExit : public TriggerDetectorListNode {
public:
    TriggerDetectorListUniqueExit() : TriggerDetectorListNode(Event::UniqueExit) {}
    std::string Title() const override;
    static void Describe(engine::TypeBuilder<TriggerDetectorListUniqueExit>& t) { t.Base<TriggerDetectorListNode>(); }
};

} // namespace kestrun
