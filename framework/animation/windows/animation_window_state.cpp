/*
 * Runs window states through a common frame: records are taken and grouped by key once, resolved
 * at enter and registered on their play data, whose window notifications then come back by key to
 * a whole group. groups_ holds record indices and is filled at first enable, while registrations_
 * remembers per record where its handlers sit, so that exit and destruction remove them from that
 * same place. Unregister clears the entry it handles, so repeating it does nothing.
 */
#include "framework/animation/windows/animation_window_state.h"

namespace kestrun {

// Visits records group by group, not in list order: keys A, B, A give the order 0, 2, 1.
template <class Visit>
void AnimationWindowState::ForEachRecord(Visit visit) const {
    for (const auto& group : groups_)
        for (size_t record : group.second) visit(record);
}

void AnimationWindowState::OnFirstEnable() {
    MonoStateComponent::OnFirstEnable();
    // Must come before RecordCount, since value members count their copies, which are empty until
    // taken.
    TakeRecords();
    const size_t count = RecordCount();
    for (size_t record = 0; record < count; ++record) groups_[RecordKey(record)].push_back(record);
    registrations_.resize(count);
}

void AnimationWindowState::OnActorEnter() {
    MonoStateComponent::OnActorEnter();
    ResolveState();
    // All records are resolved in a pass of their own, because a start below runs its whole group,
    // including records the second pass has not reached yet.
    ForEachRecord([this](size_t record) { ResolveRecord(record); });
    ForEachRecord([this](size_t record) {
        const std::shared_ptr<KinoraPlayData> playData = RecordPlayData(record);
        if (!playData) return;
        AnimationEventWindow* atEvent = nullptr;
        if (StartsWindowsAtEnter() && playData->IsAtEvent(RecordKey(record), &atEvent)) OnEventStart(atEvent);
        Register(record, playData);
        LateCapture(record);
    });
    AfterEnter();
}

void AnimationWindowState::OnActorExit() {
    MonoStateComponent::OnActorExit();
    ForEachRecord([this](size_t record) {
        ExitBeforeRemoval(record);
        Unregister(record);
        ExitAfterRemoval(record);
    });
    AfterExit();
}

void AnimationWindowState::OnDestroy(bool applicationQuitting) {
    for (size_t record = 0; record < registrations_.size(); ++record) Unregister(record);
    MonoStateComponent::OnDestroy(applicationQuitting);
}

void AnimationWindowState::Register(size_t record, const std::shared_ptr<KinoraPlayData>& playData) {
    // Drops an earlier registration first, since the entry assigned below can hold only one.
    Unregister(record);
    GenericKey* key = const_cast<GenericKey*>(RecordKey(record));
    playData->RegisterToAllEventWindows<AnimationWindowState>(key, this, &AnimationWindowState::OnEventStart,
                                                              &AnimationWindowState::OnEventEnd);
    registrations_[record] = {playData, key};
}

// From the play data registered on, whatever the record's variable holds now.
void AnimationWindowState::Unregister(size_t record) {
    if (record >= registrations_.size()) return;
    Registration& registration = registrations_[record];
    // The weak pointer gives null once the play data is gone, and then only the entry is cleared.
    if (std::shared_ptr<KinoraPlayData> playData = registration.playData.lock())
        playData->UnregisterFromAllEventWindows<AnimationWindowState>(registration.key.get(), this,
                                                                      &AnimationWindowState::OnEventStart,
                                                                      &AnimationWindowState::OnEventEnd);
    registration = {};
}

std::shared_ptr<KinoraPlayData> AnimationWindowState::RegisteredOn(size_t record) const {
    return record < registrations_.size() ? registrations_[record].playData.lock() : nullptr;
}

void AnimationWindowState::OnEventStart(AnimationEventWindow* window) {
    if (window == nullptr) return;
    const std::vector<size_t>* group = groups_.Find(window->AnimationEventKey());
    if (group == nullptr) return;
    // A copy: an action may enter or exit states.
    const std::vector<size_t> records = *group;
    GroupStart(window->AnimationEventKey());
    for (size_t record : records) RecordStart(record);
}

void AnimationWindowState::OnEventEnd(AnimationEventWindow* window) {
    if (window == nullptr) return;
    const std::vector<size_t>* group = groups_.Find(window->AnimationEventKey());
    if (group == nullptr) return;
    const std::vector<size_t> records = *group;
    for (size_t record : records) RecordEnd(record);
}

} // namespace kestrun
