#pragma once
// The base of every condition that decides a level. A condition joins the
// scene's GameConditionManager at its first-frame start, in the success or
// the fail list by its Type, and leaves it for good when disabled:
//
//   class EC_AllLit : public EndingCondition {
//       bool CheckEnded() override { return lamps_->AllLit(); }
//       float GetPercentage() override { return IsCompleted ? 1.0f : 0.0f; }
//   };
//
// The manager asks IsEnded() at most once per CheckCooldown; completion is
// latched, so a list finishes once all its conditions have ended in any
// frames, and the listeners are told once.

#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/interface_ref.h"
#include "engine/core/types/type_builder.h"

namespace game {

enum class ConditionType : int { Success = 0, Fail = 1 };
enum class ConditionImportance : int { Normal = 0, Important = 1 };

// Told when a condition completes.
class IECCallbackReciever {
public:
    virtual ~IECCallbackReciever() = default;
    virtual void OnCompleted(bool completed) = 0;

    static void Describe(engine::TypeBuilder<IECCallbackReciever>& t) { t.Interface(); }
};

class EndingCondition : public engine::Component {
public:
    bool AutoActivate = true;
    ConditionType Type = ConditionType::Success;
    ConditionImportance Importance = ConditionImportance::Normal;
    float CheckCooldown = 0.1f;
    std::vector<engine::InterfaceRef<IECCallbackReciever>> listeners;
    bool SelfActive = false;
    bool IsCompleted = false;

    // The kind's own test; reads the state and changes nothing.
    virtual bool CheckEnded() = 0;
    // The once-only completion test: false while inactive, latched once true.
    virtual bool IsEnded();
    void Start() override;
    virtual void SetActive(bool active);
    virtual void GameConditionManagerActivationChanged();
    virtual float GetPercentage() = 0;

    // SelfActive and the manager's own activation.
    bool IsActive() const;
    void AssignListener(IECCallbackReciever* listener);
    void InvokeListeners(bool completed);

    void OnDisable() override;

    static void Describe(engine::TypeBuilder<EndingCondition>& t);

protected:
    // 1 once completed, else 0: the progress of the all-or-nothing kinds.
    float CompletedPercentage() const { return IsCompleted ? 1.0f : 0.0f; }
    // numerator / divisor; a zero divisor reports the completion instead.
    float Ratio(float numerator, float divisor) const;
};

void RegisterEndingConditionTypes();

} // namespace game
