#pragma once
// Run-time type descriptions: what a managed runtime gives for free and C++
// does not (a type's short name, kind, base and interfaces, fields in
// declaration order, creation by type, a JSON form). Each reflected class
// describes itself next to its declaration:
//
//   struct Spinner : Component {
//       float speed = 90;
//       Ref<SceneObject> target;
//       static void Describe(TypeBuilder<Spinner>& t) {
//           t.Base<Component>().Field<&Spinner::speed>("speed").Field<&Spinner::target>("target");
//       }
//   };
//   RegisterType<Spinner>();   // one line per type, in the library's Register...Types()
//
// Field types register themselves (numbers, strings, math types, Ref<T>,
// std::shared_ptr<T>, std::vector, std::array, OrderedMap, OrderedSet,
// registered enums and classes).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;
class Boxed;
class JsonReadContext;
class JsonWriteContext;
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

// The scalar kinds the JSON traits and boxes read directly.
enum class PrimitiveKind : uint8_t {
    None, Bool, Char, SByte, Byte, Int16, UInt16, Int32, UInt32, Int64, UInt64, Single, Double,
    String,         // std::string: null reads as empty
    OptionalString, // std::optional<std::string>: null kept apart from empty
};

// How a value of the described C++ type refers to what it declares: in place,
// or as a handle to an engine object (Ref<T>), or shared (std::shared_ptr<T>).
enum class Holder : uint8_t { Inline, EngineRef, Shared };

enum class CollectionKind : uint8_t { None, Array, List, Dictionary, Set };

struct EnumValue {
    std::string name;
    int64_t value = 0;
};

// Type-erased operations of a collection type; addresses are of the
// collection, elements are values of elementType / keyType / valueType.
struct CollectionOps {
    size_t (*count)(const void* collection) = nullptr;
    // List, array, set: element i. Dictionary: value i.
    void* (*at)(void* collection, size_t i) = nullptr;
    // Dictionary: key i.
    const void* (*keyAt)(const void* collection, size_t i) = nullptr;
    // List: appends a copy of element. Set: inserts it (false when present).
    bool (*append)(void* collection, const void* element) = nullptr;
    // List: appends a default element and gives its address.
    void* (*appendDefault)(void* collection) = nullptr;
    // Dictionary: adds key with value (false when the key is present).
    bool (*add)(void* collection, const void* key, const void* value) = nullptr;
    // Dictionary: the value of key; set: the element; null when missing.
    void* (*find)(void* collection, const void* key) = nullptr;
    void (*clear)(void* collection) = nullptr;
};

// The values a number field gives a meaning to; content outside them is
// logged with the file and field and clamped to the nearest one.
enum class FieldRange : uint8_t { Any, NotNegative, Positive };

struct FieldInfo {
    std::string name;
    std::type_index type = typeid(void);
    // The described type of the member as stored (a Ref<T> member has the
    // Ref holder's type; its Declared() is T).
    const TypeInfo* fieldType = nullptr;
    const TypeInfo* declaringType = nullptr;
    // Bytes from the start of the declaring type to the member. A member of
    // the declaring type itself never lies in a virtual base, so the offset
    // holds in every object that contains that type.
    size_t offset = 0;
    FieldAccess access = FieldAccess::Public;
    // Authored: copied by Instantiate and written to content and saves.
    bool serialized = true;
    // The field type maps engine-object references (fieldType->remapRefs).
    bool hasRefs = false;
    // Checked where content is read (number fields only).
    FieldRange range = FieldRange::Any;
    // A number or small vector whose NaN or infinity means nothing: content
    // that gives one keeps the value the field had.
    bool finite = false;

    // owner is a pointer to the declaring type.
    void* address(void* owner) const { return static_cast<char*>(owner) + offset; }
    const void* constAddress(const void* owner) const { return static_cast<const char*>(owner) + offset; }
    // Copies the member of source into target, by the field type's own
    // assignment; both point to the declaring type.
    void copy(const void* source, void* target) const;
    // Points the references inside the member at the copies; a no-op for a
    // field without references.
    void remap(void* owner, const ObjectRemap& remap) const;

    // Reads and writes through a box; owner points to the declaring type.
    // A box of the wrong type raises InvalidCastError, null into a value
    // type NullReferenceError.
    Boxed GetValue(const void* owner) const;
    void SetValue(void* owner, const Boxed& value) const;
};

struct InterfaceLink {
    const TypeInfo* type = nullptr;
    void* (*cast)(void* object) = nullptr;
};

struct TypeInfo {
    std::string name;     // the short name: "Single", "List`1"
    std::string fullName; // unique among registered types: "List<Single>"
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    // Converts a pointer to this type into a pointer to its base.
    void* (*toBase)(void* object) = nullptr;
    std::vector<InterfaceLink> interfaces;
    std::vector<FieldInfo> fields; // this type's own fields, in declaration order

    // Parameterless creation of an engine object or plain class (new T);
    // null for abstract types. The engine object factories use this.
    void* (*create)() = nullptr;
    // Value operations on the C++ type described (holders included).
    std::shared_ptr<void> (*createShared)() = nullptr;
    std::shared_ptr<void> (*clone)(const void* value) = nullptr;
    void (*assign)(void* target, const void* source) = nullptr;
    // The type's own equality; null when it has none.
    bool (*equals)(const void* a, const void* b) = nullptr;
    // The type's own text form; null when it has none.
    std::string (*toString)(const void* value) = nullptr;
    // Points the engine-object references inside a value at the copies of
    // a copied hierarchy; null for a type that holds none (see RefVisitor).
    void (*remapRefs)(void* value, const ObjectRemap& remap) = nullptr;

    bool isValueType = false;
    bool isInterface = false;
    bool isAbstract = false;
    bool isEnum = false;
    bool isPrimitive = false;
    bool isString = false;
    bool isCallback = false;
    bool isEngineObject = false;
    bool isComponent = false;
    bool isDataAsset = false;
    // Registered under a name given by its library, not one made up on first
    // use; an explicit name replaces a made-up one.
    bool explicitName = false;
    PrimitiveKind primitive = PrimitiveKind::None;

    // Enumerations: named values in declaration order, and the size of the
    // underlying integer.
    std::vector<EnumValue> enumValues;
    uint8_t enumSize = 0;
    bool enumSigned = true;

    // Collections: the stored element, key and value types.
    CollectionKind collection = CollectionKind::None;
    const TypeInfo* elementType = nullptr; // list, array, set
    const TypeInfo* keyType = nullptr;     // dictionary
    const TypeInfo* valueType = nullptr;   // dictionary
    size_t arrayLength = 0;
    CollectionOps ops;

    // Holders (Ref<T>, std::shared_ptr<T>, std::optional<std::string>) are
    // described with the type they declare: name and kind are T's.
    Holder holder = Holder::Inline;
    const TypeInfo* target = nullptr;
    Object* (*getObject)(const void* holder) = nullptr;
    // False when object is not a T.
    bool (*setObject)(void* holder, Object* object) = nullptr;
    // The shared object at its most derived address, with its run-time type.
    std::shared_ptr<void> (*getShared)(const void* holder, const TypeInfo** runtimeType) = nullptr;
    // object points to a T (already cast); owner keeps it alive.
    void (*setShared)(void* holder, const std::shared_ptr<void>& owner, void* object) = nullptr;

    // A reader and writer of the type's own JSON form, replacing the
    // generic one (see field_json.h).
    bool (*readJson)(const TypeInfo& type, void* address, const nlohmann::json& value, JsonReadContext& ctx) = nullptr;
    void (*writeJson)(const TypeInfo& type, const void* address, nlohmann::json& out, JsonWriteContext& ctx) = nullptr;

    bool isHolder() const { return holder != Holder::Inline || primitive == PrimitiveKind::OptionalString; }
    // The type a holder declares; the type itself otherwise.
    const TypeInfo& Declared() const { return target != nullptr ? *target : *this; }
    bool IsCollection() const { return collection != CollectionKind::None; }
    bool IsClass() const { return !isValueType; }
    bool CanCreate() const { return createShared != nullptr || create != nullptr; }

    bool IsSubclassOf(const TypeInfo& other) const;
    // True when a value of other can be used where this type is expected:
    // the same type, a subclass or an implementation of this interface.
    bool IsAssignableFrom(const TypeInfo& other) const;
    // Converts a pointer to this type into a pointer to target (a base or an
    // interface); null when target is neither.
    void* CastTo(void* object, const TypeInfo& target) const;

    // Own fields first, then the bases' fields, nearest base first.
    std::vector<const FieldInfo*> AllFields() const;
    // The instance fields the type reports: its own fields, public or not,
    // then the non-private fields of its bases. Private fields of the bases
    // are left out (a clone keeps their constructed values).
    std::vector<const FieldInfo*> InstanceFields() const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    // object points to this type; the result to the field's declaring type.
    void* FieldOwner(void* object, const FieldInfo& field) const;
    const void* FieldOwner(const void* object, const FieldInfo& field) const {
        return FieldOwner(const_cast<void*>(object), field);
    }

    // Enumerations: the name of value, or null when it has none.
    const EnumValue* FindEnumValue(int64_t value) const;
    const EnumValue* FindEnumName(std::string_view valueName) const;
    int64_t ReadEnum(const void* address) const;
    void WriteEnum(void* address, int64_t value) const;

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
