/*
 * Appends one line of text to a shared journal each time an animator calls a hook, so a test can
 * compare the order of calls as plain strings. The three hooks all go through one formatter. The
 * journal is common to every instance, while the label and the count belong to each one.
 */
#pragma once
// A state behaviour that writes what it is told, for the animator tests.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/types/type_registry.h"

namespace engine::test {

// The list lives as long as the process, so lines from an earlier test stay in it until something
// clears them.
inline std::vector<std::string>& BehaviourJournal() {
    static std::vector<std::string> journal;
    return journal;
}

struct JournalBehaviour : StateBehaviour {
    std::string label;
    int told = 0; // per animator: each animator has its own copy

    void Note(const char* hook, const AnimatorStateInfo& info, int layer) {
        ++told;
        // to_string writes six decimals and substr keeps four characters, so label "a" entering
        // layer 0 with a length of 1.5 gives "a enter L0 1.50", while 12.25 is cut to "12.2".
        BehaviourJournal().push_back(label + " " + hook + " L" + std::to_string(layer) + " " +
                                     std::to_string(info.length).substr(0, 4));
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& info, int layer) override { Note("enter", info, layer); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int layer) override { Note("update", info, layer); }
    void OnStateExit(Animator&, const AnimatorStateInfo& info, int layer) override { Note("exit", info, layer); }

    static void Describe(TypeBuilder<JournalBehaviour>& t) {
        t.Base<StateBehaviour>().Field<&JournalBehaviour::label>("label");
    }
};

} // namespace engine::test
