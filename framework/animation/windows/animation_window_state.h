#pragma once
// The frame of the animation event window states: states that act while
// an animation plays, at the start and end of the event windows filed under
// the keys of their setup records.
//
//   first enable   records grouped by key, in the order keys first occur
//   enter          every record resolved (and captured) first; then per
//                  record: a window of its key already at its event runs
//                  the start at once, and the handlers are registered on
//                  every window of that key in the record's play data
//   window start   the member's start action for every record of the
//   / end          window key's group, in list order, whichever play data
//                  the window belongs to
//   exit           per record: the member's exit action, and the handlers
//                  taken off the play data they were registered on
//
// A window's events keep every registration, so n records of one group on
// the same play data run the group's action n times per notification; the
// first removal takes all of them.
//
// Each member keeps its records (the handlers read them) and answers the
// hooks below; value members copy their authored setups at first enable
// and resolve into the copies, shared members resolve the authored setups
// themselves.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"
#include "framework/animation/kinora_play_data.h"
#include "framework/foundation/base/generic_type_name.h"

namespace kestrun {

class AnimationWindowState : public MonoStateComponent {
public:
    using GroupMap = engine::OrderedMap<const GenericKey*, std::vector<size_t>>;

    // What the state registers on windows; enter calls OnEventStart too.
    void OnEventStart(AnimationEventWindow* window);
    void OnEventEnd(AnimationEventWindow* window);

    const GroupMap& Groups() const { return groups_; }
    // The play data a record's handlers sit on, or null.
    std::shared_ptr<KinoraPlayData> RegisteredOn(size_t record) const;

    void OnDestroy(bool applicationQuitting) override;
    static void Describe(engine::TypeBuilder<AnimationWindowState>& t) { t.Base<MonoStateComponent>(); }

protected:
    void OnFirstEnable() override;
    void OnActorEnter() override;
    void OnActorExit() override;

    // --- the member's records
    virtual size_t RecordCount() const = 0;
    virtual const GenericKey* RecordKey(size_t record) const = 0;
    virtual std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const = 0;
    // Value members copy their setups here, at first enable.
    virtual void TakeRecords() {}

    // --- enter
    // Before any record: the member's own fields.
    virtual void ResolveState() {}
    // The record's fields in the member's order, then its early capture.
    virtual void ResolveRecord(size_t record) = 0;
    virtual bool StartsWindowsAtEnter() const { return true; }
    // After the record's registration.
    virtual void LateCapture(size_t record) { (void)record; }
    virtual void AfterEnter() {}

    // --- notifications
    // Once per start notification that has a group, before its records.
    virtual void GroupStart(const GenericKey* key) { (void)key; }
    virtual void RecordStart(size_t record) = 0;
    virtual void RecordEnd(size_t record) { (void)record; }

    // --- exit
    virtual void ExitBeforeRemoval(size_t record) { (void)record; }
    virtual void ExitAfterRemoval(size_t record) { (void)record; }
    virtual void AfterExit() {}

private:
    struct Registration {
        std::weak_ptr<KinoraPlayData> playData;
        engine::Ref<GenericKey> key;
    };
    void Register(size_t record, const std::shared_ptr<KinoraPlayData>& playData);
    void Unregister(size_t record);
    template <class Visit>
    void ForEachRecord(Visit visit) const;

    GroupMap groups_;
    std::vector<Registration> registrations_;
};

// A member's records: its authored _setups and the group records the
// handlers read, copies of the setups (value records) or the setups
// themselves (shared records). Record answers null past the list.
enum class WindowRecordKind { Value, Shared };

template <class TSetup, WindowRecordKind kKind>
class AnimationWindowRecords : public AnimationWindowState {
public:
    using Setup = TSetup;

    std::vector<Setup>& Setups() { return setups_; }
    const Setup& RecordAt(size_t record) const { return Records().at(record); }

    static void Describe(engine::TypeBuilder<AnimationWindowRecords>& t) {
        t.template Base<AnimationWindowState>().template Field<&AnimationWindowRecords::setups_>(
            "_setups", engine::FieldAccess::Private);
        t.info().fullName = GenericFullName<TSetup>("AnimationWindowRecords");
    }

protected:
    std::vector<Setup>& Records() { return kKind == WindowRecordKind::Shared ? setups_ : records_; }
    const std::vector<Setup>& Records() const { return kKind == WindowRecordKind::Shared ? setups_ : records_; }
    Setup* Record(size_t record) { return record < Records().size() ? &Records()[record] : nullptr; }

    size_t RecordCount() const override { return Records().size(); }
    const GenericKey* RecordKey(size_t record) const override { return Records()[record].GenericKey.get(); }
    std::shared_ptr<KinoraPlayData> RecordPlayData(size_t record) const override {
        return Records()[record].PlayData.Value();
    }
    void TakeRecords() override {
        if (kKind == WindowRecordKind::Value) records_ = setups_;
    }

private:
    std::vector<Setup> setups_;
    std::vector<Setup> records_;
};

} // namespace kestrun
