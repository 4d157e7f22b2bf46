#include <gtest/gtest.h>

#include "game/app/type_listing.h"

namespace {

// One type of the game, the studio and the framework, as the content
// reference prints it (the engine's is below).
TEST(TypeListing, PrintsNameKindBaseAndAuthoredFields) {
    struct Case {
        const char* filter;
        const char* listing;
    };
    const Case cases[] = {
        {"Spinner", "Spinner (component, base Component)\n  axis: Vector3\n  degreesPerSecond: Single\n"},
        {"GameEventListener", "GameEventListener (component, base Component)\n  gameEvents: List<GameEventSt>\n"},
        {"ExampleTicker",
         "ExampleTicker (component, base Component)\n  tick: EventSignalContainer (reference)\n  interval: Single\n"
         "  times: Int32\n"},
        {"FloatVBOList.Info",
         "FloatVBOList.Info (value)\n  ShouldNotHaveInitialValue: Boolean\n  Key: floatCVK (reference)\n  Value: Single\n"
         "  AllMustBeDelegated: Boolean\n  ShowNotes: Boolean\n  _note: String\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ListTypes(c.filter), c.listing) << c.filter;
}

TEST(TypeListing, InheritedFieldsEnumValuesAndTheFilter) {
    const std::string list = game::ListTypes("floatvbolist");
    EXPECT_NE(list.find("FloatVBOList (component, base EntryListVBO`2)\n"
                        "  _variables: List<FloatVBOList.Info>  (from EntryListVBO`2)\n"
                        "  _note: String  (from VariableBlackboardOverrider)\n"),
              std::string::npos)
        << list;
    EXPECT_NE(game::ListTypes("VariableFieldOptions").find("(enum)\n  values: None"), std::string::npos);
    EXPECT_EQ(game::ListTypes("NoTypeIsCalledThis"), "");
    const std::string all = game::ListTypes();
    // The engine's own types are listed with their content field names.
    EXPECT_NE(all.find("\nTransform (component, base Component)\n  m_LocalPosition: Vector3\n"
                       "  m_LocalRotation: Quaternion\n  m_LocalScale: Vector3\n"),
              std::string::npos);
    EXPECT_EQ(all.find("List`1"), std::string::npos) << "collections are named by what they hold";
}

} // namespace
