#pragma once
// The mains (actors and units) belong to the actor layer, built later. The
// event payloads only carry them by pointer and print them, so this is the
// whole of what they need: a polymorphic type a component can implement.

#include <string>

namespace engine {
class Object;
} // namespace engine

namespace kestrun {

class IMainBehaviour {
public:
    virtual ~IMainBehaviour() = default;
};

// The actor layer's actor component; payloads carry it, never inspect it.
class Actor;

// The engine's text form of a main that is an engine object; empty for null.
std::string MainText(const IMainBehaviour* main);

} // namespace kestrun
