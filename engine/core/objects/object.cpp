/*
 * Tracks live objects in a slot table and destroys them in two stages. Destroy queues a handle
 * while playing, and FlushDestroyQueue passes it to DestroyImmediate, which runs the hooks and
 * then unregisters the object, so handles read null at once. The memory of engine-owned objects
 * waits in the graveyard until FreeDestroyed deletes it. Constructors register and destructors
 * unregister, so objects the engine does not own are tracked too.
 */
#include "engine/core/objects/object.h"

#include <typeindex>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/types/type_name.h"

namespace engine {
namespace {

struct Registry {
    std::vector<detail::ObjectSlot> slots;
    std::vector<uint32_t> freeSlots;
    std::vector<Ref<Object>> destroyQueue;
    std::vector<Ref<Object>> flushing;
    // Destroyed objects whose memory is freed once no engine call is on the
    // stack that may still hold them (a component destroying itself in Awake).
    std::vector<Object*> graveyard;
    int nextInstanceId = 1;
    size_t live = 0;

    Registry() {
        slots.emplace_back(); // slot 0: null
        detail::ObjectTable::slots = slots.data();
    }
};

// Built on first use, so an object constructed during static initialisation still finds a working
// table.
Registry& Reg() {
    static Registry registry;
    return registry;
}

} // namespace

Object::Object() { ObjectRegistry::Register(this); }

Object::Object(std::string name) : name_(std::move(name)) { ObjectRegistry::Register(this); }

Object::~Object() { ObjectRegistry::Unregister(this); }

std::string_view Object::TypeName() const { return TypeNames::Of(std::type_index(typeid(*this))); }

std::string Object::ToString() const {
    std::string text = name();
    text += " (";
    text += TypeName();
    text += ")";
    return text;
}

void Object::DestroyNow(bool) {}

void Object::Destroy(Object* object) {
    if (object == nullptr || object->destroyRequested_ || object->RefusesDestroy()) return;
    if (!Application::isPlaying()) {
        DestroyImmediate(object);
        return;
    }
    object->destroyRequested_ = true;
    ObjectRegistry::QueueDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || object->beingDestroyed_ || object->RefusesDestroy()) return;
    object->destroyRequested_ = true;
    object->beingDestroyed_ = true;
    // The hooks run before Unregister, so handles to the object still resolve inside them;
    // beingDestroyed_ is already set, so a hook that destroys the same object again returns early.
    object->DestroyNow(Application::isQuitting());
    ObjectRegistry::Unregister(object);
    if (object->owned_) Reg().graveyard.push_back(object);
}

void ObjectRegistry::Register(Object* object) {
    Registry& r = Reg();
    uint32_t slot;
    if (!r.freeSlots.empty()) {
        slot = r.freeSlots.back();
        r.freeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(r.slots.size());
        r.slots.emplace_back();
        // Growing the vector may move its storage, and Ref reads through this pointer, so it must
        // be refreshed after each growth.
        detail::ObjectTable::slots = r.slots.data();
    }
    r.slots[slot].object = object;
    object->slot_ = slot;
    object->generation_ = r.slots[slot].generation;
    object->instanceId_ = r.nextInstanceId++;
    ++r.live;
}

void ObjectRegistry::Unregister(Object* object) {
    Registry& r = Reg();
    uint32_t slot = object->slot_;
    // Makes a second call harmless: DestroyImmediate clears slot_, and the destructor comes
    // through here again later.
    if (slot == 0 || r.slots[slot].object != object) return;
    r.slots[slot].object = nullptr;
    // A handle (5, 1) stops matching once slot 5 moves to generation 2, even after a new object
    // reuses that slot.
    ++r.slots[slot].generation;
    r.freeSlots.push_back(slot);
    object->slot_ = 0;
    object->generation_ = 0;
    --r.live;
}

Object* ObjectRegistry::FindByInstanceID(int instanceId) {
    for (const detail::ObjectSlot& s : Reg().slots)
        if (s.object != nullptr && s.object->GetInstanceID() == instanceId) return s.object;
    return nullptr;
}

size_t ObjectRegistry::LiveCount() { return Reg().live; }

void ObjectRegistry::QueueDestroy(Object* object) { Reg().destroyQueue.emplace_back(object); }

bool ObjectRegistry::HasQueuedDestroys() { return !Reg().destroyQueue.empty(); }

void ObjectRegistry::FlushDestroyQueue() {
    Registry& r = Reg();
    // Destroy hooks may destroy more; those are handled in the same flush.
    while (!r.destroyQueue.empty()) {
        // Swapping keeps the loop below off the vector that hooks append to; objects they queue
        // are picked up by the next pass.
        r.flushing.swap(r.destroyQueue);
        for (const Ref<Object>& ref : r.flushing)
            if (Object* object = ref.get()) Object::DestroyImmediate(object);
        r.flushing.clear();
    }
    FreeDestroyed();
}

void ObjectRegistry::FreeDestroyed() {
    Registry& r = Reg();
    std::vector<Object*> dead;
    // Emptied before deleting, so a destructor that destroys something else adds to a fresh
    // graveyard rather than to the list being walked.
    dead.swap(r.graveyard);
    for (Object* object : dead) delete object;
}

void ObjectRegistry::DestroyAllRemaining() {
    // Handles are collected first because destroy hooks can create or destroy objects, which
    // changes the slots; an entry that died meanwhile reads null and is skipped.
    std::vector<Ref<Object>> refs;
    for (const detail::ObjectSlot& s : Reg().slots)
        if (s.object != nullptr && s.object->owned_ && !s.object->HasOwnerObject()) refs.emplace_back(s.object);
    for (const Ref<Object>& ref : refs)
        if (Object* object = ref.get()) Object::DestroyImmediate(object);
}

void ObjectRegistry::DestroyAllForReset() {
    Registry& r = Reg();
    // Requests still pending are dropped, so their objects go through the hookless deletion below
    // like the rest.
    r.destroyQueue.clear();
    FreeDestroyed();
    // Destructors release what an object owns (components, children), so a
    // handle already dead here was freed by its owner.
    std::vector<Ref<Object>> refs;
    for (const detail::ObjectSlot& s : r.slots)
        if (s.object != nullptr && s.object->owned_ && !s.object->HasOwnerObject()) refs.emplace_back(s.object);
    for (const Ref<Object>& ref : refs)
        if (Object* object = ref.get()) {
            // Deleting directly skips DestroyNow and its hooks; the flag makes DestroyImmediate
            // ignore this object if a destructor asks for it again.
            object->beingDestroyed_ = true;
            delete object;
        }
}

} // namespace engine
