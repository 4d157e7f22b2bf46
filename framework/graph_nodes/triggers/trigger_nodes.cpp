#include "framework/graph_nodes/triggers/trigger_nodes.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "framework/graph_nodes/base/owner_component.h"
#include "framework/variables/collections/list_variables.h"

namespace kestrun {
namespace {

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

TriggerDetectorNode::~TriggerDetectorNode() { Listen(false); }

void TriggerDetectorNode::RegisterPorts() {
    outInvoked_ = AddFlowOutput("Out Invoked");
    AddValueOutput<engine::Ref<engine::Collider>>("Detected Objects", [this] { return collider_; });
}

void TriggerDetectorNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    Listen(false);
    subscribed_ = TriggerDetector.Value();
    if (!subscribed_) subscribed_ = OwnerComponent<kestrun::TriggerDetector>(*this);
    Listen(true);
}

void TriggerDetectorNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    Listen(false);
}

void TriggerDetectorNode::Listen(bool on) {
    kestrun::TriggerDetector* detector = subscribed_.get();
    if (detector == nullptr) return;
    const BaseTriggerDetector::ColliderAction handler(this, &TriggerDetectorNode::OnTrigger);
    if (on && enter_) detector->SubscribeOnTriggerEnter(handler);
    else if (on) detector->SubscribeOnTriggerExit(handler);
    else if (enter_) detector->UnsubscribeOnTriggerEnter(handler);
    else detector->UnsubscribeOnTriggerExit(handler);
    if (!on) subscribed_ = nullptr;
}

void TriggerDetectorNode::OnTrigger(engine::Collider* collider) {
    collider_ = collider;
    Guarded("Out Invoked", [this] { StartFlow(outInvoked_); });
}

TriggerDetectorListNode::~TriggerDetectorListNode() { Listen(false); }

void TriggerDetectorListNode::RegisterPorts() {
    outInvoked_ = AddFlowOutput("Out Invoked");
    // The list's entered objects at the time of the pull.
    AddValueOutput<ListOf<SceneObjectRef>>("Detected Objects", [this] {
        auto objects = std::make_shared<std::vector<SceneObjectRef>>();
        if (kestrun::TriggerDetectorList* list = CurrentList())
            for (engine::SceneObject* object : list->DetectedObjects()) objects->emplace_back(object);
        return ListOf<SceneObjectRef>(objects);
    });
    if (event_ == Event::UniqueEnter)
        AddValueOutput<engine::Ref<engine::SceneObject>>("Entered Scene Object", [this] { return object_; });
    if (event_ == Event::UniqueExit)
        AddValueOutput<engine::Ref<engine::SceneObject>>("Exited Scene Object", [this] { return object_; });
}

kestrun::TriggerDetectorList* TriggerDetectorListNode::CurrentList() const {
    if (kestrun::TriggerDetectorList* list = TriggerDetectorList.Value().get()) return list;
    return OwnerComponent<kestrun::TriggerDetectorList>(*this);
}

void TriggerDetectorListNode::OnGraphStarted() {
    engine::EventNode::OnGraphStarted();
    Listen(false);
    subscribed_ = CurrentList();
    Listen(true);
}

void TriggerDetectorListNode::OnGraphStopped() {
    engine::EventNode::OnGraphStopped();
    Listen(false);
}

void TriggerDetectorListNode::Listen(bool on) {
    kestrun::TriggerDetectorList* list = subscribed_.get();
    if (list == nullptr) return;
    const Action<> count(this, &TriggerDetectorListNode::OnCountEvent);
    const Action<engine::SceneObject*> object(this, &TriggerDetectorListNode::OnObjectEvent);
    switch (event_) {
    case Event::FirstEnter: on ? list->onFirstEnter.Subscribe(count) : list->onFirstEnter.Unsubscribe(count); break;
    case Event::LastExit: on ? list->onLastExit.Subscribe(count) : list->onLastExit.Unsubscribe(count); break;
    case Event::UniqueEnter: on ? list->onUniqueEnter.Subscribe(object) : list->onUniqueEnter.Unsubscribe(object); break;
    case Event::UniqueExit: on ? list->onUniqueExit.Subscribe(object) : list->onUniqueExit.Unsubscribe(object); break;
    }
    if (!on) subscribed_ = nullptr;
}

void TriggerDetectorListNode::OnCountEvent() {
    Guarded("Out Invoked", [this] { StartFlow(outInvoked_); });
}

void TriggerDetectorListNode::OnObjectEvent(engine::SceneObject* object) {
    object_ = object;
    OnCountEvent();
}

std::string TriggerDetectorListUniqueEnter::Title() const {
    return Upper("Trigger Detector List - Unique Enter\n[" + TriggerDetectorList.ParameterText() + "]");
}

std::string TriggerDetectorListUniqueExit::Title() const {
    return Upper("Trigger Detector List - Unique Exit\n[" + TriggerDetectorList.ParameterText() + "]");
}

} // namespace kestrun
