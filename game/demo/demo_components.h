#pragma once
// Components of the demo scene: they show the lifecycle, a per-frame
// update and a routine running from content.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/loop/routine.h"
#include "engine/core/types/type_registry.h"
#include "engine/math/vector3.h"

namespace game {

// Logs each lifecycle step with its object's name.
class LifecycleLogger : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<LifecycleLogger>& t);

private:
    void Say(const std::string& step) const;
    bool updated_ = false;
};

// Turns its object about an axis every frame.
class Spinner : public engine::Component {
public:
    engine::Vector3 axis{0.0f, 1.0f, 0.0f};
    float degreesPerSecond = 90.0f;

    void Update() override;
    static void Describe(engine::TypeBuilder<Spinner>& t);
};

// Runs a routine that logs a tick every interval.
class Blinker : public engine::Component {
public:
    float interval = 0.5f;

    void Start() override;
    static void Describe(engine::TypeBuilder<Blinker>& t);

private:
    static engine::Routine Blink(Blinker* self);
    int ticks_ = 0;
};

void RegisterDemoTypes();

} // namespace game
