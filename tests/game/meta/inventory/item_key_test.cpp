// Item-key texts, the format every stored and compared count relies on, and
// the small ItemKey value.

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/core/diagnostics/debug.h"
#include "game/meta/inventory/items/item_key.h"
#include "inventory_world.h"

namespace game::test {
namespace {

// Expected texts follow one rule: each keyword becomes id=value, and keywords are joined by commas
// in list order. An unset value still leaves "a=", while an empty list gives an empty text.
TEST(ItemKeyText, KeywordsJoinAsIdEqualsValueInOrder) {
    struct Case {
        const char* what;
        std::vector<kestrun::KeywordInfo> keywords;
        const char* text;
    };
    // The second row passes a value key together with the text "ignored". The key's id wins, so
    // the result is "b=x" and not "b=ignored".
    const std::vector<Case> cases = {
        {"a text value, then a key's id", {Word("type", "Coin"), Word("set", "", Keyword("Main"))}, "type=Coin,set=Main"},
        {"a=1 then b using key x", {Word("a", "1"), Word("b", "ignored", Keyword("x"))}, "a=1,b=x"},
        {"an unset value", {Word("a", "")}, "a="},
        {"no keywords", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Item(c.keywords)->Key(), c.text) << c.what;

    // Word() turns the use-key flag on only when it is given a key, so the flag is set by hand
    // here to reach the flag-on, key-null combination.
    kestrun::KeywordInfo missingKey = Word("set", "");
    missingKey.SetUseKeyForValue(true);
    EXPECT_EQ(Item({missingKey})->Key(), "set=") << "a keyword using an unset key gives an empty value";
}

TEST(ItemKeyText, TwoProvidersWithTheSameKeywordsShareTheText) {
    EXPECT_EQ(Item({Word("type", "Coin")})->Key(), Item({Word("type", "Coin")})->Key());
}

TEST(ItemKeyText, TheBuiltTextStaysWhenTheKeywordsChangeAndARunningGameCannotChangeThem) {
    ItemKeyProvider* coin = Coin();
    // This first Key() call builds the text. The later check depends on it having run before the
    // keywords change.
    EXPECT_EQ(coin->Key(), "Currency=Coin");

    // SetKeywords takes effect only outside play, and Item() leaves the application playing, so
    // play is switched off around the change.
    engine::Application::SetPlaying(false);
    coin->SetKeywords({Word("Currency", "Gem")});
    engine::Application::SetPlaying(true);
    EXPECT_EQ(coin->Keywords()[0].StringValue, "Gem");
    EXPECT_EQ(coin->Key(), "Currency=Coin") << "built once per run";

    engine::LogCapture log;
    ItemKeyProvider* gem = Item({Word("Currency", "Gem")});
    gem->SetKeywords({Word("Currency", "Ruby")});
    EXPECT_TRUE(log.Contains("Never do that!"));
    EXPECT_EQ(gem->Key(), "Currency=Gem");
}

TEST(ItemKeyValue, EqualityTextAndHash) {
    const ItemKey red{"skin", "Red", "type=Skin"};
    EXPECT_TRUE(red.Equals(ItemKey{"skin", "Red", "other"})) << "keywords are not compared";
    EXPECT_FALSE(red.Equals(ItemKey{"skin", "Blue", ""}));
    EXPECT_FALSE(ItemKey{}.Equals(ItemKey{})) << "Equals needs the other's save id";
    // The second field differs here ("" against "Red"), so with two empty save ids the operator
    // does not let it decide.
    EXPECT_TRUE(ItemKey{} == (ItemKey{"", "Red", ""})) << "the operator takes two empty save ids as equal";
    EXPECT_FALSE(ItemKey{} == red);
    EXPECT_EQ(red.ToString(), "[skin-Red{type=Skin}]");

    // The first two elements differ only in their third field and must collapse into one, leaving
    // Red and Blue. The hash therefore has to ignore that field just as equality does.
    std::unordered_set<ItemKey> set{red, ItemKey{"skin", "Red", "again"}, ItemKey{"skin", "Blue", ""}};
    EXPECT_EQ(set.size(), 2u);

    engine::LogCapture log;
    red.ShowTotal();
    EXPECT_TRUE(log.Contains("[skin-Red{type=Skin}]"));
}

} // namespace
} // namespace game::test
