#pragma once
// The desktop's remote values: a local JSON object of remote names and
// values, so a designer changes a remote switch without code:
//
//   {"interstitialTimer": 45, "interstitialStartLevel": 3, "bannersDisabled": true}
//
// A name answers a request by the type asked for: true or false a bool, a
// whole number an int (in its range) or a float, any number a float, text a
// string; requests of other types are not read from the file. A name the
// file does not hold answers nothing, so the variable keeps its value.
// Every problem is logged with the file's path: text that is not a JSON
// object (no values), a value of the wrong type (the variable keeps its
// value), a name nothing asked for (ReportNamesNotAsked). Log lines show
// names and values only as a short prefix.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/remote/values/remote_values.h"

namespace game {

class RemoteValueFile final : public IRemoteValues {
public:
    // The values of the file at path. A missing or unreadable file has no
    // values: an error when the file was asked for, else a note.
    static std::shared_ptr<RemoteValueFile> Read(const std::string& path, bool required);
    // The values written in text; path names them in log lines.
    static std::shared_ptr<RemoteValueFile> FromText(std::string_view text, std::string path);

    const std::string& Path() const { return path_; }
    size_t Count() const { return entries_.size(); }

    bool TryGet(const std::string& name, const engine::Boxed& defaultValue, engine::Boxed& out) override;
    void ReportNamesNotAsked() override;

private:
    enum class Kind { Bool, Integer, Number, Text, Other };
    struct Entry {
        std::string name;
        Kind kind = Kind::Other;
        bool flag = false;
        long long integer = 0;
        double number = 0.0;
        std::string text;
        bool asked = false;
    };

    explicit RemoteValueFile(std::string path) : path_(std::move(path)) {}
    void Parse(std::string_view text);
    bool Convert(const Entry& entry, const engine::Boxed& defaultValue, engine::Boxed& out) const;
    void LogWrongType(const Entry& entry, const engine::Boxed& defaultValue) const;

    std::string path_;
    std::vector<Entry> entries_;
    bool reported_ = false;
};

} // namespace game
