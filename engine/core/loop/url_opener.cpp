/*
 * Records each address before handing it to the handler, if one is set; Open and SetHandler both
 * go through HookReset, whose static flag registers Reset only once.
 */
#include "engine/core/loop/url_opener.h"

#include "engine/core/loop/application.h"

namespace engine {

namespace {

void HookReset() {
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    AddResetHook(&UrlOpener::Reset);
}

} // namespace

void UrlOpener::Open(const std::string& url) {
    HookReset();
    opened_.push_back(url);
    if (handler_) handler_(url);
}

void UrlOpener::SetHandler(std::function<void(const std::string&)> handler) {
    HookReset();
    handler_ = std::move(handler);
}

void UrlOpener::Reset() {
    opened_.clear();
    handler_ = nullptr;
}

} // namespace engine
