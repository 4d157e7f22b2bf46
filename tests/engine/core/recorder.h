/*
 * Turns lifecycle callbacks into text lines of the form label.callback, appended to one journal in
 * call order, so a test can compare what ran and when.
 */
#pragma once
// A component that records its lifecycle calls into a shared journal.

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/scene/scene_object.h"

namespace test {

// One journal serves the whole program, so a test that reads it by position has to clear it first.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
public:
    // Read at each call, so a label set before waking already appears in the Awake line.
    std::string label = "r";

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy(bool quitting) override { Note(quitting ? "OnDestroy(quit)" : "OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

    void Note(const std::string& what) { Journal().push_back(label + "." + what); }
};

} // namespace test
