/*
 * Makes the tween enums known to the type registry, pairing each ease and loop type with a name
 * and a number through a single call that registers both.
 */
#include "engine/tween/tween_types.h"

#include "engine/core/types/type_registry.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

void RegisterTweenTypes() {
    RegisterEnum<Ease>({{"Unset", 0},        {"Linear", 1},     {"InSine", 2},      {"OutSine", 3},
                        {"InOutSine", 4},    {"InQuad", 5},     {"OutQuad", 6},     {"InOutQuad", 7},
                        {"InCubic", 8},      {"OutCubic", 9},   {"InOutCubic", 10}, {"InQuart", 11},
                        {"OutQuart", 12},    {"InOutQuart", 13}, {"InQuint", 14},   {"OutQuint", 15},
                        {"InOutQuint", 16},  {"InExpo", 17},    {"OutExpo", 18},    {"InOutExpo", 19},
                        {"InCirc", 20},      {"OutCirc", 21},   {"InOutCirc", 22},  {"InElastic", 23},
                        {"OutElastic", 24},  {"InOutElastic", 25}, {"InBack", 26},  {"OutBack", 27},
                        {"InOutBack", 28},   {"InBounce", 29},  {"OutBounce", 30},  {"InOutBounce", 31}});
    // The numbers repeat those of LoopType in tween.h, so a change there has to be made here as
    // well.
    RegisterEnum<LoopType>({{"Restart", 0}, {"Yoyo", 1}});
}

} // namespace engine
