#pragma once
// What the edition front's back key asks of the red-envelope feature: while
// its envelope or cash-out window shows, the back key does nothing. The
// feature registers its window set; unset, no such window shows.
//
//   RedEnvelopeWindows::Set(&windowSet);
//   if (RedEnvelopeWindows::AnyShowing()) return;

namespace game {

class IRedEnvelopeWindows {
public:
    virtual ~IRedEnvelopeWindows() = default;
    virtual bool IsEnvelopeOrCashOutShowing() const = 0;
};

class RedEnvelopeWindows {
public:
    RedEnvelopeWindows() = delete;
    static void Set(IRedEnvelopeWindows* windows) { windows_ = windows; }
    static bool AnyShowing() { return windows_ != nullptr && windows_->IsEnvelopeOrCashOutShowing(); }
    static void Reset() { windows_ = nullptr; }

private:
    static inline IRedEnvelopeWindows* windows_ = nullptr;
};

} // namespace game
