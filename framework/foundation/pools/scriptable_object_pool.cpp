/*
 * Hands out clones of poolable assets through dictionary_, which maps an original to its idle and
 * active lists. Retrieve registers an original on first use, has CloneAndInsert grow an empty idle
 * list, and moves a clone to the active list; Return moves it back. Unregister either detaches one
 * clone or destroys the clones of an original. Misuse ends in a logged error or a silent return,
 * so callers must check for null.
 */
#include "framework/foundation/pools/scriptable_object_pool.h"

#include <algorithm>
#include <string>

#include "engine/core/diagnostics/debug.h"

namespace kestrun {

namespace {

// Gives an empty string for a null asset or one without a SelfSO, so the error messages can be
// built from whatever was passed in.
std::string TextOf(IPoolableScriptableObject* asset) {
    engine::DataAsset* self = asset == nullptr ? nullptr : asset->SelfSO();
    return self == nullptr ? std::string() : self->ToString();
}

// The result tells whether the asset was listed, which lets Return test and remove in one step.
// The remaining entries keep their order, and the reuse order of idle clones depends on that.
bool EraseFrom(std::vector<IPoolableScriptableObject*>& list, IPoolableScriptableObject* asset) {
    auto found = std::find(list.begin(), list.end(), asset);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

} // namespace

bool GeneralScriptableObjectPool::ContainsRegistry(IPoolableScriptableObject* original) const {
    return dictionary_.Contains(original);
}

bool GeneralScriptableObjectPool::ContainsPoolFor(IPoolableScriptableObject* originalOrClone) const {
    if (originalOrClone == nullptr || !originalOrClone->IsInitialized()) return false;
    return dictionary_.Contains(originalOrClone->Original());
}

void GeneralScriptableObjectPool::Register(IPoolableScriptableObject* original, int initialCount) {
    if (original == nullptr) return;
    if (original->IsInitialized()) {
        engine::Debug::LogError("This object is already initialized in another pool!", original->SelfSO());
        return;
    }
    if (dictionary_.Contains(original)) return;
    original->InitializeAsOriginal(this);
    // The registry must exist before the loop: CloneAndInsert looks it up and quietly does nothing
    // when it is missing. An initialCount of zero or less leaves it empty.
    dictionary_.Insert(original, {});
    for (int i = 0; i < initialCount; ++i) CloneAndInsert(original);
}

void GeneralScriptableObjectPool::CloneAndInsert(IPoolableScriptableObject* original) {
    PoolRegistry<IPoolableScriptableObject*>* registry = dictionary_.Find(original);
    engine::DataAsset* source = original == nullptr ? nullptr : original->SelfSO();
    if (registry == nullptr || source == nullptr) return;
    // An instance that is not itself poolable casts to null and never enters the lists.
    auto* clone = dynamic_cast<IPoolableScriptableObject*>(engine::DataAsset::Instantiate(*source));
    if (clone == nullptr) return;
    // Runs before the clone is listed, so a listed clone has already been given the pool and
    // original that Return and Unregister ask it for.
    clone->InitializeAsClone(this, original);
    registry->InActiveObjects.push_back(clone);
}

IPoolableScriptableObject* GeneralScriptableObjectPool::Retrieve(IPoolableScriptableObject* original) {
    if (original == nullptr) return nullptr;
    if (!original->IsInitialized()) {
        Register(original, 1);
    } else if (original->OwnerPool() != this) {
        engine::Debug::LogError("Owner is not this pool for " + TextOf(original), original->SelfSO());
        return nullptr;
    }
    // Looked up only after the possible Register above, which is what inserts the entry on first
    // use.
    PoolRegistry<IPoolableScriptableObject*>* registry = dictionary_.Find(original);
    if (registry == nullptr) {
        engine::Debug::LogError("Somethings really fishy, " + TextOf(original) +
                                    " is not an original of this pool, returning null",
                                original->SelfSO());
        return nullptr;
    }
    if (registry->InActiveObjects.empty()) CloneAndInsert(original);
    // Still empty means the cloning failed, and the caller gets null.
    if (registry->InActiveObjects.empty()) return nullptr;
    // Taking from the front while Return appends at the back gives first in, first out: with A and
    // B idle, Retrieve gives A, returning it leaves B, A, and the next Retrieve gives B.
    IPoolableScriptableObject* clone = registry->InActiveObjects.front();
    registry->InActiveObjects.erase(registry->InActiveObjects.begin());
    registry->ActiveObjects.push_back(clone);
    clone->CheckoutRetrieval();
    return clone;
}

void GeneralScriptableObjectPool::Return(IPoolableScriptableObject* clone) {
    if (clone == nullptr) return;
    PoolRegistry<IPoolableScriptableObject*>* registry = dictionary_.Find(clone->Original());
    // The erase comes last in the condition, so the lists change only for a real clone with a
    // registry. A second Return of the same clone fails here because the first took it off the
    // active list.
    if (registry == nullptr || !clone->IsClone() || !EraseFrom(registry->ActiveObjects, clone)) {
        engine::Debug::LogError("Somethings really fishy, " + TextOf(clone) + " wasn't considered as active by this pool",
                                clone->SelfSO());
        return;
    }
    // At this point the clone is in neither list, so a Retrieve made during this call cannot hand
    // it out again.
    clone->CheckoutReturn();
    registry->InActiveObjects.push_back(clone);
}

IPoolableScriptableObject* GeneralScriptableObjectPool::Unregister(IPoolableScriptableObject* originalOrClone) {
    if (originalOrClone == nullptr) return nullptr;
    if (!originalOrClone->IsInitialized()) {
        engine::Debug::LogError("Not Initialized", originalOrClone->SelfSO());
        return nullptr;
    }
    if (originalOrClone->OwnerPool() != this) {
        engine::Debug::LogError("Not owned by this pool", originalOrClone->SelfSO());
        return nullptr;
    }
    // A single clone is only taken off its list, not destroyed; the caller gets it back. IsActive
    // picks the list, so it has to agree with where the clone is.
    if (originalOrClone->IsClone()) {
        if (PoolRegistry<IPoolableScriptableObject*>* registry = dictionary_.Find(originalOrClone->Original()))
            EraseFrom(originalOrClone->IsActive() ? registry->ActiveObjects : registry->InActiveObjects, originalOrClone);
        return originalOrClone;
    }
    if (PoolRegistry<IPoolableScriptableObject*>* registry = dictionary_.Find(originalOrClone)) {
        // The loop runs over a copy and the lists are emptied first, so a call back into the pool
        // during destruction neither disturbs the iteration nor meets a clone about to go.
        std::vector<IPoolableScriptableObject*> clones = registry->ActiveObjects;
        clones.insert(clones.end(), registry->InActiveObjects.begin(), registry->InActiveObjects.end());
        registry->ActiveObjects.clear();
        registry->InActiveObjects.clear();
        for (IPoolableScriptableObject* clone : clones) {
            clone->CheckoutDestroy();
            engine::Object::Destroy(clone->SelfSO());
        }
    }
    return originalOrClone;
}

} // namespace kestrun
