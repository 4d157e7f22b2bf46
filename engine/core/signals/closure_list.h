#pragma once
// A list of closures raised in the order they were added, for listeners
// that capture state (a Signal holds plain functions only).
//
//   engine::ClosureList<Rope&, const RopeTearInfo&> torn;
//   int id = torn.Add([this](Rope& rope, const RopeTearInfo& info) { ... });
//   torn.Raise(rope, info);
//   torn.Remove(id);
//
// A raise walks the closures in place: it copies and allocates nothing. A
// closure removed during a raise (perhaps by itself) is not called again in
// it and is freed once the outermost raise returns; one added during a raise
// waits for the next. The state lives in a block of its own that a raise
// holds, so a closure may destroy the list's owner: the closures that raise
// had still to call are dropped, and the block goes once the raise returns.
// The bookkeeping is untyped and compiled once (closure_list.cpp).

#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>

namespace engine {

namespace detail {

class ClosureBlock;

class ClosureListBase {
public:
    // Nothing when no closure has the id (already removed, or never added).
    void Remove(int id);
    void Clear();
    size_t size() const;
    bool empty() const { return size() == 0; }

protected:
    // A closure's call: the closure and the raise's arguments, packed.
    using Call = void (*)(void* closure, const void* args);
    using Destroy = void (*)(void* closure);

    ClosureListBase() = default;
    ~ClosureListBase();
    ClosureListBase(const ClosureListBase&) = delete;
    ClosureListBase& operator=(const ClosureListBase&) = delete;

    // Takes the closure (freed with destroy, also when this throws).
    int Push(void* closure, Call call, Destroy destroy);
    // Static: a closure may destroy the list, and with it this object. With
    // onError, a closure that throws is reported and the raise goes on.
    static void Raise(ClosureBlock* block, const void* args, void (*onError)());

    ClosureBlock* block_ = nullptr; // made at the first Add
};

} // namespace detail

template <class... Args>
class ClosureList : public detail::ClosureListBase {
public:
    using Closure = std::function<void(Args...)>;

    ClosureList() = default;

    int Add(Closure closure) { return Push(new Closure(std::move(closure)), &Call, &Destroy); }

    // The closures listed when the raise starts, in the order added. A
    // closure that throws ends the raise.
    void Raise(Args... args) {
        if (block_ == nullptr) return;
        const std::tuple<Args&...> packed{args...};
        ClosureListBase::Raise(block_, &packed, nullptr);
    }
    // The same, but a closure that throws is reported through onError (called
    // inside the catch) and the raise goes on with the next.
    void RaiseEach(void (*onError)(), Args... args) {
        if (block_ == nullptr) return;
        const std::tuple<Args&...> packed{args...};
        ClosureListBase::Raise(block_, &packed, onError);
    }

private:
    static void Call(void* closure, const void* args) {
        std::apply(*static_cast<Closure*>(closure), *static_cast<const std::tuple<Args&...>*>(args));
    }
    static void Destroy(void* closure) { delete static_cast<Closure*>(closure); }
};

} // namespace engine
