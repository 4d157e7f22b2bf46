#pragma once
// Run-time type descriptions: what a managed runtime gives for free and C++
// does not (a type's name, base, fields in declaration order, creation by
// type). Each reflected class describes itself next to its declaration:
//
//   struct Spinner : Component {
//       float speed = 90;
//       Ref<SceneObject> target;
//       static void Describe(TypeBuilder<Spinner>& t) {
//           t.Base<Component>().Field<&Spinner::speed>("speed").Field<&Spinner::target>("target");
//       }
//   };
//   RegisterType<Spinner>();   // one line per type, in the library's Register...Types()

#include <cstdint>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
struct TypeInfo;

// Maps engine objects of a copied hierarchy to their copies.
class ObjectRemap {
public:
    virtual ~ObjectRemap() = default;
    virtual Object* Map(Object* original) const = 0;
};

// Visits the engine-object references inside a field value so that a copy
// can point at the copied objects. Specialised for Ref and for containers.
template <class M, class = void>
struct RefVisitor {
    static constexpr bool kHasRefs = false;
    static void Remap(M&, const ObjectRemap&) {}
};

template <class E>
struct RefVisitor<std::vector<E>> {
    static constexpr bool kHasRefs = RefVisitor<E>::kHasRefs;
    static void Remap(std::vector<E>& values, const ObjectRemap& remap) {
        if constexpr (kHasRefs)
            for (E& value : values) RefVisitor<E>::Remap(value, remap);
    }
};

enum class FieldAccess : uint8_t { Public, Protected, Private };

struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* declaringType = nullptr;
    FieldAccess access = FieldAccess::Public;
    // Authored: copied by Instantiate and written to content and saves.
    bool serialized = true;
    bool hasRefs = false;
    void (*copy)(const void* source, void* target) = nullptr;
    void (*remap)(void* object, const ObjectRemap& remap) = nullptr;
    void* (*address)(void* object) = nullptr;
    const void* (*constAddress)(const void* object) = nullptr;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    // Converts a pointer to this type into a pointer to its base.
    void* (*toBase)(void* object) = nullptr;
    std::vector<FieldInfo> fields; // this type's own fields, in declaration order
    // Parameterless creation; null for abstract types.
    void* (*create)() = nullptr;
    bool isEngineObject = false;
    bool isComponent = false;
    bool isDataAsset = false;
    bool isAbstract = false;

    bool IsSubclassOf(const TypeInfo& other) const;
    // Own fields first, then the bases' fields, nearest base first.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;

    // Copies every authored field of source into target (both this type).
    void CopySerializedFields(const void* source, void* target) const;

    // Calls visit(field, fieldOwner) for every field of object (a pointer to
    // this type), bases last, with the pointer adjusted to the declaring type.
    template <class Visit>
    void ForEachField(void* object, Visit&& visit) const {
        for (const TypeInfo* t = this; t != nullptr; t = t->base) {
            for (const FieldInfo& field : t->fields) visit(field, object);
            if (t->base != nullptr) object = t->toBase(object);
        }
    }
};

} // namespace engine
