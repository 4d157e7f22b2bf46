#pragma once
// Lets a test binary add its library's registrations to the shared test main:
//
//   static const test::Setup setup([] { kestrun::RegisterEventTypes(); });
//
// Setups run once, in order, after the engine's own types are registered.

namespace test {

struct Setup {
    explicit Setup(void (*setup)());
};

} // namespace test
