#pragma once
// The device's language, as the platform reports it. The engine has no
// device query yet: the host (or a test) sets it; it starts as English.

#include <cstdint>

namespace velmor {

enum class SystemLanguage : int32_t {
    Arabic = 0,
    Chinese = 1,
    Dutch = 2,
    English = 3,
    French = 4,
    German = 5,
    Indonesian = 6,
    Italian = 7,
    Japanese = 8,
    Korean = 9,
    Portuguese = 10,
    Russian = 11,
    Spanish = 12,
    Thai = 13,
    Turkish = 14,
    Vietnamese = 15,
    ChineseSimplified = 16,
    ChineseTraditional = 17,
    Unknown = 18,
};

class DeviceLanguage {
public:
    static SystemLanguage Get() { return language_; }
    static void Set(SystemLanguage language) { language_ = language; }
    static void ResetState() { language_ = SystemLanguage::English; }

private:
    static inline SystemLanguage language_ = SystemLanguage::English;
};

} // namespace velmor
