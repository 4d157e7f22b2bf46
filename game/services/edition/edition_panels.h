#pragma once
// The edition's panel states: state components placed in the states of the
// game's UI panels (as a rule the showing state). The panel enters them as
// their actor when it reaches that state and exits them when it leaves it;
// they set the edition's game state, wire the panel's buttons, show the
// channel's own buttons and open or close the native ad and the push view
// through the edition front.
//
//   {"type": "Panel_LevelFail", "fields": {"_objSolve": {"ref": 4},
//     "_btnRestart": {"ref": 6}, "_btnSolve": {"ref": 8}}}
//
// A missing reference is passed over.

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/actors/core/state_components/mono_state_component.h"

namespace engine {
class Button;
class SceneObject;
} // namespace engine

namespace game {

// The main menu: game state MENU.
class Panel_MainUI_QZ : public kestrun::MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<Panel_MainUI_QZ>& t) { t.Base<kestrun::MonoStateComponent>(); }

protected:
    void OnAnyEnter() override;
};

// The level's own panel: game state PLAY.
class Panel_GamePlay_QZ : public kestrun::MonoStateComponent {
public:
    static void Describe(engine::TypeBuilder<Panel_GamePlay_QZ>& t) { t.Base<kestrun::MonoStateComponent>(); }

protected:
    void OnAnyEnter() override;
};

// The fail panel: game state FAIL, the solve element only while the
// "level_fail_mfzs" video is ready, the restart's interstitial and record.
class Panel_LevelFail : public kestrun::MonoStateComponent {
public:
    void OnClickReatart();

    static void Describe(engine::TypeBuilder<Panel_LevelFail>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    engine::Ref<engine::SceneObject> _objSolve_;
    engine::Ref<engine::Button> _btnRestart_;
    engine::Ref<engine::Button> _btnSolve_;
    engine::Ref<engine::Button> bound_;
};

// The finish panel: its restart asks for the "game_fail" interstitial.
class Panel_LevelFinish : public kestrun::MonoStateComponent {
public:
    void OnClickRestart();

    static void Describe(engine::TypeBuilder<Panel_LevelFinish>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    engine::Ref<engine::Button> btnRestart_;
    engine::Ref<engine::Button> bound_;
};

// The settings panel: the native ad while it shows (and, in the main menu, a
// hold on the push view), the publisher's documents, and on "vivo" the user
// feedback and the customer-service element. Its buttons are bound once,
// when it wakes.
class Panel_Setting_QZ : public kestrun::MonoStateComponent {
public:
    void ClosePanel();
    void OpenPanel() {}
    void OpenUserFeedbackPanel();
    void CloseUserFeedbackPanel();
    void OpenUserAgreement();
    void OpenPrivacyPolicy();

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(engine::TypeBuilder<Panel_Setting_QZ>& t);

protected:
    void OnAnyEnter() override;

private:
    void Bind(bool on);

    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::Button> btnPrivacyPolicy_;
    engine::Ref<engine::Button> btnUserAgreement_;
    engine::Ref<engine::Button> btnUserFeedback_;
    engine::Ref<engine::Button> btnCloseUserFeedback_;
    engine::Ref<engine::SceneObject> objUserFeedback_;
    engine::Ref<engine::SceneObject> objKf_;
    bool bound_ = false;
};

// The store panel: the more-games button on "oppo".
class Panel_Store : public kestrun::MonoStateComponent {
public:
    void OnClickMoreGame();

    static void Describe(engine::TypeBuilder<Panel_Store>& t);

protected:
    void OnAnyEnter() override;
    void OnAnyExit() override;

private:
    engine::Ref<engine::Button> btnMoreGame_;
    engine::Ref<engine::Button> bound_;
};

} // namespace game
