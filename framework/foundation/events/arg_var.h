#pragma once
// A small mutable holder shared by everyone who takes part in one run of
// something (a delegation's start value): a change one party makes is seen
// by the next.

#include <utility>

namespace kestrun {

template <class T>
struct ArgVar {
    T value{};

    ArgVar() = default;
    explicit ArgVar(T v) : value(std::move(v)) {}
};

} // namespace kestrun
