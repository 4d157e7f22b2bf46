/*
 * Reports how a finished level was played, as a graph task that ends within its own execute call.
 * OnExecute finds the level number, sends the elapsed time, then sends the solution if
 * UsedSolution can give one. UsedSolution looks up two controllers through global variables and
 * prefers a known solution index over a description of the drawn ropes. Both values leave through
 * Send, and the task ends with success even when nothing could be sent.
 */
#include "game/services/analytics/level/set_analytic_data.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/diagnostics/debug.h"
#include "engine/core/loop/time.h"
#include "engine/core/scene/scene_object.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "game/level_flow/tutorials/tutorial_controller.h"
#include "game/rope/drawing/rope_controller.h"
#include "game/rope/drawing/rope_pack.h"
#include "game/rope/drawing/rope_pin.h"
#include "game/services/analytics/ads/ga_event_proxy.h"

namespace game {

namespace {

constexpr const char* kTask = "SetAnalyticData";

// The component on the scene object a global variable holds; null, logged, when any link is missing.
template <class C>
C* ComponentHeld(const kestrun::BlackboardKey* board, const kestrun::SceneObjectCVK* key, const char* field) {
    kestrun::IVariableBlackboard* found = board != nullptr ? kestrun::GlobalBlackboardKeeper::Get(board) : nullptr;
    std::shared_ptr<kestrun::IVariable<engine::Ref<engine::SceneObject>>> variable;
    // The order matters: the key is used only once it and the blackboard are known to exist, and
    // the variable is tested last because TryGet fills it.
    if (found == nullptr || key == nullptr || !key->TryGet(found, variable) || variable == nullptr) {
        engine::Debug::LogError(std::string(kTask) + ": " + field + " is not a variable of the game-mode blackboard; " +
                                "no Used_Solution is sent.");
        return nullptr;
    }
    // The variable may exist and still hold no object; that case and an object without the
    // component share the second error message.
    engine::SceneObject* holder = variable->Value().get();
    C* component = holder != nullptr ? holder->GetComponent<C>() : nullptr;
    if (component == nullptr)
        engine::Debug::LogError(std::string(kTask) + ": the object of " + field + " carries no controller; " +
                                "no Used_Solution is sent.");
    return component;
}

} // namespace

std::string PinPairText(std::vector<PinPair> pairs) {
    // Works on its own copy of the list. Ordering within pairs and then between them makes the
    // text independent of drawing order: (3,2) and (4,1) become (2,3) and (1,4), then "1.4-2.3-".
    for (PinPair& pair : pairs)
        if (pair.Pin2 < pair.Pin1) std::swap(pair.Pin1, pair.Pin2);
    // Pins compare as numbers, so 2 comes before 10, which a sort of the finished texts would
    // reverse.
    std::sort(pairs.begin(), pairs.end(),
              [](const PinPair& a, const PinPair& b) { return a.Pin1 != b.Pin1 ? a.Pin1 < b.Pin1 : a.Pin2 < b.Pin2; });
    std::string text;
    // The "-" closes each pair, the last one included, and an empty list gives an empty text.
    for (const PinPair& pair : pairs) text += std::to_string(pair.Pin1) + "." + std::to_string(pair.Pin2) + "-";
    return text;
}

std::string ParsedTime(float startTime, float now) {
    // Cuts towards zero instead of rounding: start 10 and now 57.3 give 47.3 / 5 = 9.46, sent as
    // "9"; anything under 5 seconds is "0". The integer cast keeps decimals out of the text.
    return std::to_string(static_cast<long long>(std::trunc((now - startTime) / 5.0f)));
}

void SetAnalyticData::OnExecute() {
    kestrun::IVariableBlackboard* progression =
        ProgressionBBKey ? kestrun::GlobalBlackboardKeeper::Get(ProgressionBBKey.get()) : nullptr;
    std::shared_ptr<kestrun::IVariable<int>> levelCount;
    if (progression == nullptr || !LevelCountCVK || !LevelCountCVK->TryGet(progression, levelCount) ||
        levelCount == nullptr) {
        // Success here too, so a missing level count does not make the task fail in its graph.
        EndAction(true);
        return;
    }
    const int level = levelCount->Value();
    // Sent before the controllers are looked up, so the time is reported even when the solution
    // cannot be.
    Send(level, "Parsed_Time", ParsedTime(LevelStartTime.Value(), engine::Time::time()));
    if (const std::optional<std::string> used = UsedSolution()) Send(level, "Used_Solution", *used);
    EndAction(true);
}

std::optional<std::string> SetAnalyticData::UsedSolution() {
    const kestrun::BlackboardKey* board = GameModeBlackboardKey.get();
    TutorialController* tutorial =
        ComponentHeld<TutorialController>(board, TutorialControllerCVK.get(), "TutorialControllerCVK");
    RopeController* ropes = ComponentHeld<RopeController>(board, RopeControllerCVK.get(), "RopeControllerCVK");
    // Tested after both lookups, so if both controllers are missing, both are logged. The rope
    // controller is required even when the tutorial already knows the solution.
    if (tutorial == nullptr || ropes == nullptr) return std::nullopt;
    const int solution = tutorial->GetUsedSolution();
    // -1 stands for no known solution; any other index is sent as it is and the ropes are not
    // read.
    if (solution != -1) return std::to_string(solution);
    std::vector<PinPair> pairs;
    for (const RopeController::PackPtr& pack : ropes->Ropes()) {
        // A pack without both pins cannot form a pair and is left out. If none remain, the result
        // is an empty text, not nullopt, so Used_Solution is still sent.
        if (pack == nullptr || pack->StartPin() == nullptr || pack->EndPin() == nullptr) continue;
        pairs.push_back({pack->StartPin()->PinID, pack->EndPin()->PinID});
    }
    return PinPairText(std::move(pairs));
}

void SetAnalyticData::Send(int level, const char* category, const std::string& value) {
    // Logs the text the proxy returns, so the event name is not put together a second time here.
    const std::string sent = GAEventProxy::SendToGAOnGameFinish(level, category, EventPrefix.Value(), value);
    engine::Debug::Log("GameAnalytics Sent special progression event, " + sent);
}

void SetAnalyticData::Describe(engine::TypeBuilder<SetAnalyticData>& t) {
    using S = SetAnalyticData;
    t.Base<engine::ActionTask>()
        .Field<&S::LevelStartTime>("LevelStartTime")
        .Field<&S::ProgressionBBKey>("ProgressionBBKey")
        .Field<&S::LevelCountCVK>("LevelCountCVK")
        .Field<&S::GameModeBlackboardKey>("GameModeBlackboardKey")
        .Field<&S::TutorialControllerCVK>("TutorialControllerCVK")
        .Field<&S::RopeControllerCVK>("RopeControllerCVK")
        .Field<&S::SendExtraEventIfSolutionFound>("SendExtraEventIfSolutionFound")
        .Field<&S::EventPrefix>("EventPrefix");
}

} // namespace game
