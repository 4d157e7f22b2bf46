// UseDefault means something different to each switch-configured field:
// the effect and legacy fields stop resolving, the asset and numeric
// fields resolve anyway; the effect field also writes through to a stored
// variable. One table over the four kinds.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/fields/switch_fields/asset_relation_variable_field.h"
#include "framework/fields/switch_fields/effect_relation_variable_field.h"
#include "framework/fields/switch_fields/numeric_variable_field.h"
#include "framework/fields/switch_fields/variable_field.h"
#include "variable_field_test_support.h"

namespace kestrun {
namespace {

// What one field kind did with UseDefault on, a key present in the own
// blackboard (speed 1), an earlier stored variable (9) and a default of 0.5.
struct Outcome {
    // The names that Which gives to the variable Get returned and to the one the field holds
    // afterwards. They differ when a field finds nothing but keeps what it had.
    std::string got;
    std::string stored;
    float read;
    float storedAfterWrite; // the stored variable's value after writing 7
    float defaultAfterWrite;
};

// Puts each kind of field through the same steps, resolve, read, write 7, and records the result
// as an Outcome that the table can compare.
class UseDefaultRulesTest : public test_support::SwitchFieldWorldTest {
protected:
    // The kinds share Variable, Value and SetValue, but their Get calls take different arguments
    // and their defaults are reached differently, so those two come in as callables.
    template <class Field>
    Outcome Run(Field& field, const std::function<std::shared_ptr<IVariable<>>()>& get,
                const std::function<float()>& defaultValue) {
        Outcome outcome;
        outcome.got = Which(get().get());
        outcome.stored = Which(field.Variable);
        outcome.read = field.Value();
        field.SetValue(7.0f);
        // Goes through the untyped interface to reach the float one. A cast of a null pointer
        // gives null, so an empty field passes through without harm.
        auto* stored = dynamic_cast<IVariable<float>*>(dynamic_cast<IVariable<>*>(field.Variable.get()));
        // The -1 stands for "no float variable stored". No row expects it, so such a result fails
        // the comparison.
        outcome.storedAfterWrite = stored == nullptr ? -1.0f : stored->Value();
        // Called only after the write. A plain float argument would have been evaluated before Run
        // started and would always show the old default.
        outcome.defaultAfterWrite = defaultValue();
        return outcome;
    }
};

struct Kind {
    const char* name;
    std::function<Outcome()> run;
    Outcome expected;
};


TEST_F(UseDefaultRulesTest, EachFieldKindReadsUseDefaultItsOwnWay) {
    test_support::FakeEffect effect;
    // LocalHero's blackboard holds speed, so the effect is not without participants when the field
    // answers null.
    effect.source = localHero;
    const Kind kinds[] = {
        {"effect field: finds nothing, reads the default, writes both",
         [&] {
             // The read and the write disagree on purpose of the table: Value gives the default
             // 0.5, yet the 7 lands in both the stored variable and the default.
             EffectRelationVariableField<floatCVK> field;
             field.Key = speed;
             field.SetUseDefault(true);
             field.SetDefaultValue(0.5f);
             field.Variable = earlier;
             return Run(field, [&] { return field.Get(&effect); }, [&] { return field.DefaultValue(); });
         },
         {"null", "Earlier", 0.5f, 7.0f, 7.0f}},
        {"asset field: resolves and uses its variable",
         [&] {
             // Get replaces the earlier variable with the own blackboard's, so the read gives 1,
             // the 7 goes there and the default stays at 0.5.
             AssetRelationVariableField<floatCVK> field;
             field.Key = speed;
             field.SetUseDefault(true);
             field.SetDefaultValue(0.5f);
             field.Variable = earlier;
             return Run(field, [&] { return field.Get(own, nullptr); }, [&] { return field.DefaultValue(); });
         },
         {"Own", "Own", 1.0f, 7.0f, 0.5f}},
        {"legacy field: finds nothing, reads and writes the default only",
         [&] {
             // Here the stored variable is bypassed both ways: it keeps its 9 while the default
             // goes from 0.5 to 7.
             VariableField<floatCVK> field;
             field.Key = speed;
             field.UseDefault = true;
             field.DefaultValue = 0.5f;
             field.Variable = earlier;
             return Run(field, [&] { return field.Get(own); }, [&] { return field.DefaultValue; });
         },
         {"null", "Earlier", 0.5f, 9.0f, 7.0f}},
        {"numeric field: resolves and uses its variable",
         [&] {
             NumericVariableField field;
             field.Key = speed;
             field.UseDefault = true;
             field.SetDefaultValue(0.5f);
             field.Variable = earlier;
             return Run(field, [&] { return field.Get(static_cast<IVariableBlackboard*>(own), nullptr, false); },
                        [&] { return field.DefaultValue(); });
         },
         {"Own", "Own", 1.0f, 7.0f, 0.5f}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        // The rows share both variables. The asset row leaves 7 in ownSpeed, which the numeric row
        // would then read instead of 1, and the effect row leaves 7 in earlier, where the legacy
        // row expects 9.
        ownSpeed->SetValue(1.0f);
        earlier->SetValue(9.0f);
        // The field is built inside this call, so it starts fresh and sees the values reset above.
        const Outcome outcome = kind.run();
        EXPECT_EQ(outcome.got, kind.expected.got);
        EXPECT_EQ(outcome.stored, kind.expected.stored);
        EXPECT_FLOAT_EQ(outcome.read, kind.expected.read);
        EXPECT_FLOAT_EQ(outcome.storedAfterWrite, kind.expected.storedAfterWrite);
        EXPECT_FLOAT_EQ(outcome.defaultAfterWrite, kind.expected.defaultAfterWrite);
    }
}

// None of the fields has a variable or a key. The effect and asset fields drop the write and still
// read 0.5, while the legacy and numeric fields put the 7 into their default and read it back.
TEST_F(UseDefaultRulesTest, WithoutUseDefaultOnlyTheLegacyAndNumericFieldsKeepAWriteWithoutAVariable) {
    EffectRelationVariableField<floatCVK> effectField;
    effectField.SetDefaultValue(0.5f);
    effectField.SetValue(7.0f);
    AssetRelationVariableField<floatCVK> assetField;
    assetField.SetDefaultValue(0.5f);
    assetField.SetValue(7.0f);
    VariableField<floatCVK> legacyField;
    legacyField.DefaultValue = 0.5f;
    legacyField.SetValue(7.0f);
    NumericVariableField numericField;
    numericField.SetDefaultValue(0.5f);
    numericField.SetValue(7.0f);
    EXPECT_FLOAT_EQ(effectField.Value(), 0.5f);
    EXPECT_FLOAT_EQ(assetField.Value(), 0.5f);
    EXPECT_FLOAT_EQ(legacyField.Value(), 7.0f);
    EXPECT_FLOAT_EQ(numericField.Value(), 7.0f);
}

} // namespace
} // namespace kestrun
