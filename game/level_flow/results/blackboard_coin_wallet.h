#pragma once
// The player's coins (and any counted item) kept as int variables of one
// global blackboard, the variable's id being the item-key text: the wallet
// the result screen credits until the inventory takes this over.
//
//   {"type": "BlackboardCoinWallet", "fields": {"_blackboardKey": "flow/boards/Wallet"}}
//
// It serves as ResultServices' wallet while it is enabled. An item the
// blackboard has no variable for counts 0 and is not stored (logged once):
// only authored variables are saved and read back, so a count kept in a
// variable made at run time would be lost at the next start.

#include <set>
#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/blackboards/core/blackboard_key.h"
#include "framework/variables/core/variable.h"
#include "game/level_flow/results/result_services.h"

namespace game {

class BlackboardCoinWallet : public engine::Component, public ICoinWallet {
public:
    int GetItemCount(const std::string& itemKey) const override;
    void SetItemCount(const std::string& itemKey, int count) override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<BlackboardCoinWallet>& t);

private:
    // The item's variable, or null after the one log line.
    std::shared_ptr<kestrun::IVariable<int>> Item(const std::string& itemKey) const;

    engine::Ref<kestrun::BlackboardKey> blackboardKey_;
    mutable std::set<std::string> reported_;
};

} // namespace game
