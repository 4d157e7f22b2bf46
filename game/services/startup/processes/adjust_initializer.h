#pragma once
// The scene component kept for the attribution service: it holds the two
// app tokens, and neither its first frame nor InitAdjust starts anything
// (the start-up process InitializeAdjustProcess is the one that reports).

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace game {

class AdjustInitializer : public engine::Component {
public:
    void InitAdjust(const std::string&) {}

    static void Describe(engine::TypeBuilder<AdjustInitializer>& t);

private:
    std::string iosAppToken_;
    std::string androidAppToken_;
};

} // namespace game
