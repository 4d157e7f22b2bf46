/*
 * Keeps a list of components for each update phase, a queue of components waiting for their first
 * start, and two hook lists, all in one shared Loop. Each component stores its own slot numbers,
 * so it can be taken out without a search, and an entry that moves needs its number rewritten.
 * RunPhase skips components that have not started, so RunStarts has to come first for newly
 * enabled ones to take part. Callbacks may add and remove components during a pass, because
 * compaction waits until no pass is walking that phase.
 */
#include "engine/core/loop/player_loop.h"

#include <exception>

#include "engine/core/diagnostics/debug.h"

namespace engine {
namespace {

struct PhaseList {
    std::vector<Component*> entries;
    size_t holes = 0;
};

struct Loop {
    PhaseList phases[3];
    std::vector<Component*> starts;
    std::vector<Component*> startsRunning;
    std::vector<void (*)()> updateHooks;
    std::vector<void (*)()> ikHooks;
    // Depth of nested passes per phase; entries may shift only while this is zero.
    int walking[3] = {0, 0, 0};
};

Loop& L() {
    static Loop loop;
    return loop;
}

} // namespace

// Closes the gaps in place and keeps the order: A, null, B becomes A, B, and B's stored index
// drops from 2 to 1. The write position never passes the read position. Callers set holes back to
// zero themselves.
void PlayerLoop::Compact(std::vector<Component*>& entries, int phase) {
    size_t out = 0;
    for (Component* c : entries) {
        if (c == nullptr) continue;
        c->listIndex_[phase] = static_cast<int32_t>(out);
        entries[out++] = c;
    }
    entries.resize(out);
}

void PlayerLoop::Add(Component& component) {
    Loop& loop = L();
    for (int phase = 0; phase < 3; ++phase) {
        if ((component.wantsPhase_ & (1u << phase)) == 0 || component.listIndex_[phase] >= 0) continue;
        PhaseList& list = loop.phases[phase];
        // Toggling outside frames (pools) must not grow the list without end.
        if (loop.walking[phase] == 0 && list.holes > 32 && list.holes * 2 > list.entries.size()) {
            // With 60 entries and 33 holes both size tests pass; the 27 survivors move to slots 0
            // to 26 and the new component gets 27.
            Compact(list.entries, phase);
            list.holes = 0;
        }
        component.listIndex_[phase] = static_cast<int32_t>(list.entries.size());
        list.entries.push_back(&component);
    }
}

void PlayerLoop::RemoveFromPhase(Component& component, UpdatePhase phase) {
    int p = static_cast<int>(phase);
    int32_t index = component.listIndex_[p];
    if (index < 0) return;
    PhaseList& list = L().phases[p];
    // Erasing would shift later entries and break both their stored indices and a pass in
    // progress.
    list.entries[static_cast<size_t>(index)] = nullptr;
    component.listIndex_[p] = -1;
    ++list.holes;
}

void PlayerLoop::Remove(Component& component) {
    for (int phase = 0; phase < 3; ++phase) RemoveFromPhase(component, static_cast<UpdatePhase>(phase));
}

void PlayerLoop::QueueStart(Component& component) {
    if (component.started_ || component.startIndex_ >= 0) return;
    Loop& loop = L();
    component.startIndex_ = static_cast<int32_t>(loop.starts.size());
    loop.starts.push_back(&component);
}

void PlayerLoop::CancelStart(Component& component) {
    if (component.startIndex_ < 0) return;
    Loop& loop = L();
    // The index may refer to the list being run; both are checked.
    auto idx = static_cast<size_t>(component.startIndex_);
    // The index does not tell which list it belongs to, and the same slot in the other list may
    // hold a different component, hence the pointer test.
    if (idx < loop.starts.size() && loop.starts[idx] == &component) loop.starts[idx] = nullptr;
    if (idx < loop.startsRunning.size() && loop.startsRunning[idx] == &component) loop.startsRunning[idx] = nullptr;
    component.startIndex_ = -1;
    // Enabled and disabled again before any frame (pools): drop the tail.
    while (!loop.starts.empty() && loop.starts.back() == nullptr) loop.starts.pop_back();
}

void PlayerLoop::RunStarts() {
    Loop& loop = L();
    // Starts queued by a Start run in the next round of the same call.
    while (!loop.starts.empty()) {
        loop.startsRunning.swap(loop.starts);
        for (size_t i = 0; i < loop.startsRunning.size(); ++i) {
            Component* c = loop.startsRunning[i];
            if (c == nullptr) continue;
            // Cleared before the call, so a CancelStart made from inside RunStart returns at once.
            c->startIndex_ = -1;
            loop.startsRunning[i] = nullptr;
            c->RunStart();
        }
        loop.startsRunning.clear();
    }
}

void PlayerLoop::RunPhase(UpdatePhase phase) {
    int p = static_cast<int>(phase);
    Loop& loop = L();
    PhaseList& list = loop.phases[p];
    const size_t count = list.entries.size();
    // Held by a guard, so nothing can leave the phase marked as walked.
    struct WalkGuard {
        Loop& loop;
        PhaseList& list;
        int p;
        ~WalkGuard() {
            // Only the outermost pass compacts; an inner one would move entries the outer one has
            // yet to reach.
            if (--loop.walking[p] == 0 && list.holes != 0) {
                Compact(list.entries, p);
                list.holes = 0;
            }
        }
    } guard{loop, list, p};
    ++loop.walking[p];
    for (size_t i = 0; i < count; ++i) {
        // Read by index on each turn, since a callback that adds a component can reallocate the
        // array.
        Component* c = list.entries[i];
        if (c == nullptr || !c->started_) continue;
        try {
            switch (phase) {
            case UpdatePhase::Update: c->Update(); break;
            case UpdatePhase::FixedUpdate: c->FixedUpdate(); break;
            case UpdatePhase::LateUpdate: c->LateUpdate(); break;
            }
        } catch (...) {
            Debug::LogCurrentException(c);
        }
    }
}

namespace {

void AddHook(std::vector<void (*)()>& hooks, void (*hook)()) {
    for (auto* h : hooks)
        if (h == hook) return;
    hooks.push_back(hook);
}

void RunHooks(const std::vector<void (*)()>& hooks) {
    // A hook may add another; that one runs from the next frame.
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i) {
        try {
            hooks[i]();
        } catch (const std::exception& e) {
            Debug::LogException(e, nullptr);
        }
    }
}

} // namespace

void PlayerLoop::AddUpdateHook(void (*hook)()) { AddHook(L().updateHooks, hook); }
void PlayerLoop::RunUpdateHooks() { RunHooks(L().updateHooks); }
void PlayerLoop::AddIKHook(void (*hook)()) { AddHook(L().ikHooks, hook); }
void PlayerLoop::RunIKHooks() { RunHooks(L().ikHooks); }

size_t PlayerLoop::Count(UpdatePhase phase) {
    const PhaseList& list = L().phases[static_cast<int>(phase)];
    // Five entries with two holes count as three.
    return list.entries.size() - list.holes;
}

void PlayerLoop::ResetState() {
    Loop& loop = L();
    for (PhaseList& list : loop.phases) {
        list.entries.clear();
        list.holes = 0;
    }
    loop.starts.clear();
    loop.startsRunning.clear();
    loop.updateHooks.clear();
    loop.ikHooks.clear();
}

} // namespace engine
