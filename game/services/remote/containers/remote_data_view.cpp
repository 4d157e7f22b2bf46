/*
 * Connects the level variation's variable to the console: Bind stores a shared variable, and the
 * option reads and writes through it.
 */
#include "game/services/remote/containers/remote_data_view.h"

namespace game {

bool LevelVariationRemoteDataView::Bind(const std::string& fieldName, std::shared_ptr<kestrun::IVariable<>> variable) {
    if (fieldName != "LevelVariation_Var") return false;
    // A null variable fails this cast just as one of another type does, and the earlier binding
    // then stays.
    auto typed = std::dynamic_pointer_cast<kestrun::IVariable<int>>(variable);
    if (!typed) return false;
    LevelVariation_Var = std::move(typed);
    return true;
}

std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>> LevelVariationRemoteDataView::Options() {
    // The callbacks hold a bare this, so the option must not outlive the view; they look the
    // variable up when called and so follow a later Bind.
    auto option = std::make_shared<kestrun::ConsoleOption<int>>([this] { return LevelVariation(); },
                                                                [this](int value) { SetLevelVariation(value); });
    option->Name = "LevelVariation";
    option->Category = "Remote";
    return {option};
}

} // namespace game
