#pragma once
// The persistent analytics front: forwards each special event to every
// format, in list order, synchronously. It knows no analytics service.
//
//   AnalyticEventHandler::instance()->SendSpecialEvent("shop", "open");
//
// A format that throws stops the forwarding to the formats after it; the
// exception reaches the caller. The level senders forward nothing.

#include <string>
#include <vector>

#include "engine/core/objects/object.h"
#include "engine/core/types/type_builder.h"
#include "framework/foundation/scene/analytic_event_format.h"
#include "framework/foundation/services/injection_persistent_singleton.h"

namespace kestrun {

class AnalyticEventHandler final : public InjectionPersistentSingleton<AnalyticEventHandler> {
public:
    void SendSpecialEvent(const std::string& eventName);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                          const std::string& parameter2);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1, const std::string& parameter2,
                          const std::string& parameter3);
    void SendSpecialEvent(const std::string& eventName, const std::string& parameter1, const std::string& parameter2,
                          const std::string& parameter3, const std::string& parameter4);

    // Empty, as the front has always been: level analytics go to the formats directly.
    void SendLevelStart() {}
    void SendLevelCompleted() {}
    void SendLevelFail() {}

    std::vector<engine::Ref<AnalyticEventFormat>>& Formats() { return formats_; }

    static void Describe(engine::TypeBuilder<AnalyticEventHandler>& t) {
        t.Base<InjectionPersistentSingleton<AnalyticEventHandler>>().Field<&AnalyticEventHandler::formats_>(
            "_formats", engine::FieldAccess::Private);
    }

protected:
    void OnInitializeInjected() override { InjectionPersistentSingleton::OnInitializeInjected(); }

private:
    template <class... Args>
    void Forward(const Args&... args) {
        // A format may change the list while told.
        const std::vector<engine::Ref<AnalyticEventFormat>> formats = formats_;
        for (const engine::Ref<AnalyticEventFormat>& format : formats)
            if (format) format->SendSpecialEvent(args...);
    }

    std::vector<engine::Ref<AnalyticEventFormat>> formats_;
};

} // namespace kestrun
