#pragma once
// The node and task classes a graph file may name, one line per class (in
// its library's Register...Types()), like the run-time types:
//
//   NodeClassRegistry::Register<BranchNode>("Branch");
//   NodeClassRegistry::Register<GetVariable<float>>("GetVariable", "Single");  // a generic family member
//   NodeClassRegistry::Register<SendGraphEventTask>("SendGraphEvent");           // a task
//   NodeClassRegistry::RegisterMember<Core>("GetValue", "Single", &form, &Make); // a member of a one-class family
//
// Registering also registers the class's run-time type, whose described
// fields a graph file restores.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/types/type_registry.h"

namespace engine {

class FlowNode;
class GraphTask;

class NodeClassRegistry {
public:
    NodeClassRegistry() = delete;

    // create makes a T (fields are restored through type at that address);
    // asNode or asTask, whichever fits, views it as its base.
    struct Entry {
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> (*create)() = nullptr;
        FlowNode* (*asNode)(void* made) = nullptr;
        GraphTask* (*asTask)(void* made) = nullptr;
        // A family member: made from argument instead (see RegisterMember).
        std::shared_ptr<void> (*createFrom)(const void* argument) = nullptr;
        const void* argument = nullptr;

        std::shared_ptr<void> Make() const { return createFrom != nullptr ? createFrom(argument) : create(); }
    };

    template <class T>
    static void Register(std::string_view name, std::string_view typeArgument = {}) {
        Entry entry{&RegisterType<T>(NameOf(name, typeArgument)), [] { return std::shared_ptr<void>(std::make_shared<T>()); }};
        if constexpr (std::is_base_of_v<FlowNode, T>)
            entry.asNode = [](void* made) -> FlowNode* { return static_cast<T*>(made); };
        else
            entry.asTask = [](void* made) -> GraphTask* { return static_cast<T*>(made); };
        Add(name, typeArgument, entry);
    }

    // A member of a node family whose members share one class T, told apart
    // by argument (what T's constructor takes: the member's port types and
    // value functions), so a family costs one class, not one per type:
    //
    //   NodeClassRegistry::RegisterMember<GetValueCore>("GetValue", "Single", &kFloatForm, &MakeGetValue);
    //
    // T's own type is registered by its library; its fields are restored.
    template <class T>
    static void RegisterMember(std::string_view name, std::string_view typeArgument, const void* argument,
                               std::shared_ptr<void> (*create)(const void* argument)) {
        static_assert(std::is_base_of_v<FlowNode, T>, "family members are flow nodes");
        Entry entry{&TypeOf<T>(), nullptr, [](void* made) -> FlowNode* { return static_cast<T*>(made); }, nullptr,
                    create, argument};
        Add(name, typeArgument, entry);
    }

    // Null when no class is registered under the name and type argument.
    static const Entry* Find(std::string_view name, std::string_view typeArgument = {});

    struct Listed {
        std::string name, typeArgument;
        const Entry* entry = nullptr;
    };
    // Every registered class, by name, then type argument.
    static std::vector<Listed> All();
    // "unknown node class 'X' (nearest: ...)", or the type arguments a known
    // class takes when only the argument is wrong.
    static std::string UnknownNodeMessage(std::string_view name, std::string_view typeArgument);
    static std::string UnknownTaskMessage(std::string_view name);

private:
    static void Add(std::string_view name, std::string_view typeArgument, Entry entry);
    static std::string NameOf(std::string_view name, std::string_view typeArgument);
};

} // namespace engine
