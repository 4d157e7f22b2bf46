#pragma once
// Marks objects that may be asked for another of their interfaces
// (KSceneObjectExtension::InterfaceAs).

namespace kestrun {

class ICastableInterface {
public:
    virtual ~ICastableInterface() = default;
};

} // namespace kestrun
