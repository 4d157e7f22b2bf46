#include "engine/core/signals/closure_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/signals/signal.h"

namespace engine::detail {

// The list's state, apart from its owner: held by the owner and by each raise
// under way, freed when the last of them lets go.
class ClosureBlock {
public:
    using Args = const void*;
    using Id = Signal<Args>::Id;

    // A closure the list owns, behind an untyped pointer.
    class OwnedClosure {
    public:
        OwnedClosure(void* closure, void (*destroy)(void*)) : closure_(closure), destroy_(destroy) {}
        OwnedClosure(OwnedClosure&& other) noexcept
            : closure_(std::exchange(other.closure_, nullptr)), destroy_(other.destroy_) {}
        OwnedClosure& operator=(OwnedClosure&& other) noexcept {
            std::swap(closure_, other.closure_);
            std::swap(destroy_, other.destroy_);
            return *this;
        }
        ~OwnedClosure() {
            if (closure_ != nullptr) destroy_(closure_);
        }

    private:
        void* closure_;
        void (*destroy_)(void*);
    };

    int Push(OwnedClosure closure, void* address, Signal<Args>::Fn call) {
        // Room first, so nothing throws once the signal lists it.
        if (listed_.size() == listed_.capacity()) listed_.reserve(std::max<size_t>(4, 2 * listed_.size()));
        const Id id = signal_.Add(call, address);
        listed_.emplace_back(id, std::move(closure));
        return static_cast<int>(id);
    }

    void Remove(int id) {
        const auto found = std::find_if(listed_.begin(), listed_.end(),
                                        [id](const auto& entry) { return static_cast<int>(entry.first) == id; });
        if (found == listed_.end()) return;
        signal_.Remove(found->first);
        OwnedClosure closure = std::move(found->second);
        listed_.erase(found);
        Retire(std::move(closure));
    }

    void Clear() {
        signal_.Clear();
        std::vector<std::pair<Id, OwnedClosure>> listed = std::move(listed_);
        listed_.clear();
        for (auto& entry : listed) Retire(std::move(entry.second));
    }

    size_t size() const { return listed_.size(); }

    void Raise(Args args, void (*onError)()) {
        Hold hold(*this);
        if (onError == nullptr) signal_.Raise(args);
        else signal_.RaiseEach(onError, args);
    }

    // The owner lets go; a raise under way calls none of the rest.
    void Release() {
        Clear();
        Drop();
    }

private:
    // A raise keeps the block while it walks it.
    class Hold {
    public:
        explicit Hold(ClosureBlock& block) : block_(block) { ++block_.holds_; }
        ~Hold() {
            if (!block_.signal_.raising()) block_.FreeRetired();
            block_.Drop();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        ClosureBlock& block_;
    };

    // A closure removed during a raise may be the one running: it waits for the outermost raise to end.
    void Retire(OwnedClosure closure) {
        if (signal_.raising()) retired_.push_back(std::move(closure));
    }
    void FreeRetired() {
        // A closure's captures may reach this list as they go.
        std::vector<OwnedClosure> retired = std::move(retired_);
        retired_.clear();
    }
    void Drop() {
        if (--holds_ == 0) delete this;
    }

    Signal<Args> signal_;
    std::vector<std::pair<Id, OwnedClosure>> listed_; // in the order added
    std::vector<OwnedClosure> retired_;
    uint32_t holds_ = 1; // the owner's
};

ClosureListBase::~ClosureListBase() {
    if (block_ != nullptr) block_->Release();
}

int ClosureListBase::Push(void* closure, Call call, Destroy destroy) {
    ClosureBlock::OwnedClosure owned(closure, destroy);
    if (block_ == nullptr) block_ = new ClosureBlock();
    return block_->Push(std::move(owned), closure, call);
}

void ClosureListBase::Remove(int id) {
    if (block_ != nullptr) block_->Remove(id);
}

void ClosureListBase::Clear() {
    if (block_ != nullptr) block_->Clear();
}

size_t ClosureListBase::size() const { return block_ == nullptr ? 0 : block_->size(); }

void ClosureListBase::Raise(ClosureBlock* block, const void* args, void (*onError)()) { block->Raise(args, onError); }

} // namespace engine::detail
