#pragma once
// A remote-data view: an object whose fields are variables named after
// remote keys plus "_Var" ("LevelVariation_Var" for the key "LevelVariation"),
// which a publisher-suite container binds to the variables it loaded. C++
// has no field listing, so each view names its fields and binds them
// itself; it is also the console container of its values.
//
//   LevelVariationRemoteDataView   the game's: LevelVariation_Var (an int),
//                                  LevelVariation() reads and writes it

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/type_builder.h"
#include "framework/variables/core/variable.h"
#include "game/services/remote/console/developer_console.h"

namespace game {

class IRemoteDataView : public IConsoleOptionContainer {
public:
    // The view's variable fields, by their names as declared.
    virtual std::vector<std::string> FieldNames() const = 0;
    // Stores variable into the named field; false when the field has no
    // such name or holds variables of another type.
    virtual bool Bind(const std::string& fieldName, std::shared_ptr<kestrun::IVariable<>> variable) = 0;

    static void Describe(engine::TypeBuilder<IRemoteDataView>& t) { t.Interface(); }
};

// The game's remote values: the level variation.
class LevelVariationRemoteDataView final : public IRemoteDataView {
public:
    std::shared_ptr<kestrun::IVariable<int>> LevelVariation_Var;

    // Unbound: 0, and a write is dropped.
    int LevelVariation() const { return LevelVariation_Var ? LevelVariation_Var->Value() : 0; }
    void SetLevelVariation(int value) {
        if (LevelVariation_Var) LevelVariation_Var->SetValue(value);
    }

    std::vector<std::string> FieldNames() const override { return {"LevelVariation_Var"}; }
    bool Bind(const std::string& fieldName, std::shared_ptr<kestrun::IVariable<>> variable) override;
    std::string ContainerName() const override { return "LevelVariationRemoteDataView"; }
    std::vector<std::shared_ptr<kestrun::ConsoleOptionDefinition>> Options() override;

    static void Describe(engine::TypeBuilder<LevelVariationRemoteDataView>& t) {
        t.Implements<IRemoteDataView>();
    }
};

} // namespace game
