#pragma once
// A value that moves between two numbers along animation curves and can be
// turned around mid-way: advancing runs fromFloat -> toFloat on one curve,
// hindering toFloat -> fromFloat on the other. A reversal lasts as long as
// the interrupted run had lasted. The owner calls Update each frame.

#include <cstdint>

#include "engine/core/types/type_builder.h"
#include "engine/math/animation_curve.h"

namespace kestrun {

enum class ProgressFlowState : int32_t { Operating = 0, Stopped = 1 };
enum class ProgressFlowType : int32_t { Advancing = 0, Hindering = 1 };

class ProgressFlow {
public:
    // Stands still at the starting position, finished, until it is
    // switched to the other direction.
    void Initialize();
    void Update();
    float GetValue() const;
    void SetToAdvancing();
    void SetToHindering();
    void Continue() { state = ProgressFlowState::Operating; }
    void Pause() { state = ProgressFlowState::Stopped; }

    float Duration() const { return duration; }
    float FromFloat() const { return fromFloat; }
    float ToFloat() const { return toFloat; }
    bool IsAdvancing() const { return state == ProgressFlowState::Operating && type == ProgressFlowType::Advancing; }
    bool IsHindering() const { return state == ProgressFlowState::Operating && type == ProgressFlowType::Hindering; }
    bool IsFinished() const { return isFinished; }
    bool IsFull() const { return isFull; }
    bool IsEmpty() const { return isEmpty; }
    float DynamicDuration() const { return dynamicDuration; }
    float ElapsedTime() const { return elapsedTime; }

    // The settings, as stored data would set them.
    void Configure(float duration, float fromFloat, float toFloat, float startingElapsedTime = 0.0f,
                   ProgressFlowState startingState = ProgressFlowState::Operating,
                   ProgressFlowType startingType = ProgressFlowType::Advancing);
    float StartingElapsedTime() const { return startingElapsedTime; }
    engine::AnimationCurve& advancing() { return advancingCurve; }
    engine::AnimationCurve& hindering() { return hinderingCurve; }

    static void Describe(engine::TypeBuilder<ProgressFlow>& t);

private:
    // Where a reversal toward the other end starts its clock.
    void Reverse(bool startsFromTheFarEnd, ProgressFlowType toType);

    // Keys (0, 0) and (1, 1) with flat tangents.
    engine::AnimationCurve advancingCurve = engine::AnimationCurve::Default();
    engine::AnimationCurve hinderingCurve = engine::AnimationCurve::Default();
    float duration = 0.5f;
    float fromFloat = 0.0f;
    float toFloat = 1.0f;
    float startingElapsedTime = 0.0f;
    ProgressFlowState startingState = ProgressFlowState::Operating;
    ProgressFlowType startingType = ProgressFlowType::Advancing;

    bool isFinished = false;
    bool isFull = false;
    bool isEmpty = false;
    ProgressFlowState state = ProgressFlowState::Operating;
    ProgressFlowType type = ProgressFlowType::Advancing;
    float dynamicDuration = 0.0f;
    float elapsedTime = 0.0f;
};

} // namespace kestrun
