/*
 * Checks the text that ListTypes prints for the types a filter selects, and the matched flag
 * ListContentTypes returns with its text. Some tests compare a complete listing, while others look
 * for fragments, so that types added later don't disturb them. All rely on one layout: a type's
 * header starts at the first column and its details are indented by two spaces. The last test uses
 * that indentation to cut the full listing into one block per type.
 */
#include <gtest/gtest.h>

#include "game/app/type_listing.h"

namespace {

// One type of the game, the studio and the framework, as the content
// reference prints it.
TEST(TypeListing, PrintsNameKindBaseAndAuthoredFields) {
    struct Case {
        const char* filter;
        const char* listing;
    };
    // A filter selects more than the exact name: GameEventListener also brings
    // GameEventListenerNode, whose block follows directly without a blank line.
    const Case cases[] = {
        {"Spinner", "Spinner (component, base Component)\n  axis: Vector3\n  degreesPerSecond: Single\n"},
        {"GameEventListener",
         "GameEventListener (component, base Component)\n  gameEvents: List<GameEventSt>\n"
         "GameEventListenerNode (graph node, base EventNode)\n  gameEvent: GameEvent (reference)\n"
         "  in a graph file: {\"class\": \"GameEventListenerNode\"}\n  ports: out Invoked (flow)\n"},
        {"ExampleTicker",
         "ExampleTicker (component, base Component)\n  tick: EventSignalContainer (reference)\n  interval: Single\n"
         "  times: Int32\n"},
        {"FloatVBOList.Info",
         "FloatVBOList.Info (value)\n  ShouldNotHaveInitialValue: Boolean\n  Key: floatCVK (reference)\n  Value: Single\n"
         "  AllMustBeDelegated: Boolean\n  ShowNotes: Boolean\n  _note: String\n"},
    };
    // The entire text is compared, so one more matching type, or fields in another order, fails
    // the case.
    for (const Case& c : cases) EXPECT_EQ(game::ListTypes(c.filter), c.listing) << c.filter;
}

TEST(TypeListing, InheritedFieldsEnumValuesAndTheFilter) {
    // Written in lower case on purpose: it still has to find FloatVBOList, so the filter ignores
    // case.
    const std::string list = game::ListTypes("floatvbolist");
    EXPECT_NE(list.find("FloatVBOList (component, base EntryListVBO`2)\n"
                        "  _variables: List<FloatVBOList.Info>  (from EntryListVBO`2)\n"
                        "  _note: String  (from VariableBlackboardOverrider)\n"),
              std::string::npos)
        << list;
    EXPECT_NE(game::ListTypes("VariableFieldOptions").find("(enum)\n  values: None"), std::string::npos);
    const std::string all = game::ListTypes();
    // The leading line break ties the search to the start of a line, where headers stand; the name
    // inside an indented line would not count.
    EXPECT_EQ(all.find("\nList`1"), std::string::npos) << "collections are named by what they hold";
}

TEST(TypeListing, AFilterThatMatchesNothingSaysSoWithTheNearestNames) {
    const game::TypeListing none = game::ListContentTypes("NoTypeIsCalledThis");
    EXPECT_FALSE(none.matched);
    // Nothing is close to this name, so the message ends without a "nearest" part.
    EXPECT_EQ(none.text, "no type matches 'NoTypeIsCalledThis'\n");
    const game::TypeListing near = game::ListContentTypes("RopeSolvr");
    EXPECT_FALSE(near.matched);
    // rfind with position 0 can match only at the very start, which makes this a "starts with"
    // check. The text may go on after RopeSolver, so further suggestions are allowed.
    EXPECT_EQ(near.text.rfind("no type matches 'RopeSolvr' (nearest: RopeSolver", 0), 0u) << near.text;
}

// Scenes write a transform under the object's own key, never as fields.
TEST(TypeListing, TransformsShowTheFormScenesWrite) {
    const std::string transform = game::ListTypes("Transform");
    EXPECT_NE(transform.find("Transform (component, base Component)\n  (an object's \"transform\": {\"position\": Vector3, "
                             "\"rotation\": Vector3 (Euler degrees, Z then X then Y), \"scale\": Vector3}, all local)\n"),
              std::string::npos)
        << transform;
    // The transform's stored fields must not appear beside the form above, or a reader would take
    // them for keys a scene can write.
    EXPECT_EQ(transform.find("m_Local"), std::string::npos);
}

TEST(TypeListing, OperationsNodePortsAndGraphValueTypesAreListed) {
    const std::string owner = game::ListTypes("GraphOwner");
    EXPECT_NE(owner.find("  startOnEnable: Boolean\n"), std::string::npos) << owner;
    EXPECT_NE(owner.find("  call SendEvent(String, any = default)\n"), std::string::npos) << owner;
    EXPECT_NE(game::ListTypes("SceneObject").find("  call SetActive(Boolean)\n"), std::string::npos);
    const std::string wait = game::ListTypes("Wait");
    // Found at 0 means the Wait block comes first and is complete up to its ports; other types
    // whose names contain "Wait" may follow.
    EXPECT_EQ(wait.find("Wait (graph node, base FlowControlNode)\n  unscaled: Boolean\n"
                        "  in a graph file: {\"class\": \"Wait\"}\n"
                        "  ports: in In (flow), in Time: Single, out Out (flow)\n"),
              0u)
        << wait;
    // The listing names the node with its type argument, but a graph file writes the two apart, as
    // "class" and "type".
    const std::string get = game::ListTypes("GetVariable<Single>");
    EXPECT_NE(get.find("  in a graph file: {\"class\": \"GetVariable\", \"type\": \"Single\"}\n  ports: out Value: Single\n"),
              std::string::npos)
        << get;
    EXPECT_NE(game::ListTypes().find("Graph variable value types (a graph file's \"variables\"[].\"type\", and the \"type\" "
                                     "of GetVariable and SetVariable): Boolean Int32 Single"),
              std::string::npos);
}

// Instances of one generic class that print alike are printed once.
TEST(TypeListing, EachDistinctDescriptionIsPrintedOnce) {
    const std::string all = game::ListTypes();
    size_t start = 0;
    std::vector<std::string> blocks;
    // Walks the text line by line, with start at the line's first character and at on its line
    // break. For "A\n  x\nB\n" the blocks become "A\n  x\n" and "B\n".
    for (size_t at = all.find('\n'); at != std::string::npos; start = at + 1, at = all.find('\n', start)) {
        if (start < all.size() && all[start] != ' ') blocks.emplace_back();
        // Indented lines ahead of the first header belong to no block and are skipped.
        if (!blocks.empty()) blocks.back() += all.substr(start, at - start + 1);
    }
    std::vector<std::string> sorted = blocks;
    // adjacent_find compares neighbours only, so the blocks are sorted first to bring equal ones
    // together.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

} // namespace
