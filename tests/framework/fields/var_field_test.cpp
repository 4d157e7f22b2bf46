// The variable field: the resolution matrix (options against set-ups),
// Value and its writes, events, early returns, GetGlobal, the list.

#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/core/loop/application.h"
#include "engine/core/diagnostics/debug.h"
#include "framework/fields/var_field/var_field.h"
#include "framework/fields/var_field/var_field_list.h"
#include "framework/variables/core/numeric_variables.h"
#include "fields_test_support.h"

namespace kestrun {
namespace {

using engine::LogCapture;
using engine::LogLevel;
using O = VariableFieldOptions;
using Field = VarField<floatCVK>;

// Follows the key's ID directly, so the leading space is part of the message. The tests join the
// two to get the whole line.
const std::string kNullText = " Variable is null, field is using default value but this field was not set to CanBeNull!";

// Fixture whose fields start out resolved. Beginning with a known kept variable lets the tests
// tell a Get that stores null from one that returns early and stores nothing.
class VarFieldTest : public test_support::FieldWorldTest {
public:
    // A field with every link set, resolved once in the own blackboard.
    Field Resolved(O options) {
        // Keys for actor, main and blackboard and the relation definition are all set, so the
        // options alone pick the road. A row that wants a link missing has to take it away.
        Field field;
        field.Key = speed;
        field.ActorCVK = actorKey;
        field.MainCVK = mainKey;
        field.BlackboardKey = gameKey;
        field.SetRelationStackDefiner(toPet);
        field.Get(own.board);
        // Set only after Get. With the options still at their default the lookup goes to the own
        // blackboard, so the field keeps own.speed whatever options the caller asked for.
        field.Options = options;
        return field;
    }
};

// Which variable a resolution answers.
enum class Answer {
    // Meant for the variable held after the call. Used for the returned one it would compare the
    // result with itself and could not fail.
    Same, // as the returned one (for the kept variable)
    None,
    // The same pointer as Own. Only a row with the missing key can prove that the variable was
    // kept, because looking up coins can never lead to a speed variable.
    Kept, // the one kept before: the own speed
    Own,
    Global,
    Stranger,
    Villain,
    HeroPet,
    AllyPet,
    StrangerPet,
    VillainPet,
    GuestPet,
    // Has no fixed place: the variable is fetched from the blackboard the row's created names, so
    // such a row must set both.
    Created,
};

// Log lines, as a set of bits.
enum Line : unsigned {
    // Each value is its own bit and stands for one error line, so the number of set bits is also
    // the number of errors expected. A miss plus the field's own error is 1 | 2 = 3, two bits, two
    // lines.
    kBlackboardMiss = 1,  // the blackboard's "not contained" miss
    kFieldNull = 2,       // the field's own error
    kNoBlackboard = 4,    // a missing link: the lookup met no blackboard
    kGlobalMissing = 8,   // "Dependent ... named global bb not found ..."
};

// Says in which blackboard coins must exist after the call. Nowhere demands that neither the own
// nor the global one has gained it.
enum class Where { Nowhere, Own, Global };

// The rows use designated initializers, which must follow the order of the members. Members left
// out take their defaults: a present key, null returned, the same held, no log line and nothing
// created.
struct Row {
    const char* name;
    O options = O::None;
    bool missingKey = false; // coins, held by no blackboard
    bool ignorable = false;
    bool useOverriding = false;
    // Passes null as the own blackboard, which makes Get return early and leave the variable as it
    // was.
    bool noLocal = false;
    Answer returned = Answer::None;
    Answer held = Answer::Same;
    unsigned lines = 0;
    Where created = Where::Nowhere;
    // Runs after the key has been chosen and before the log is opened, so it can replace the key
    // or the whole field and its own messages are not counted.
    void (*arrange)(VarFieldTest&, Field&) = nullptr;
};

// The table names its expectations through Answer and holds no pointers into a fixture. It can
// therefore be built once and kept in a static, while the test looks the places up in its own
// world.
const std::vector<Row>& GetRows() {
    // Creation and lookup can go to different blackboards. With CanBeAddedAtRuntime and ByMain,
    // coins is created in the own one but looked up in the main's, so the result is null with two
    // errors and a new variable at home. The field's own error appears on the own and relation
    // roads unless CanBeNull is set. The global roads leave it out even without that option.
    static const std::vector<Row> rows = {
        // --- the own blackboard
        {.name = "local", .returned = Answer::Own},
        {.name = "local missing", .missingKey = true, .lines = kBlackboardMiss | kFieldNull},
        {.name = "local missing CanBeNull", .options = O::CanBeNull, .missingKey = true, .lines = kBlackboardMiss},
        {.name = "local missing IntentionalNull still logs",
         .options = O::IntentionalNull,
         .missingKey = true,
         .lines = kBlackboardMiss | kFieldNull},
        {.name = "local missing ignorable looks up anyway",
         .missingKey = true,
         .ignorable = true,
         .lines = kBlackboardMiss | kFieldNull},
        {.name = "local ByActor reads the own blackboard", .options = O::ByActor, .returned = Answer::Own},
        {.name = "local ByMain reads the held main's", .options = O::ByMain, .returned = Answer::Stranger},
        {.name = "local ByMain ignorable with the key at home",
         .options = O::ByMain,
         .ignorable = true,
         .returned = Answer::Own},
        {.name = "local missing CanBeAddedAtRuntime",
         .options = O::CanBeAddedAtRuntime,
         .missingKey = true,
         .returned = Answer::Created,
         .created = Where::Own},
        {.name = "local CanBeAddedAtRuntime ByMain creates at home, looks up in the main's",
         .options = O::CanBeAddedAtRuntime | O::ByMain,
         .missingKey = true,
         .lines = kBlackboardMiss | kFieldNull,
         .created = Where::Own},
        {.name = "Direct", .options = O::Direct, .held = Answer::Kept},
        {.name = "Direct creates nothing",
         .options = O::Direct | O::CanBeAddedAtRuntime,
         .missingKey = true,
         .held = Answer::Kept},
        {.name = "no key", .held = Answer::Kept, .arrange = [](VarFieldTest&, Field& f) { f.Key = nullptr; }},
        {.name = "no own blackboard", .noLocal = true, .held = Answer::Kept},
        // --- the global roads
        {.name = "global", .options = O::Global, .returned = Answer::Global},
        {.name = "global ignores the relation", .options = O::Global | O::FromRelation, .returned = Answer::Global},
        {.name = "global not registered keeps the variable",
         .options = O::Global,
         .returned = Answer::Kept,
         .lines = kGlobalMissing,
         .arrange = [](VarFieldTest& t, Field& f) { f.BlackboardKey = t.unregisteredKey; }},
        {.name = "global missing never logs the field error",
         .options = O::Global,
         .missingKey = true,
         .lines = kBlackboardMiss},
        {.name = "global missing CanBeAddedAtRuntime",
         .options = O::Global | O::CanBeAddedAtRuntime,
         .missingKey = true,
         .returned = Answer::Created,
         .created = Where::Global},
        {.name = "global missing ignorable",
         .options = O::Global,
         .missingKey = true,
         .ignorable = true,
         .returned = Answer::Kept},
        {.name = "global ByActor", .options = O::Global | O::ByActor, .returned = Answer::Villain},
        {.name = "global ByMain reads the actor key only", .options = O::Global | O::ByMain, .returned = Answer::Villain},
        {.name = "global ByActor through the stack",
         .options = O::Global | O::ByActor | O::FromRelation,
         .returned = Answer::VillainPet},
        {.name = "global ByActor creates nothing",
         .options = O::Global | O::ByActor | O::CanBeAddedAtRuntime,
         .missingKey = true,
         .lines = kBlackboardMiss},
        {.name = "global ByActor missing ignorable",
         .options = O::Global | O::ByActor,
         .missingKey = true,
         .ignorable = true,
         .returned = Answer::Kept},
        {.name = "global ByActor without an actor key",
         .options = O::Global | O::ByActor,
         .lines = kNoBlackboard,
         .arrange = [](VarFieldTest&, Field& f) { f.ActorCVK = nullptr; }},
        // --- the relation roads
        {.name = "relation", .options = O::FromRelation, .returned = Answer::HeroPet},
        {.name = "relation overriding", .options = O::FromRelation, .useOverriding = true, .returned = Answer::GuestPet},
        {.name = "relation ByActor", .options = O::FromRelation | O::ByActor, .returned = Answer::AllyPet},
        {.name = "relation ByMain", .options = O::FromRelation | O::ByMain, .returned = Answer::StrangerPet},
        {.name = "relation ByActor wins over overriding",
         .options = O::FromRelation | O::ByActor,
         .useOverriding = true,
         .returned = Answer::AllyPet},
        {.name = "relation missing",
         .options = O::FromRelation,
         .missingKey = true,
         .lines = kBlackboardMiss | kFieldNull},
        {.name = "relation missing CanBeNull",
         .options = O::FromRelation | O::CanBeNull,
         .missingKey = true,
         .lines = kBlackboardMiss},
        {.name = "relation missing ignorable",
         .options = O::FromRelation,
         .missingKey = true,
         .ignorable = true,
         .returned = Answer::Kept},
        {.name = "relation overriding missing ignorable",
         .options = O::FromRelation,
         .missingKey = true,
         .ignorable = true,
         .useOverriding = true,
         .returned = Answer::Kept},
        {.name = "relation ByMain missing ignorable",
         .options = O::FromRelation | O::ByMain,
         .missingKey = true,
         .ignorable = true,
         .returned = Answer::Kept},
        {.name = "relation creates nothing",
         .options = O::FromRelation | O::CanBeAddedAtRuntime,
         .missingKey = true,
         .lines = kBlackboardMiss | kFieldNull},
        {.name = "relation without a definition",
         .options = O::FromRelation,
         .lines = kNoBlackboard | kFieldNull,
         .arrange = [](VarFieldTest&, Field& f) { f.SetRelationStackDefiner(nullptr); }},
        {.name = "relation ByMain without a main key",
         .options = O::FromRelation | O::ByMain,
         .lines = kNoBlackboard | kFieldNull,
         .arrange = [](VarFieldTest&, Field& f) { f.MainCVK = nullptr; }},
        {.name = "relation with the stack's key unlinked",
         .options = O::FromRelation,
         .lines = kNoBlackboard | kFieldNull,
         .arrange = [](VarFieldTest& t, Field&) { t.hero.actor->RemoveRelation(t.petKey); }},
        {.name = "relation ignorable keeping nothing logs the field error",
         .options = O::FromRelation,
         .missingKey = true,
         .ignorable = true,
         .lines = kFieldNull,
         .arrange =
             [](VarFieldTest& t, Field& f) {
                 // Takes the miss that the preparation below causes. The test opens its own log
                 // later and counts only its own call.
                 LogCapture swallowed;
                 // The aim is a field that keeps null. Resolved always keeps own.speed, so a
                 // lookup of coins has to store a miss over it first.
                 Field empty = t.Resolved(O::CanBeNull);
                 empty.Key = t.coins;
                 empty.Get(t.own.board);
                 // Brings back the row's options, which were set aside for the preparation. The
                 // ignorable call then has nothing to keep and reports only the field's error.
                 empty.Options = f.Options;
                 f = empty;
             }},
    };
    return rows;
}

// Each row is one call of Get, checked from every side: what it returns, what the field keeps,
// where a variable was created and which errors were logged.
TEST_F(VarFieldTest, GetResolvesByItsOptionsCreatesWhereAllowedAndLogsWhatStaysMissing) {
    for (const Row& row : GetRows()) {
        SCOPED_TRACE(row.name);
        Field field = Resolved(row.options);
        // Changed only after Resolved has looked up speed. Had coins been used from the start, the
        // field would keep null and not own.speed.
        if (row.missingKey) field.Key = coins;
        if (row.arrange) row.arrange(*this, field);
        LogCapture log;
        // A raw pointer is enough for the comparisons, as the field or a blackboard goes on owning
        // the variable until the clean-up at the end of the row.
        const IVariable<float>* returned =
            field.Get(row.noLocal ? nullptr : own.board, guest.actor, row.useOverriding, row.ignorable).get();

        // Turns a row's expectation into a pointer in this test's world. It runs after the call,
        // which Created needs, as that variable does not exist before.
        auto expected = [&](Answer answer) -> const IVariable<float>* {
            switch (answer) {
            case Answer::Same: return returned;
            case Answer::None: return nullptr;
            case Answer::Kept:
            case Answer::Own: return own.speed.get();
            case Answer::Global: return global.speed.get();
            case Answer::Stranger: return stranger.speed.get();
            case Answer::Villain: return villain.speed.get();
            case Answer::HeroPet: return heroPet.speed.get();
            case Answer::AllyPet: return allyPet.speed.get();
            case Answer::StrangerPet: return strangerPet.speed.get();
            case Answer::VillainPet: return villainPet.speed.get();
            case Answer::GuestPet: return guestPet.speed.get();
            case Answer::Created: {
                // Anything but Own is taken to mean the global blackboard, so a row with Created
                // must not leave created at Nowhere.
                test_support::ListedBlackboard* board = row.created == Where::Own ? own.board : global.board;
                return board->Get(*coins, false).get();
            }
            }
            return nullptr;
        };
        EXPECT_EQ(returned, expected(row.returned));
        // In the rows that return early the two differ: Direct returns null while the field still
        // holds own.speed, which they state with held = Kept.
        EXPECT_EQ(field.Variable().get(), row.held == Answer::Same ? returned : expected(row.held));
        if (row.returned == Answer::Created) {
            // The comparison above would also pass with null on both sides, if nothing had been
            // created. This check rules that out.
            EXPECT_NE(returned, nullptr);
            EXPECT_NE(dynamic_cast<const FloatVariable*>(returned), nullptr);
            // A variable created at run time starts at zero and has the key's own variable type.
            EXPECT_FLOAT_EQ(returned->Value(), 0.0f);
        }

        // Both blackboards are checked in every row, so a variable created in the wrong one is
        // noticed even when the returned pointer is right.
        EXPECT_EQ(own.board->HasKey(*coins, false), row.created == Where::Own);
        EXPECT_EQ(global.board->HasKey(*coins, false), row.created == Where::Global);
        // One row clears the key, and the text to search for then starts with an empty ID.
        const std::string keyId = field.Key ? field.Key->ID() : std::string();
        // The count and the searches below work together. Each expected kind must be found and the
        // total must match, so a repeated or unlisted error fails the row.
        EXPECT_EQ(log.Count(LogLevel::Error), static_cast<size_t>(std::popcount(row.lines)));
        EXPECT_EQ(log.ContainsSubstring("not contained in"), (row.lines & kBlackboardMiss) != 0);
        EXPECT_EQ(log.Contains(keyId + kNullText), (row.lines & kFieldNull) != 0);
        EXPECT_EQ(log.ContainsSubstring("found no blackboard"), (row.lines & kNoBlackboard) != 0);
        EXPECT_EQ(log.Contains("Dependent Nowhere named global bb not found while searching speed, this is a "
                               "warning error."),
                  (row.lines & kGlobalMissing) != 0);
        // The rows share one world. A coins variable left by a creating row would be found by
        // later rows that need the key to be missing.
        own.board->Remove(*coins);
        global.board->Remove(*coins);
        // Rows that broke a link mend it for the next.
        if (!hero.actor->ContainsKey(petKey)) hero.actor->AddRelation(petKey, heroPet.actor);
    }
}

// Follows one read and one write through each state of a field: with a variable, without one,
// without a key, and while not playing.
TEST_F(VarFieldTest, ValueUsesTheVariableOrFallsBackByOptionsAndOnlyWhilePlaying) {
    struct Case {
        const char* name;
        // Whether Get is called. Where it is not, the field has no variable and its options decide
        // about the fallback.
        bool resolved;
        O options;
        bool hasKey;
        bool playing;
        float read;
        // Reading and writing have separate log flags because IntentionalNull treats them
        // differently: the read is silent and the write logs.
        bool readLogs;
        float variableAfterWrite;
        float defaultAfterWrite;
        bool writeLogs;
    };
    // The variable holds 1, the default is 3 and 7 is written. Without a variable, CanBeNull and
    // Direct read 3 and put the 7 into the default. With no options the read gives 0 and an error,
    // and the write is dropped with another. IntentionalNull alone also reads 0 and drops the
    // write. Without a key, or while not playing, nothing is logged.
    const std::vector<Case> cases = {
        {"variable", true, O::None, true, true, 1.0f, false, 7.0f, 3.0f, false},
        {"variable with CanBeNull", true, O::CanBeNull, true, true, 1.0f, false, 7.0f, 3.0f, false},
        {"variable while not playing", true, O::None, true, false, 0.0f, false, 1.0f, 3.0f, false},
        {"no variable: the zero value, not the default", false, O::None, true, true, 0.0f, true, 1.0f, 3.0f, true},
        {"CanBeNull", false, O::CanBeNull, true, true, 3.0f, false, 1.0f, 7.0f, false},
        {"Direct", false, O::Direct, true, true, 3.0f, false, 1.0f, 7.0f, false},
        {"IntentionalNull reads silently, writes log", false, O::IntentionalNull, true, true, 0.0f, false, 1.0f, 3.0f,
         true},
        {"IntentionalNull with CanBeNull", false, O::IntentionalNull | O::CanBeNull, true, true, 3.0f, false, 1.0f,
         7.0f, false},
        {"no key", false, O::None, false, true, 0.0f, false, 1.0f, 3.0f, false},
        {"no variable while not playing", false, O::None, true, false, 0.0f, false, 1.0f, 3.0f, false},
        {"CanBeNull while not playing", false, O::CanBeNull, true, false, 0.0f, false, 1.0f, 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the 1 that the first rows overwrite with 7, so each row can tell whether its
        // write reached the variable.
        own.speed->SetValue(1.0f);
        Field field(c.options, 3.0f);
        if (c.hasKey) field.Key = speed;
        if (c.resolved) field.Get(own.board);
        // Comes after Get, so that a resolved field already has its variable when playing stops.
        engine::Application::SetPlaying(c.playing);
        LogCapture log;
        EXPECT_FLOAT_EQ(field.Value(), c.read);
        // Read twice on purpose: the error belongs to every read and not just the first, so a
        // logging row expects two.
        EXPECT_FLOAT_EQ(field.Value(), c.read);
        EXPECT_EQ(log.Count(LogLevel::Error), c.readLogs ? 2u : 0u);
        if (c.readLogs) {
            EXPECT_TRUE(log.Contains("speed" + kNullText));
        }
        // Leaves only the write to be counted below.
        log.Clear();
        field.SetValue(7.0f);
        // Ends the row in the playing state, since the flag is global and the next row resolves
        // its field first.
        engine::Application::SetPlaying(true);
        EXPECT_EQ(log.Count(LogLevel::Error), c.writeLogs ? 1u : 0u);
        EXPECT_FLOAT_EQ(own.speed->Value(), c.variableAfterWrite);
        EXPECT_FLOAT_EQ(field.DefaultValue(), c.defaultAfterWrite);
    }
}

TEST_F(VarFieldTest, ValueFollowsTheSharedVariableAndADirectWriteStaysInItsCopy) {
    Field local = Resolved(O::None);
    // Changes the variable past the field. Reading 4 through the field shows that it keeps no copy
    // of the value.
    own.speed->SetValue(4.0f);
    EXPECT_FLOAT_EQ(local.Value(), 4.0f);
    // The other direction: a write through the field reaches the blackboard, where anyone who uses
    // the key sees the 6.
    local.SetValue(6.0f);
    EXPECT_FLOAT_EQ(own.board->Get(*speed, false)->Value(), 6.0f);

    // A default value alone makes the field Direct, so it works with its own value and Get returns
    // null without a log line.
    Field direct(2.0f);
    Field copy = direct;
    LogCapture log;
    EXPECT_EQ(direct.Get(own.board), nullptr);
    // A Direct field writes to its own default. The copy therefore goes to 5 while the field it
    // was copied from stays at 2.
    copy.SetValue(5.0f);
    EXPECT_FLOAT_EQ(copy.Value(), 5.0f);
    EXPECT_FLOAT_EQ(direct.Value(), 2.0f);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(VarFieldTest, AnEarlyReturnKeepsTheVariableValueUses) {
    Field field = Resolved(O::None);
    field.Key = nullptr;
    // Null is returned for want of a key, but the variable found earlier is kept, and Value still
    // reads and follows it.
    EXPECT_EQ(field.Get(own.board), nullptr);
    own.speed->SetValue(8.0f);
    EXPECT_FLOAT_EQ(field.Value(), 8.0f);
    // A new resolution may store another variable.
    field.Key = speed;
    // hero's speed is 2 and the own one is 8 by now, so the value read next shows which variable
    // the field has moved to.
    field.Get(hero.board);
    EXPECT_FLOAT_EQ(field.Value(), 2.0f);
}

TEST_F(VarFieldTest, EventsGoStraightToTheKeptVariable) {
    std::vector<float> values;
    std::vector<std::pair<float, float>> changes;
    // Both actions are kept in variables because the same ones have to be passed again to
    // unsubscribe.
    const Action<float> onValue([&values](float v) { values.push_back(v); });
    const Action<float, float> onChange([&changes](float o, float n) { changes.emplace_back(o, n); });

    Field field;
    field.Key = speed;
    field.SubscribeVariableValueChanged(onValue); // before Get: dropped
    field.Get(own.board);
    own.speed->SetValue(2.0f);
    // There was no variable to subscribe to before Get, and the request was not saved for later,
    // so the write of 2 reached nobody.
    EXPECT_TRUE(values.empty());

    field.SubscribeVariableValueChanged(onValue);
    field.SubscribeValueChanged(onChange);
    field.SetValue(3.0f);
    EXPECT_EQ(values, std::vector<float>{3.0f});
    // Old value first, then the new one: the variable was at 2 from the write above.
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{2.0f, 3.0f}}));

    // A later Get to another variable does not move them.
    field.Get(hero.board);
    // The field now points to hero, but the subscription stayed with the own variable. The 9 is
    // not heard and the 4 on the next line is.
    hero.speed->SetValue(9.0f);
    own.speed->SetValue(4.0f);
    EXPECT_EQ(values, (std::vector<float>{3.0f, 4.0f}));
    field.UnsubscribeVariableValueChanged(onValue); // on hero: nothing there
    // Still heard, as the unsubscribe went to hero's variable. This is the third value after 3 and
    // 4.
    own.speed->SetValue(5.0f);
    EXPECT_EQ(values.size(), 3u);

    // Unsubscribing acts on the variable the field holds at that moment, so the field must first
    // be resolved back to the one that was subscribed.
    field.Get(own.board);
    field.UnsubscribeVariableValueChanged(onValue);
    field.UnsubscribeValueChanged(onChange);
    own.speed->SetValue(6.0f);
    EXPECT_EQ(values.size(), 3u);
    // The changes are 2 to 3, 3 to 4 and 4 to 5. The write of 6 came after both were unsubscribed.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(VarFieldTest, GetGlobalConsultsOnlyGlobalAndTheKey) {
    Field local = Resolved(O::None);
    LogCapture log;
    // Without the Global option the call is refused. It logs one error, returns null and leaves
    // the kept variable alone.
    EXPECT_EQ(local.GetGlobal(), nullptr);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{"This variable field wasn't setup as Global! " + speed->ToString()});
    EXPECT_EQ(local.Variable().get(), own.speed.get());

    Field noKey;
    log.Clear();
    // The missing option is reported even when there is no key, and the message then ends after
    // its fixed part.
    noKey.GetGlobal();
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"This variable field wasn't setup as Global! "});

    // Direct and ByActor are not consulted here.
    Field global = Resolved(O::Global | O::Direct | O::ByActor);
    // Direct would make Get return null and ByActor would lead it to villain, so finding the
    // global speed shows that neither was looked at.
    const auto found = global.GetGlobal();
    EXPECT_EQ(found.get(), global.Variable().get());
    // The local field named global hides the fixture's place of that name, so the place needs
    // this->.
    EXPECT_EQ(global.Variable().get(), this->global.speed.get());
    EXPECT_FLOAT_EQ(global.Value(), 4.0f);
}

TEST_F(VarFieldTest, GetFromRelationStoresWithoutTheOtherOptions) {
    Field field = Resolved(O::Direct);
    // Direct would stop Get here, but this call goes straight to the relation. Without arguments
    // it uses the field's own definition, which starts at hero.
    EXPECT_EQ(field.GetFromRelation().get(), heroPet.speed.get());
    EXPECT_EQ(field.GetFromRelation(villain.actor, {petKey}).get(), villainPet.speed.get());
    field.Key = coins;
    // The argument makes the call ignorable: coins is missing there, so the variable from the call
    // before stays.
    field.GetFromRelation(true);
    EXPECT_EQ(field.Variable().get(), villainPet.speed.get());
}

TEST_F(VarFieldTest, TheListResolvesEveryElementWhereItIsStored) {
    VarFieldList<floatCVK> list;
    // Resolving an empty list is allowed and adds no elements.
    list.Get(own.board);
    EXPECT_TRUE(list.List.empty());
    list.List.resize(2);
    list.List[0].Key = speed;
    list.List[1].Key = speed;
    list.List[1].Options = O::Global;
    list.List[1].BlackboardKey = gameKey;
    // Each element follows its own options, the first at home and the second in the global
    // blackboard. The results must land in the stored elements, because a loop over copies would
    // leave both variables null here.
    list.Get(own.board);
    EXPECT_EQ(list.List[0].Variable().get(), own.speed.get());
    EXPECT_EQ(list.List[1].Variable().get(), global.speed.get());
}

TEST(VarFieldConstruction, ConstructorsSetOptionsDefaultAndContribution) {
    struct Case {
        const char* name;
        Field field;
        O options;
        float defaultValue;
        bool contribution;
    };
    // A lone default value selects Direct, while a default given together with options leaves the
    // options as passed. Options without a default start from 0.
    const std::vector<Case> cases = {
        {"author's form", Field(), O::None, 0.0f, false},
        {"default value", Field(2.0f), O::Direct, 2.0f, false},
        {"default value for a contribution", Field(2.0f, true), O::Direct, 2.0f, true},
        {"options", Field(O::Global | O::CanBeNull), O::Global | O::CanBeNull, 0.0f, false},
        {"options and default", Field(O::CanBeNull, 5.0f), O::CanBeNull, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.field.Options, c.options);
        EXPECT_FLOAT_EQ(c.field.DefaultValue(), c.defaultValue);
        EXPECT_EQ(c.field.ContributionIntended, c.contribution);
        // Construction looks nothing up: key and variable are null until the key is set and Get is
        // called.
        EXPECT_EQ(c.field.Variable(), nullptr);
        EXPECT_FALSE(c.field.Key);
    }
}

TEST(VarFieldOptionsHints, FlagsHaveTheirValuesAndTheHintsFollowThem) {
    // The numbers are pinned one by one. Each is a separate power of two, so options can be joined
    // with | and still be told apart.
    EXPECT_EQ(static_cast<int>(O::FromRelation), 2);
    EXPECT_EQ(static_cast<int>(O::Global), 4);
    EXPECT_EQ(static_cast<int>(O::Direct), 8);
    EXPECT_EQ(static_cast<int>(O::ByActor), 16);
    EXPECT_EQ(static_cast<int>(O::IntentionalNull), 32);
    EXPECT_EQ(static_cast<int>(O::CanBeAddedAtRuntime), 64);
    EXPECT_EQ(static_cast<int>(O::ByMain), 128);
    EXPECT_EQ(static_cast<int>(O::CanBeNull), 256);

    Field field(O::Global | O::Direct);
    EXPECT_TRUE(field.HideKey());
    EXPECT_FALSE(field.ShouldGlobal());
    // True although FromRelation is not among the options set here.
    EXPECT_TRUE(field.FromRelationOrUseDefault());
    EXPECT_EQ(field.GetValidateColor(), engine::Color::White());
    // Hides the key as well, but does not excuse its absence: the colour is red until a key is
    // set, where the options before gave white.
    field.Options = O::IntentionalNull;
    EXPECT_TRUE(field.HideKey());
    EXPECT_EQ(field.GetValidateColor(), engine::Color::Red());
    field.Key = test_support::MakeKey<floatCVK>("k");
    EXPECT_EQ(field.GetValidateColor(), engine::Color::Green());
}

} // namespace
} // namespace kestrun
