#pragma once
// The source of remote-configuration values that keys ask for theirs:
//
//   float speed = provider.GetRemoteData<float>("speed", 0.0f);
//
// Providers implement the untyped form; the box of the default carries the
// type wanted.

#include <string>

#include "engine/core/types/boxed.h"

namespace kestrun {

class IRemoteDataProvider {
public:
    virtual ~IRemoteDataProvider() = default;

    // The value published under remoteName, else defaultValue.
    template <class T>
    T GetRemoteData(const std::string& remoteName, const T& defaultValue) {
        return GetRemoteBoxed(remoteName, engine::Boxed::Of(defaultValue)).template Unbox<T>();
    }

    // The answer must unbox as the default's type.
    virtual engine::Boxed GetRemoteBoxed(const std::string& remoteName, const engine::Boxed& defaultValue) = 0;
};

} // namespace kestrun
