#pragma once
// The remote-configuration service's values, as the remote-data providers
// ask for them. On a phone they would be the mediation SDK's and the
// publisher suite's remote parameters; on the desktop they are a local JSON
// file (remote_value_file.h), installed by the app before the first scene:
//
//   RemoteValues::Install(RemoteValueFile::Read("content/remote.json"));
//   engine::Boxed value;
//   if (RemoteValues::Current()->TryGet("interstitialTimer", engine::Boxed::Of(30.0f), value)) ...
//
// Nothing installed: no remote values at all (every request answers its
// default). The engine's reset uninstalls them.

#include <memory>
#include <string>

#include "engine/core/types/boxed.h"

namespace game {

class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    // True, with the value in out, when a value is published under name and
    // reads as the type of defaultValue; false (out untouched) otherwise,
    // a value of another type logged with its name.
    virtual bool TryGet(const std::string& name, const engine::Boxed& defaultValue, engine::Boxed& out) = 0;
    // Logs, once, the published names nothing has asked for so far.
    virtual void ReportNamesNotAsked() = 0;
};

class RemoteValues {
public:
    RemoteValues() = delete;

    static void Install(std::shared_ptr<IRemoteValues> values);
    // None when nothing is installed.
    static IRemoteValues* Current() { return current_.get(); }
    static void ResetState() { current_ = nullptr; }

private:
    static inline std::shared_ptr<IRemoteValues> current_;
};

} // namespace game
