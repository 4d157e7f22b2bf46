#include "game/level_flow/results/blackboard_coin_wallet.h"

#include "engine/core/diagnostics/debug.h"
#include "framework/blackboards/core/global_blackboard_keeper.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace game {

std::shared_ptr<kestrun::IVariable<int>> BlackboardCoinWallet::Item(const std::string& itemKey) const {
    kestrun::IVariableBlackboard* board = kestrun::GlobalBlackboardKeeper::Get(blackboardKey_.get());
    if (board != nullptr && board->GetBoxed(itemKey) != nullptr)
        if (auto variable = board->Get<int>(itemKey)) return variable;
    if (reported_.insert(itemKey).second)
        engine::Debug::LogError("BlackboardCoinWallet " + name() + ": the wallet blackboard " +
                                    (blackboardKey_ ? blackboardKey_->BlackboardID() : std::string("(none)")) +
                                    " has no int variable " + itemKey + "; it counts 0 and is not kept.",
                                this);
    return nullptr;
}

int BlackboardCoinWallet::GetItemCount(const std::string& itemKey) const {
    const auto variable = Item(itemKey);
    return variable == nullptr ? 0 : variable->Value();
}

void BlackboardCoinWallet::SetItemCount(const std::string& itemKey, int count) {
    if (const auto variable = Item(itemKey)) variable->SetValue(count);
}

void BlackboardCoinWallet::OnEnable() { ResultServices::SetWallet(this); }

void BlackboardCoinWallet::OnDisable() {
    if (ResultServices::Wallet() == this) ResultServices::SetWallet(nullptr);
}

void BlackboardCoinWallet::Describe(engine::TypeBuilder<BlackboardCoinWallet>& t) {
    t.Base<engine::Component>().Field<&BlackboardCoinWallet::blackboardKey_>("_blackboardKey", engine::FieldAccess::Private);
}

} // namespace game
