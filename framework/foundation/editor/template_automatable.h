#pragma once
// Set-up steps that tooling runs on template objects in the editor. Editor
// only: while the game plays an automatable destroys itself at creation,
// unless told to stay.
//
//   class PlaceDoors : public TemplateAutomatable { void OnRun() override; };
//   automatable->Run();                      // from the set-up tooling

#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

class TemplateAutomatable : public engine::Component {
public:
    static constexpr const char* kAutomatableInfo =
        "Automatables run only in editor mode, on templates; they destroy themselves when the game starts.";

    // Runs the step. A step that is already running (a list that reaches
    // itself through another list) is refused with an error.
    void Run();

    // Editor bookkeeping of changed objects and undo steps; nothing in the game.
    void MarkForChange(engine::Object* engineObject) { (void)engineObject; }
    void MarkUndo(engine::Object* engineObject, const std::string& undoName) {
        (void)engineObject;
        (void)undoName;
    }

    const std::string& AutomatableInfo() const { return automatableInfo_; }
    bool DontDestroyOnAwake() const { return dontDestroyOnAwake_; }
    void SetDontDestroyOnAwake(bool value) { dontDestroyOnAwake_ = value; }

    static void Describe(engine::TypeBuilder<TemplateAutomatable>& t) {
        t.Base<engine::Component>()
            .RuntimeField<&TemplateAutomatable::automatableInfo_>("_automatableInfo")
            .Field<&TemplateAutomatable::dontDestroyOnAwake_>("_dontDestroyOnAwake", engine::FieldAccess::Private);
    }

protected:
    virtual void OnRun() {}
    void Awake() override;

private:
    std::string automatableInfo_ = kAutomatableInfo;
    bool dontDestroyOnAwake_ = false;
    bool running_ = false;
};

// Runs a list of automatables in order, never itself.
class ListAutomatable : public TemplateAutomatable {
public:
    std::vector<engine::Ref<TemplateAutomatable>>& Automatables() { return automatables_; }

    static void Describe(engine::TypeBuilder<ListAutomatable>& t) {
        t.Base<TemplateAutomatable>().Field<&ListAutomatable::automatables_>("_automatables",
                                                                            engine::FieldAccess::Private);
    }

protected:
    void OnRun() override;

private:
    std::vector<engine::Ref<TemplateAutomatable>> automatables_;
};

} // namespace kestrun
