/*
 * Spawns a letter on a rope when an event is raised and takes it away on another. Activate starts
 * SpawnAfterDelay, which waits, replaces the old letter, picks the model for Text and hands over
 * to Place. Place hides the letter, moves its body beside the pin and later shows and frees it.
 * The routines share letter_ and configuration_, which DestroyLetter clears, so the steps check
 * configuration_ again after a wait. Each of the two routines has its own handle, so that a new
 * start or Deactivate can stop a running one.
 */
#include "game/rope/look/rope_letters.h"

#include <algorithm>
#include <cctype>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/random.h"
#include "engine/rope/rope_renderer.h"
#include "game/rope/look/rope_chain_renderer.h"

namespace game {

namespace {

// The parameter is unsigned char because std::tolower is undefined for negative values other than
// EOF, which a plain char above 127 can become.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Without a "_" find returns npos and substr keeps the whole name, so "B_Gold" and "B" both give
// "b".
std::string TextOfModel(const std::string& name) { return Lower(name.substr(0, name.find('_'))); }

} // namespace

// --- RopeLetterConfiguration

void RopeLetterConfiguration::SetText(const std::string& text) {
    engine::Transform* parent = TextModelParent.get();
    if (parent == nullptr) return;
    const std::string wanted = Lower(text);
    // Every child is set on each call, so the previous choice needs no separate reset. Several
    // models may match and are then all shown; if none matches, all are hidden.
    for (engine::Transform* child : parent->children())
        if (child != nullptr) child->sceneObject()->SetActive(TextOfModel(child->sceneObject()->name()) == wanted);
}

void RopeLetterConfiguration::SetVisible(bool visible) {
    // Only the parent is switched. The children keep their own active state, which is where
    // SetText's choice lives.
    if (engine::Transform* parent = TextModelParent.get()) parent->sceneObject()->SetActive(visible);
    engine::Rope* rope = Rope.get();
    if (rope == nullptr) return;
    // Either renderer may be missing, as a rope can be drawn as a tube or as a chain; whichever is
    // found is switched.
    if (auto* tube = rope->sceneObject()->GetComponent<engine::RopeExtrudedRenderer>()) tube->SetEnabled(visible);
    if (auto* chain = rope->sceneObject()->GetComponent<RopeChainRenderer>()) chain->SetEnabled(visible);
}

void RopeLetterConfiguration::Describe(engine::TypeBuilder<RopeLetterConfiguration>& t) {
    t.Base<engine::Component>()
        .Field<&RopeLetterConfiguration::Rope>("Rope")
        .Field<&RopeLetterConfiguration::Pin>("Pin")
        .Field<&RopeLetterConfiguration::Letter>("Letter")
        .Field<&RopeLetterConfiguration::LetterRigidbody>("LetterRigidbody")
        .Field<&RopeLetterConfiguration::TextModelParent>("TextModelParent");
}

// --- TevRopeText

void TevRopeText::Start() {
    // The same object and method pairs are built again in OnDestroy to unregister, so the two
    // places must stay in step.
    if (auto* event = ActivateEvent.get()) event->Register(kestrun::Action<>(this, &TevRopeText::Activate));
    if (auto* event = DeactivateEvent.get()) event->Register(kestrun::Action<>(this, &TevRopeText::Deactivate));
    listening_ = true;
}

// The event assets outlive the letters.
void TevRopeText::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    // Nothing was registered if Start never ran.
    if (!listening_) return;
    if (auto* event = ActivateEvent.get()) event->Unregister(kestrun::Action<>(this, &TevRopeText::Activate));
    if (auto* event = DeactivateEvent.get()) event->Unregister(kestrun::Action<>(this, &TevRopeText::Deactivate));
    listening_ = false;
}

float TevRopeText::ActivationWait() const {
    // With ActivationDelay 0.5 and DelayPerSiblingIndex 0.1, the sibling at index 3 waits 0.5 +
    // 0.1 * 3 = 0.8 seconds. The index counts all children of the parent, so other objects placed
    // among the letters shift the timing.
    return ActivationDelay + DelayPerSiblingIndex * static_cast<float>(transform()->GetSiblingIndex());
}

// Activating again starts over: one letter per component, never a second
// one left behind.
void TevRopeText::Activate() {
    if (activateRoutine_.IsRunning()) StopRoutine(activateRoutine_);
    activateRoutine_ = StartRoutine(SpawnAfterDelay(ActivationWait()));
}

engine::Routine TevRopeText::SpawnAfterDelay(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // An earlier letter stays until the wait is over and is removed only here, just before its
    // successor is spawned.
    DestroyLetter();
    const engine::SceneObject* source = ConfigurationTemplate.get();
    if (source == nullptr) {
        engine::Debug::LogError("TevRopeText " + sceneObject()->name() + " has no ConfigurationTemplate.", this);
        co_return;
    }
    engine::SceneObject* spawned =
        engine::SceneObject::Instantiate(*source, transform()->position(), transform()->rotation(), transform());
    // The reference is stored before the configuration is checked, so that DestroyLetter can also
    // remove a letter whose template lacks one.
    letter_ = spawned;
    configuration_ = spawned->GetComponent<RopeLetterConfiguration>();
    if (configuration_.get() == nullptr) {
        engine::Debug::LogError("The letter template " + source->name() + " has no RopeLetterConfiguration on its root.",
                                this);
        co_return;
    }
    configuration_->SetText(Text);
    LateActivate();
}

void TevRopeText::LateActivate() {
    if (lateActivateRoutine_.IsRunning()) StopRoutine(lateActivateRoutine_);
    lateActivateRoutine_ = StartRoutine(Place());
}

engine::Routine TevRopeText::Place() {
    // Only the visibility changes here; the objects that simulate the rope and letter are not
    // switched off by this call, unless they sit under TextModelParent.
    if (RopeLetterConfiguration* letter = configuration_.get()) letter->SetVisible(false);
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.2f};
    // The body is moved between the two waits, so the rope has time to follow it before anything
    // is shown. The waits add up to 0.4 seconds besides the two frame steps.
    SetLetterPosition();
    co_await engine::WaitForSeconds{0.2f};
    co_await engine::NextFrame{};
    if (RopeLetterConfiguration* letter = configuration_.get()) letter->SetVisible(true);
    SetLetterFree();
}

void TevRopeText::SetLetterPosition() {
    RopeLetterConfiguration* letter = configuration_.get();
    if (letter == nullptr) return;
    engine::Rigidbody* body = letter->LetterRigidbody.get();
    const engine::RopeCollider* pin = letter->Pin.get();
    if (body == nullptr || pin == nullptr) return;
    // A kinematic body is not moved by forces, so it stays at the position set below until
    // SetLetterFree.
    body->isKinematic = true;
    const float side = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    // The letter goes as far sideways as it goes up. With PositionOffset 0.5 it sits 0.5 above the
    // pin and 0.5 to its right or left, about 0.71 away in a straight line.
    body->transform()->SetPosition(pin->transform()->position() + PositionOffset * engine::Vector3::Up() +
                                   side * PositionOffset * engine::Vector3::Right());
}

void TevRopeText::SetLetterFree() {
    RopeLetterConfiguration* letter = configuration_.get();
    // The letter may have been destroyed during Place's waits, in which case there is no body to
    // free.
    if (engine::Rigidbody* body = letter != nullptr ? letter->LetterRigidbody.get() : nullptr) body->isKinematic = false;
}

// Deactivating also stops a letter still waiting for its delay, so none
// appears after the word was taken away.
void TevRopeText::Deactivate() {
    if (activateRoutine_.IsRunning()) StopRoutine(activateRoutine_);
    if (lateActivateRoutine_.IsRunning()) StopRoutine(lateActivateRoutine_);
    DestroyLetter();
}

void TevRopeText::DestroyLetter() {
    if (engine::SceneObject* spawned = letter_.get()) engine::Object::Destroy(spawned);
    // With both references cleared, configuration() returns null and a later SetLetterPosition or
    // SetLetterFree does nothing.
    letter_ = nullptr;
    configuration_ = nullptr;
}

void TevRopeText::Describe(engine::TypeBuilder<TevRopeText>& t) {
    t.Base<engine::Component>()
        .Field<&TevRopeText::ConfigurationTemplate>("ConfigurationTemplate")
        .Field<&TevRopeText::PositionOffset>("PositionOffset")
        .Field<&TevRopeText::Text>("Text")
        .Field<&TevRopeText::ActivateEvent>("ActivateEvent")
        .Field<&TevRopeText::DeactivateEvent>("DeactivateEvent")
        .Field<&TevRopeText::DelayPerSiblingIndex>("DelayPerSiblingIndex")
        .Field<&TevRopeText::ActivationDelay>("ActivationDelay");
}

} // namespace game
