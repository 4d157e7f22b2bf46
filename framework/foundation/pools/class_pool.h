#pragma once
// Pools of plain objects (not engine objects), one pool per key, with a
// process-wide table of pools per key type:
//
//   auto data = ClassPoolDictionary<AnimKey, PlayData>::Retrieve(key);
//   ClassPoolDictionary<AnimKey, PlayData>::Return(key, data);
//
// Subclasses replace CloneOperation to make their objects. The table is
// cleared by the engine reset between tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/containers/ordered_map.h"
#include "engine/core/containers/ordered_set.h"
#include "engine/core/types/type_name.h"

namespace kestrun {

template <class TKey, class T>
struct ClassPoolInitializeArgs {
    TKey Key{};
    int InitialCount = 0;
    std::vector<std::shared_ptr<T>> AlreadyInstantiatedObjects;
};

template <class TKey, class T>
class ClassPool {
public:
    using Value = std::shared_ptr<T>;

    virtual ~ClassPool() = default;

    void Initialize(const TKey& key, const std::vector<Value>& alreadyInstantiatedObjects, int initialCloneCount) {
        key_ = key;
        activeObjectList_.clear();
        activeObjectSet_.Clear();
        inactiveObjectList_.clear();
        inactiveObjectSet_.Clear();
        for (const Value& value : alreadyInstantiatedObjects) {
            if (inactiveObjectSet_.Contains(value.get())) continue;
            inactiveObjectList_.push_back(value);
            inactiveObjectSet_.Insert(value.get());
        }
        for (int i = 0; i < initialCloneCount; ++i) Clone();
        OnInitializePool();
        isInitialized_ = true;
    }

    Value Retrieve() {
        if (inactiveObjectList_.empty()) Clone();
        for (int dropped = 0; inactiveObjectList_.front() == nullptr && dropped < kMaxDroppedHeads; ++dropped) {
            inactiveObjectList_.erase(inactiveObjectList_.begin());
            if (inactiveObjectList_.empty()) Clone();
        }
        Value value = inactiveObjectList_.front();
        inactiveObjectList_.erase(inactiveObjectList_.begin());
        inactiveObjectSet_.Erase(value.get());
        activeObjectList_.push_back(value);
        activeObjectSet_.Insert(value.get());
        return value;
    }

    void Return(const Value& value) {
        if (!MoveToInactive(value))
            engine::Debug::LogError("Somethings really fishy, " + TextOf(value) +
                                    " wasn't considered as active by this pool");
    }
    void ReturnForDestroy(const Value& value) { MoveToInactive(value); }

    const TKey& Key() const { return key_; }
    bool IsInitialized() const { return isInitialized_; }
    int ActiveCount() const { return static_cast<int>(activeObjectList_.size()); }
    int InactiveCount() const { return static_cast<int>(inactiveObjectList_.size()); }

protected:
    virtual void OnInitializePool() {}
    virtual Value CloneOperation() { return std::make_shared<T>(); }

private:
    static constexpr int kMaxDroppedHeads = 1000;

    void Clone() {
        Value made = CloneOperation();
        inactiveObjectList_.push_back(made);
        if (made) inactiveObjectSet_.Insert(made.get());
    }

    bool MoveToInactive(const Value& value) {
        if (!value || !activeObjectSet_.Erase(value.get())) return false;
        for (auto it = activeObjectList_.begin(); it != activeObjectList_.end(); ++it)
            if (*it == value) {
                activeObjectList_.erase(it);
                break;
            }
        inactiveObjectList_.push_back(value);
        inactiveObjectSet_.Insert(value.get());
        return true;
    }

    static std::string TextOf(const Value& value) {
        if (!value) return {};
        if constexpr (requires(const T& v) { v.ToString(); }) {
            return std::string(value->ToString());
        } else {
            return std::string(engine::TypeNames::Of(typeid(T)));
        }
    }

    std::vector<Value> activeObjectList_;
    engine::OrderedSet<T*> activeObjectSet_;
    std::vector<Value> inactiveObjectList_;
    engine::OrderedSet<T*> inactiveObjectSet_;
    bool isInitialized_ = false;
    TKey key_{};
};

template <class TKey, class T, class TPool = ClassPool<TKey, T>>
class ClassPoolDictionary {
public:
    ClassPoolDictionary() = delete;
    using Value = std::shared_ptr<T>;

    // A key met twice keeps its first pool (reported).
    static void Initialize(const std::vector<ClassPoolInitializeArgs<TKey, T>>& initialKeys) {
        for (const auto& entry : initialKeys) {
            if (Table().Contains(entry.Key)) {
                engine::Debug::LogWarning("ClassPoolDictionary: a key already has a pool; the entry is skipped");
                continue;
            }
            auto pool = std::make_shared<TPool>();
            pool->Initialize(entry.Key, entry.AlreadyInstantiatedObjects, entry.InitialCount);
            Table().Insert(entry.Key, std::move(pool));
        }
    }

    static Value Retrieve(const TKey& key) {
        std::shared_ptr<TPool>* found = Table().Find(key);
        if (found == nullptr) {
            auto pool = std::make_shared<TPool>();
            pool->Initialize(key, {}, 1);
            Table().Insert(key, pool);
            return pool->Retrieve();
        }
        return (*found)->Retrieve();
    }

    static void Return(const TKey& key, const Value& value) {
        if (std::shared_ptr<TPool>* found = Table().Find(key)) (*found)->Return(value);
    }

    static TPool* PoolOf(const TKey& key) {
        std::shared_ptr<TPool>* found = Table().Find(key);
        return found == nullptr ? nullptr : found->get();
    }

private:
    static engine::OrderedMap<TKey, std::shared_ptr<TPool>>& Table() {
        static engine::OrderedMap<TKey, std::shared_ptr<TPool>> table;
        static const bool hooked = [] {
            engine::AddResetHook([] { Table().Clear(); });
            return true;
        }();
        (void)hooked;
        return table;
    }
};

} // namespace kestrun
