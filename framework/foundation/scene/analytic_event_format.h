/*
 * Declares an abstract component whose senders are pure virtual, so a concrete format has to
 * implement the level events and every SendSpecialEvent overload before it can be instantiated.
 */
#pragma once
// Turns the framework's few analytics events into one back-end's calls.
// The game supplies the concrete formats.

#include <string>

#include "engine/core/objects/component.h"
#include "engine/core/types/type_builder.h"

namespace kestrun {

// AnalyticEventHandler holds references to these and calls the overload that matches the number of
// parameters. Its own level senders are empty, so the three level events here need another caller.
class AnalyticEventFormat : public engine::Component {
public:
    virtual void SendLevelStart() = 0;
    virtual void SendLevelComplete() = 0;
    virtual void SendLevelFail() = 0;
    // Parameters are told apart by position alone, from none up to four.
    virtual void SendSpecialEvent(const std::string& eventName) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                  const std::string& parameter2) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                  const std::string& parameter2, const std::string& parameter3) = 0;
    virtual void SendSpecialEvent(const std::string& eventName, const std::string& parameter1,
                                  const std::string& parameter2, const std::string& parameter3,
                                  const std::string& parameter4) = 0;

    static void Describe(engine::TypeBuilder<AnalyticEventFormat>& t) { t.Base<engine::Component>(); }
};

} // namespace kestrun
