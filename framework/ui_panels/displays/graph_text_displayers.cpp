/*
 * Shows a global graph variable in a label between a prefix and a suffix. On entry the base class
 * finds the variable by the name its subclass gives, asks Accepts whether the type fits, writes
 * the text and then listens. Each change runs Refresh, which takes the middle part from ValueText.
 * StopListening runs on entry, exit and destruction, so at most one listener is attached at a
 * time.
 */
#include "framework/ui_panels/displays/graph_text_displayers.h"

#include "engine/graph/graph_blackboard.h"
#include "framework/variables/key_families/scalar_keys.h"

namespace kestrun {

void IndexVariableTextDisplayer::SetVariableKey(intCVK* key, int addition) {
    variableKey_ = key;
    addition_ = addition;
}

void GraphVariableTextDisplayer::Configure(BlackboardKey* blackboard, std::string prefix, std::string suffix,
                                           engine::TextLabel* text) {
    blackboardKey_ = blackboard;
    prefixText_ = std::move(prefix);
    suffixText_ = std::move(suffix);
    text_ = text;
}

// A missing blackboard or variable shows nothing and listens to nothing.
void GraphVariableTextDisplayer::OnAnyEnter() {
    MonoStateComponent::OnAnyEnter();
    // Entering twice without an exit would otherwise overwrite listenerId_, and the earlier
    // listener could no longer be removed.
    StopListening();
    const BlackboardKey* key = blackboardKey_.get();
    engine::GraphBlackboard* board = key == nullptr ? nullptr : engine::GraphBlackboard::FindGlobal(key->BlackboardID());
    const std::shared_ptr<engine::GraphVariableBase>* found = board == nullptr ? nullptr : board->FindShared(VariableName());
    if (found == nullptr || *found == nullptr) return;
    // Shared ownership keeps the variable alive while it is listened to, even if the blackboard
    // lets go of it, so the raw variable_ stays valid until StopListening.
    kept_ = *found;
    variable_ = kept_.get();
    // On a mismatch listenerId_ is still 0, so this only clears the two pointers, and variable()
    // gives null.
    if (!Accepts(*variable_)) return StopListening();
    // Writes the present value at once; the listener covers only the changes after it.
    Refresh();
    listenerId_ = variable_->AddValueChangedListener([this](const engine::Boxed&) { Refresh(); });
}

void GraphVariableTextDisplayer::OnAnyExit() {
    MonoStateComponent::OnAnyExit();
    StopListening();
}

// The graph variable outlives the state: its listener holds no weak target.
void GraphVariableTextDisplayer::OnDestroy(bool applicationQuitting) {
    (void)applicationQuitting;
    StopListening();
}

void GraphVariableTextDisplayer::StopListening() {
    // An id of 0 stands for no listener. Removal needs variable_, so it comes before the clearing,
    // and kept_ is released last because it may be the variable's last owner.
    if (variable_ != nullptr && listenerId_ != 0) variable_->RemoveValueChangedListener(listenerId_);
    listenerId_ = 0;
    variable_ = nullptr;
    kept_ = nullptr;
}

void GraphVariableTextDisplayer::Refresh() {
    if (engine::TextLabel* label = text_.get(); label != nullptr && variable_ != nullptr)
        label->text = prefixText_ + ValueText() + suffixText_;
}

void GraphVariableTextDisplayer::Describe(engine::TypeBuilder<GraphVariableTextDisplayer>& t) {
    using engine::FieldAccess;
    using D = GraphVariableTextDisplayer;
    t.Base<MonoStateComponent>()
        .Field<&D::blackboardKey_>("_blackboardKey", FieldAccess::Private)
        .Field<&D::prefixText_>("_prefixText", FieldAccess::Private)
        .Field<&D::suffixText_>("_suffixText", FieldAccess::Private)
        .Field<&D::text_>("_text", FieldAccess::Private);
}

// --- any type

std::string GlobalBlackboardVariableTextDisplayer::VariableName() const {
    const CustomVariableKey<>* key = variableKey_.get();
    return key == nullptr ? std::string() : key->VariableID();
}

// Refresh, which calls this, has already checked that the variable is set.
std::string GlobalBlackboardVariableTextDisplayer::ValueText() const { return variable()->ReadBoxed().ToString(); }

void GlobalBlackboardVariableTextDisplayer::Describe(engine::TypeBuilder<GlobalBlackboardVariableTextDisplayer>& t) {
    t.Base<GraphVariableTextDisplayer>().Field<&GlobalBlackboardVariableTextDisplayer::variableKey_>(
        "_variableKey", engine::FieldAccess::Private);
}

// --- int

std::string IndexVariableTextDisplayer::VariableName() const {
    const intCVK* key = variableKey_.get();
    return key == nullptr ? std::string() : key->VariableID();
}

// Anything but an int variable, a float one for example, is refused on entry: the label keeps its
// text and no listener is added.
bool IndexVariableTextDisplayer::Accepts(const engine::GraphVariableBase& variable) const {
    return dynamic_cast<const engine::GraphVariable<int>*>(&variable) != nullptr;
}

std::string IndexVariableTextDisplayer::ValueText() const {
    const auto* typed = dynamic_cast<const engine::GraphVariable<int>*>(variable());
    // The addition changes the shown text only: a stored 4 with an addition of -1 shows 3, and the
    // variable stays 4.
    return typed == nullptr ? std::string() : std::to_string(typed->Read() + addition_);
}

void IndexVariableTextDisplayer::Describe(engine::TypeBuilder<IndexVariableTextDisplayer>& t) {
    using engine::FieldAccess;
    // The blackboard, prefix, suffix and label are described by the base; only the key and the
    // addition are added here.
    t.Base<GraphVariableTextDisplayer>()
        .Field<&IndexVariableTextDisplayer::variableKey_>("_variableKey", FieldAccess::Private)
        .Field<&IndexVariableTextDisplayer::addition_>("_addition", FieldAccess::Private);
}

} // namespace kestrun
