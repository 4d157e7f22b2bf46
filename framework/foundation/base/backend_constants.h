#pragma once
// Names of back-end service calls and resource groups.

#include <string_view>

namespace kestrun {

struct BackendServiceFunctions final {
    static constexpr std::string_view Login = "amazon-auth_login";
};

struct ResProcessorGroups final {
    static constexpr std::string_view Auth = "amazon-auth";
};

} // namespace kestrun
