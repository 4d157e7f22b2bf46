#pragma once
// A test double of an ad operator: the test sets its readiness; it records
// loads, shows and hides, and answers the last show request when told:
//
//   auto fake = std::make_shared<FakeAdOperator>();
//   handler->SetAdOperator(fake);
//   proxy->ShowRV(onEnded, "RV_Request_Extra_Rope_Endgame");   // fake->Calls(): "RequestShow RV_Request_..."
//   fake->Display(); fake->Reward(); fake->Hide();              // onEnded(true)
//
// Content may author it too: {"$type": "FakeAdOperator", "Ready": true}.

#include <string>
#include <vector>

#include "game/services/ads/operators/ad_operator.h"

namespace game {

class FakeAdOperator final : public BaseAdOperator {
public:
    bool Ready = true;

    bool GetIsReadyFromSDK() override { return Ready; }
    void ExecuteLoad() override { calls_.push_back("ExecuteLoad"); }
    void RequestShow(const AdRequestArgs& args, const AdAdditionalData* additionalData) override;
    void RequestHide(const AdRequestArgs& args, const AdAdditionalData*) override;

    // Answers for the last show request, as an SDK reports them.
    void Display() const { Answer(AdResult::Displayed); }
    void Reward() const { Answer(AdResult::ReceivedReward); }
    void Hide() const { Answer(AdResult::Hidden); }
    void FailToDisplay() const { Answer(AdResult::FailedToDisplay); }
    void Answer(AdResult result) const;

    const std::vector<std::string>& Calls() const { return calls_; }
    const AdRequestArgs& LastShow() const { return lastShow_; }
    // The additional data of the last show, by key and text; empty when it had none.
    const std::vector<std::pair<std::string, std::string>>& LastShowData() const { return lastShowData_; }
    bool LastShowHadData() const { return lastShowHadData_; }
    // Whether a handler's result callback is set.
    bool HasResultCallback() const { return static_cast<bool>(ResultCallback()); }

    static void Describe(engine::TypeBuilder<FakeAdOperator>& t);

private:
    std::vector<std::string> calls_;
    AdRequestArgs lastShow_;
    std::vector<std::pair<std::string, std::string>> lastShowData_;
    bool lastShowHadData_ = false;
};

} // namespace game
