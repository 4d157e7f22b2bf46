/*
 * Drives EventDelegation through whole runs: parties register, Start tells them that a run begins,
 * they report through UpdateDelegation, and the run completes once the registered parties are all
 * finished, or ends early through Cancel. Parties and the fixture's handlers write to one `log`,
 * so the expected vectors fix how their notices interleave. The same protocol is then checked with
 * a typed argument shared by a run, through asset containers that hold a delegation, and through
 * GeneralEventDelegator, which turns the notices into events. Misuse is logged and leaves the
 * state as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/objects/data_asset.h"
#include "engine/core/diagnostics/debug.h"
#include "engine/core/diagnostics/errors.h"
#include "framework/foundation/events/event_delegation.h"
#include "framework/foundation/events/event_delegation_container.h"
#include "framework/foundation/events/general_event_delegator.h"

using namespace kestrun;

namespace {

// A party that records its notifications and can act from inside them.
struct Party : IEventDelegator<> {
    std::vector<std::string>* log;
    std::string name;
    // Optional hook that lets a test call back into the delegation while Start is still notifying
    // parties.
    std::function<void()> onBegin;
    Party(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void OnDelegationBegin() override {
        log->push_back(name + " begin");
        // Calling an empty std::function throws, so the hook is tested first.
        if (onBegin) onBegin();
    }
    void OnDelegationCompleted() override { log->push_back(name + " completed"); }
    void OnDelegationCancelled() override { log->push_back(name + " cancelled"); }
};

class EventDelegationTest : public testing::Test {
protected:
    void SetUp() override {
        delegation.onStart += [this] { log.push_back("onStart"); };
        delegation.onComplete += [this] { log.push_back("onComplete"); };
        delegation.onCanceled += [this] { log.push_back("onCanceled"); };
        delegation.onAnyFinalize += [this] { log.push_back("onAnyFinalize"); };
    }
    using Log = std::vector<std::string>;
    Log log;
    // Declared after `log`, so it is destroyed before the vector its handlers write to.
    EventDelegation<> delegation;
};

TEST_F(EventDelegationTest, StartWithNoPartyCompletesAtOnce) {
    // With no party to wait for, the run completes inside Start, so IsDelegating is already false
    // when the call returns. onStart still comes first here, as no begin notice could finish the
    // run earlier.
    EXPECT_TRUE(delegation.Start());
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_EQ(log, (Log{"onStart", "onComplete", "onAnyFinalize"}));
}

TEST_F(EventDelegationTest, TwoPartiesCompleteWhenBothReport) {
    Party a(&log, "A"), b(&log, "B");
    delegation.Register(&a);
    delegation.Register(&b);
    EXPECT_TRUE(delegation.Start());
    delegation.UpdateDelegation(&a, true);
    // One of two reports is in, so the run has to stay open.
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(&b, true);
    EXPECT_FALSE(delegation.IsDelegating());
    // Parties hear of each stage before the delegation's own event is raised: both begins precede
    // onStart, and both completions precede onComplete.
    EXPECT_EQ(log, (Log{"A begin", "B begin", "onStart", "A completed", "B completed", "onComplete", "onAnyFinalize"}));
    // Completion clears the finished flags, so the next run does not inherit them.
    EXPECT_FALSE(delegation.IsFinished(&a));
    EXPECT_FALSE(delegation.IsFinished(&b));
}

TEST_F(EventDelegationTest, APartyFinishingInsideItsBeginCompletesBeforeOnStart) {
    Party a(&log, "A");
    // Starts as true, so a false afterwards proves that the handler ran and already saw the run as
    // over.
    bool delegatingInCompleted = true;
    // The sole party reports from within its own begin, so the run completes while Start is still
    // notifying. This is why onStart ends up last in the log, after onAnyFinalize; handlers of
    // onStart cannot assume that the run is still open.
    a.onBegin = [&] { delegation.UpdateDelegation(&a, true); };
    delegation.onComplete += [&] { delegatingInCompleted = delegation.IsDelegating(); };
    delegation.Register(&a);
    EXPECT_TRUE(delegation.Start());
    EXPECT_FALSE(delegation.IsDelegating());
    EXPECT_FALSE(delegatingInCompleted);
    EXPECT_EQ(log, (Log{"A begin", "A completed", "onComplete", "onAnyFinalize", "onStart"}));
}

TEST_F(EventDelegationTest, MisuseIsLoggedWithItsTextAndRefused) {
    Party a(&log, "A");
    delegation.Register(&a);
    struct Case {
        const char* what;
        std::function<bool()> call;
        // Says whether the run is started before the call, and also what IsDelegating must still
        // answer after it, since refused calls change nothing.
        bool running;
        const char* text;
        bool result;
    } cases[] = {
        {"cancel while idle", [&] { return delegation.Cancel(); }, false,
         "This delegation is not running, start it then you can cancel a delegation, this should never happen!", false},
        {"update while idle", [&] { delegation.UpdateDelegation(&a, true); return false; }, false,
         "This delegation is not running, you cannot update it! This should never happen!", false},
        {"start while running", [&] { return delegation.Start(); }, true,
         "This delegation is already running, cancel it or use it when you know it finished, this should never happen!",
         false},
    };
    // The idle cases have to come first, because the last case leaves the delegation running.
    // UpdateDelegation has no result to compare, so its lambda returns false to match the table.
    for (const Case& c : cases) {
        if (c.running) delegation.Start();
        // Created after Start, so it captures just the misuse that follows.
        engine::LogCapture capture;
        EXPECT_EQ(c.call(), c.result) << c.what;
        EXPECT_EQ(capture.Texts(engine::LogLevel::Error), (Log{c.text})) << c.what;
        EXPECT_FALSE(delegation.IsFinished(&a)) << c.what;
        EXPECT_EQ(delegation.IsDelegating(), c.running) << c.what;
    }
}

TEST_F(EventDelegationTest, AReportBeforeStartMustBeRepeatedAfterTheBegin) {
    Party a(&log, "A");
    delegation.Register(&a);
    {
        engine::LogCapture quiet;
        // Refused while idle and not remembered: after Start the party counts as busy and has to
        // report again.
        delegation.UpdateDelegation(&a, true);
    }
    delegation.Start();
    EXPECT_TRUE(delegation.IsDelegating());
    delegation.UpdateDelegation(&a, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

TEST_F(EventDelegationTest, BusyAgainAndUnregisteredParties) {
    Party a(&log, "A"), b(&log, "B"), stranger(&log, "S");
    delegation.Register(&a);
    delegation.Register(&b);
    delegation.Start();

    delegation.UpdateDelegation(&a, true);
    // Withdraws the earlier report, so the one from b leaves the run open.
    delegation.UpdateDelegation(&a, false); // busy again
    delegation.UpdateDelegation(&b, true);
    EXPECT_TRUE(delegation.IsDelegating());

    // A report from an unknown party registers it, and the false makes it one more busy party that
    // the run must wait for, even with a and b finished.
    delegation.UpdateDelegation(&stranger, false); // joins by reporting
    EXPECT_TRUE(delegation.IsRegistered(&stranger));
    delegation.UpdateDelegation(&a, true);
    EXPECT_TRUE(delegation.IsDelegating());

    delegation.Unregister(&stranger); // the last busy one leaves: no re-evaluation
    EXPECT_TRUE(delegation.IsDelegating());
    // a was finished already; the repeated report matters because it makes the delegation check
    // its parties again and find none busy.
    delegation.UpdateDelegation(&a, true);
    EXPECT_FALSE(delegation.IsDelegating());
}

TEST_F(EventDelegationTest, CancelNotifiesEveryPartyAndResetsTheFlags) {
    Party a(&log, "A"), b(&log, "B");
    delegation.Register(&a);
    delegation.Register(&b);
    delegation.Start();
    delegation.UpdateDelegation(&a, true);
    // Drops the begin and start entries, so the comparison below sees what Cancel adds.
    log.clear();
    EXPECT_TRUE(delegation.Cancel());
    // a had already reported and is told of the cancellation all the same.
    EXPECT_EQ(log, (Log{"A cancelled", "B cancelled", "onCanceled", "onAnyFinalize"}));
    EXPECT_FALSE(delegation.IsFinished(&a));

    log.clear();
    delegation.Start(); // a second run starts with every flag false
    // The report a made in the cancelled run must not count here, so b alone cannot complete this
    // one.
    delegation.UpdateDelegation(&b, true);
    EXPECT_TRUE(delegation.IsDelegating());
}

TEST_F(EventDelegationTest, RegisteringTwiceThrowsAndKeepsTheRegistration) {
    Party a(&log, "A");
    delegation.Register(&a);
    // The failed second call must leave the first registration in place, as the last check
    // confirms.
    EXPECT_THROW(delegation.Register(&a), engine::DuplicateKeyError);
    EXPECT_THROW(delegation.Register(nullptr), engine::ArgumentNullError);
    EXPECT_TRUE(delegation.IsRegistered(&a));
}

TEST_F(EventDelegationTest, TheTypedStartValueIsSharedByOneRun) {
    struct Doubler : IEventDelegator<int> {
        // Changes the value shared by the run: Start passes 21, and this makes it 42 before
        // onStart is raised, so the handlers and the completion notice all see 42.
        void OnDelegationBegin(const std::shared_ptr<ArgVar<int>>& arg) override { arg->value *= 2; }
        void OnDelegationCompleted(const std::shared_ptr<ArgVar<int>>& arg) override { completed = arg->value; }
        void OnDelegationCancelled(const std::shared_ptr<ArgVar<int>>&) override {}
        int completed = 0;
    } party;
    // The typed form hands its parties a shared pointer to the argument, while its event handlers
    // get the plain value.
    EventDelegation<int> typed;
    std::vector<std::string> seen;
    typed.onStart += [&](int v) { seen.push_back("start " + std::to_string(v)); };
    typed.onComplete += [&](int v) { seen.push_back("complete " + std::to_string(v)); };
    typed.onAnyFinalized += [&](int v) { seen.push_back("finalized " + std::to_string(v)); };
    typed.Register(&party);
    EXPECT_TRUE(typed.Start(21));
    typed.UpdateDelegation(&party, true);
    EXPECT_EQ(party.completed, 42);
    EXPECT_EQ(seen, (std::vector<std::string>{"start 42", "complete 42", "finalized 42"}));
    EXPECT_EQ(typed.delegationArg()->value, 42); // kept after the run
}

// The typed begin walks a snapshot of the parties, as the plain one does.
TEST_F(EventDelegationTest, APartyRegisteredDuringTheTypedBeginIsNotToldThatBegin) {
    struct Recorder : IEventDelegator<int> {
        std::vector<std::string>* log;
        std::string name;
        std::function<void()> onBegin;
        Recorder(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
        void OnDelegationBegin(const std::shared_ptr<ArgVar<int>>&) override {
            log->push_back(name + " begin");
            if (onBegin) onBegin();
        }
        void OnDelegationCompleted(const std::shared_ptr<ArgVar<int>>&) override {}
        void OnDelegationCancelled(const std::shared_ptr<ArgVar<int>>&) override {}
    } first(&log, "first"), late(&log, "late");
    EventDelegation<int> typed;
    // Registers `late` while Start is still notifying. It is registered from then on but hears no
    // begin for this run, so a party joining this way cannot rely on OnDelegationBegin.
    first.onBegin = [&] { typed.Register(&late); };
    typed.Register(&first);
    typed.Start(1);
    EXPECT_EQ(log, (Log{"first begin"}));
    EXPECT_TRUE(typed.IsRegistered(&late));
}

TEST_F(EventDelegationTest, AssetsRefuseToReplaceARunningDelegation) {
    auto* asset = engine::DataAsset::Create<EventDelegationContainer<>>();
    Party a(&log, "A");
    asset->Register(&a);
    // The party has not reported, so the run stays open and the asset has something to protect.
    asset->Start();
    // Kept to compare identity: after the refused replacement the asset must still hold this very
    // object.
    auto running = asset->EventDelegation();
    {
        engine::LogCapture capture;
        asset->SetEventDelegation(std::make_shared<EventDelegation<>>());
        EXPECT_EQ(capture.Texts(engine::LogLevel::Error),
                  (Log{"You've tried to override a running event delegation reference"}));
    }
    EXPECT_EQ(asset->EventDelegation(), running);
    // Ends the run, since a replacement is accepted only while the asset is idle.
    asset->UpdateDelegation(&a, true);
    EXPECT_FALSE(asset->IsDelegating());
    asset->SetEventDelegation(nullptr); // idle: accepted, also null
    EXPECT_EQ(asset->EventDelegation(), nullptr);
    // With no delegation held, the asset must answer false rather than follow the null pointer.
    EXPECT_FALSE(asset->IsDelegating());

    auto* typed = engine::DataAsset::Create<EventDelegationContainer<int>>();
    typed->Start(1);
    EXPECT_FALSE(typed->IsDelegating()); // nobody registered
    typed->SetEventDelegation(std::make_shared<EventDelegation<int>>());
    EXPECT_NE(typed->eventDelegation(), nullptr);
}

TEST_F(EventDelegationTest, TheGeneralDelegatorTurnsNotificationsIntoEvents) {
    auto* asset = engine::DataAsset::Create<EventDelegationContainer<>>();
    // The asset has a delegation of its own, so the fixture's handlers stay silent and `log` shows
    // just this party's events.
    GeneralEventDelegator<> party(asset);
    // Reports from inside the begin event, so the run is complete before asset->Start() returns.
    // The delegator passes itself as the party, which is why no pointer is given.
    party.onDelegationBegin += [&] { log.push_back("begin"); party.UpdateDelegation(true); };
    party.onDelegationCompleted += [&] { log.push_back("completed"); };
    party.Register();
    asset->Start();
    EXPECT_EQ(log, (Log{"begin", "completed"}));
    EXPECT_FALSE(asset->IsDelegating());

    auto* typedAsset = engine::DataAsset::Create<EventDelegationContainer<std::string>>();
    GeneralEventDelegator<std::string, EventDelegationContainer<std::string>> typedParty(typedAsset);
    std::string cancelled;
    typedParty.onDelegationCancelled += [&](std::string v) { cancelled = v; };
    typedParty.Register();
    typedAsset->Start("level 3");
    // Nobody has reported, so the run is still open and can be cancelled; the handler then
    // receives the value given to Start.
    typedAsset->Cancel();
    EXPECT_EQ(cancelled, "level 3");

    // Has no asset to register with; Register must log one error and return instead of
    // dereferencing null.
    GeneralEventDelegator<> orphan;
    engine::LogCapture capture;
    orphan.Register();
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

} // namespace
