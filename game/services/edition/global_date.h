#pragma once
// The edition layer's process-wide state: the distribution channel the
// edition SDK reported, a coarse game state, the banner-open flag and the
// revival flag and count; and whether the pointer is over a UI element.
//
//   GlobalDate::channel = sdk.Core().GetChannel();   // the loading screen
//   if (GlobalDate::gameState == GlobalDate::GameState::MENU) front->ClosePushView();
//
// Nothing here is stored; the engine reset puts every value back.

#include <string>

#include "engine/math/vector2.h"

namespace game {

class GlobalDate {
public:
    enum class GameState : int { NONE = 0, MENU = 1, PLAY = 2, SHOP = 3, SUCCESS = 4, FAIL = 5 };

    GlobalDate() = delete;

    // "oppo", "huawei" and "vivo" change behaviour; anything else matches no rule.
    static inline std::string channel;
    static inline GameState gameState = GameState::NONE;
    static inline bool isOpenBanner = false;
    static inline bool isRevival = false;
    static inline int revivalNum = 0;

    static bool IsChannel(const char* name) { return channel == name; }

    // On a phone: the frame a first touch begins over a UI element; elsewhere:
    // every frame the left mouse button is held over one.
    static bool isMousePositionOverUI();
    // "null EventSystem" (an error) and false without a UI event system.
    static bool IsPointerOverSceneObject(engine::Vector2 mousePosition);

    static void ResetState();
};

} // namespace game
