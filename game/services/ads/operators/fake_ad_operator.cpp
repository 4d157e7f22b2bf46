/*
 * Logs requests as text and keeps the latest show, which Answer later reports on.
 */
#include "game/services/ads/operators/fake_ad_operator.h"

namespace game {

void FakeAdOperator::RequestShow(const AdRequestArgs& args, const AdAdditionalData* additionalData) {
    calls_.push_back("RequestShow " + args.Placement);
    lastShow_ = args;
    lastShowHadData_ = additionalData != nullptr;
    lastShowData_.clear();
    // Copied, so the test can read the pairs after the caller's map is gone. Null and an empty map
    // both leave the list empty; lastShowHadData_ tells them apart.
    if (additionalData != nullptr)
        for (const auto& [key, value] : *additionalData) lastShowData_.emplace_back(key, value);
}

void FakeAdOperator::RequestHide(const AdRequestArgs& args, const AdAdditionalData*) {
    calls_.push_back("RequestHide " + args.Placement);
}

void FakeAdOperator::Answer(AdResult result) const { Report(result, lastShow_); }

void FakeAdOperator::Describe(engine::TypeBuilder<FakeAdOperator>& t) {
    t.Base<BaseAdOperator>().Field<&FakeAdOperator::Ready>("Ready");
}

} // namespace game
