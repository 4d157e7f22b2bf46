#pragma once
// The platform's URL opener: hands an address to whatever opens it outside
// the game. Headless runs have none, so every address is recorded (tests
// read them back) and passed to the host's handler when one is set.
//
//   UrlOpener::Open("https://example.org/privacy");

#include <functional>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    static void Open(const std::string& url);
    static const std::vector<std::string>& Opened() { return opened_; }
    static void SetHandler(std::function<void(const std::string&)> handler);
    static void Reset();

private:
    static inline std::vector<std::string> opened_;
    static inline std::function<void(const std::string&)> handler_;
};

} // namespace engine
