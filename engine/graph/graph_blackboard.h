#pragma once
// The graph blackboard: the named variables of a graph, each with a value
// type and a value. A graph owner's nodes and tasks bind their blackboard
// parameters to it by name. A blackboard marked global is found by its
// scene object's name from anywhere.
//
//   auto* board = object->AddComponent<GraphBlackboard>();
//   board->AddVariable("score", TypeOf<int>());
//   board->FindVariable<int>("score")->Write(3);
//   GraphBlackboard::FindGlobal("Level")->FindVariable("score");

#include <memory>
#include <string>
#include <vector>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"
#include "engine/graph/graph_variable.h"

namespace engine {

class GraphBlackboard : public Component {
public:
    ~GraphBlackboard() override;

    // A variable of any value type, or null.
    GraphVariableBase* FindVariable(const std::string& name) const;
    const std::shared_ptr<GraphVariableBase>* FindShared(const std::string& name) const;
    // The variable when it is of value type T, else null.
    template <class T>
    GraphVariable<T>* FindVariable(const std::string& name) const {
        return dynamic_cast<GraphVariable<T>*>(FindVariable(name));
    }
    // A new variable holding the type's default; an existing one of the
    // name is kept and answered. Null (logged) for a type no variable
    // class is registered for.
    GraphVariableBase* AddVariable(const std::string& name, const TypeInfo& valueType);
    void RemoveVariable(const std::string& name);
    const std::vector<std::shared_ptr<GraphVariableBase>>& variables() const { return variables_; }

    bool isGlobal() const { return isGlobal_; }
    void SetGlobal(bool global);
    // The global blackboard of that scene object name, or null.
    static GraphBlackboard* FindGlobal(const std::string& name);

    void Awake() override;
    void OnDestroy(bool applicationQuitting) override;

    static void Describe(TypeBuilder<GraphBlackboard>& t);

private:
    std::vector<std::shared_ptr<GraphVariableBase>> variables_;
    bool isGlobal_ = false;
};

} // namespace engine
