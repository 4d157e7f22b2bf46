/*
 * Pins down how the multicast list behaves: how two actions compare, what a raise does while its
 * subscribers change the list, and how member functions are bound. Subscribers write into a log in
 * the order they are called, and the tests compare that log. Free functions have no object to
 * carry a log pointer, so they write through the global gLog, which the fixture points at its own
 * log in SetUp and clears in TearDown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene/scene_object.h"
#include "framework/foundation/events/multicast_action.h"

using kestrun::Action;
using kestrun::MulticastAction;

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Hit() { log->push_back(name); }
    void Seen(int value) { log->push_back(name + std::to_string(value)); }
    void Peek() const { log->push_back(name + "!"); }
};

struct Base {
    virtual ~Base() = default;
    int hits = 0;
    void Count() { ++hits; }
};
struct Left {
    virtual ~Left() = default;
    int padding = 0;
};
// Left comes first, so the Base part normally sits at another address than the Derived object.
// Binding Base::Count has to adjust the pointer, or the call would write outside hits.
struct Derived : Left, Base {};

std::vector<std::string>* gLog = nullptr;
void FreeA() { gLog->push_back("freeA"); }
void FreeB() { gLog->push_back("freeB"); }

class Listener : public engine::Component {
public:
    int hits = 0;
    void Hit() { ++hits; }
};

class MulticastActionTest : public testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> log;
};

TEST_F(MulticastActionTest, EqualityIsSameFunctionAndSameObject) {
    Recorder a{&log, "a"}, b{&log, "b"};
    // A capturing lambda has no function address to compare: copies of one Action made from it are
    // equal, but two separate wraps are not.
    auto lambda = [&] { log.push_back("l"); };
    Action<> fromLambda(lambda);
    struct Case {
        const char* what;
        Action<> left, right;
        bool equal;
    } cases[] = {
        {"same member, same object", {&a, &Recorder::Hit}, {&a, &Recorder::Hit}, true},
        {"same member, other object", {&a, &Recorder::Hit}, {&b, &Recorder::Hit}, false},
        {"other member, same object", {&a, &Recorder::Hit}, {&a, &Recorder::Peek}, false},
        {"same free function", {&FreeA}, {&FreeA}, true},
        {"other free function", {&FreeA}, {&FreeB}, false},
        {"lambda and its copy", fromLambda, fromLambda, true},
        {"two wraps of one capturing lambda", Action<>(lambda), Action<>(lambda), false},
        {"null and null", {}, {}, true},
        {"null and a function", {}, {&FreeA}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST_F(MulticastActionTest, MemberOfABaseBindsTheBaseSubobject) {
    Derived d;
    Action<> viaDerived(&d, &Base::Count);
    // The static_cast has already moved the pointer to Base, while viaDerived starts from the
    // Derived address. Equality holds only if both are compared after the conversion.
    Action<> viaBase(static_cast<Base*>(&d), &Base::Count);
    EXPECT_TRUE(viaDerived == viaBase);
    viaDerived();
    EXPECT_EQ(d.hits, 1);
}

// Every shape of member binding reaches the right function on the right
// subobject, with its own copy of a payload that owns memory.
struct Voice {
    virtual ~Voice() = default;
    std::vector<std::string>* log = nullptr;
    virtual void Say(std::string text) { log->push_back("voice " + text); }
    void SayPlain(std::string text) { log->push_back("plain " + text); }
};
struct Loud : Left, Voice {
    void Say(std::string text) override { log->push_back("loud " + text); }
};
// Subscribes its own virtual member while being built, when it is not a LateLoud yet.
struct Announcer : Voice {
    explicit Announcer(MulticastAction<std::string>& list, std::vector<std::string>* l) {
        log = l;
        // At this point the object's dynamic type is Announcer, so a virtual lookup made now would
        // pick Voice::Say. The raise in the test expects "late ", so the lookup has to wait for
        // the call.
        list += {this, &Voice::Say};
    }
};
struct LateLoud : Announcer {
    using Announcer::Announcer;
    void Say(std::string text) override { log->push_back("late " + text); }
};

TEST_F(MulticastActionTest, MemberBindingsCallTheFinalFunctionOnTheRightSubobject) {
    MulticastAction<std::string> list;
    Loud loud;
    loud.log = &log;
    void (Loud::*fromBase)(std::string) = &Voice::SayPlain;
    list += {&loud, &Voice::Say};      // virtual: the override
    list += {&loud, &Voice::SayPlain}; // non-virtual member of a non-first base
    list += {&loud, fromBase};         // the same, through a converted member pointer
    LateLoud late(list, &log);         // bound during construction
    const std::string text(40, 'x'); // long enough to live on the heap
    // Four entries each take the std::string by value; a call that moved out of a shared one would
    // leave later lines without their 40 characters.
    list.Invoke(text);
    EXPECT_EQ(log, (std::vector<std::string>{"loud " + text, "plain " + text, "plain " + text, "late " + text}));
    list -= {&loud, fromBase};
    EXPECT_EQ(list.Count(), 3u);
}

TEST_F(MulticastActionTest, ABAUnsubscribeRemovesTheLastEqualEntry) {
    Recorder a{&log, "A"}, b{&log, "B"};
    MulticastAction<> list;
    list += {&a, &Recorder::Hit};
    list += {&b, &Recorder::Hit};
    list += {&a, &Recorder::Hit};
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A"}));

    log.clear();
    // Taken from A, B, A, the last match goes and A, B remains; removing the first would have
    // given B, A.
    list -= Action<>(&a, &Recorder::Hit); // a fresh binding finds the entry
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    // Removing the first entry keeps the order of the rest.
    Recorder c{&log, "C"};
    log.clear();
    list -= Action<>(&a, &Recorder::Hit);
    list += {&c, &Recorder::Hit};
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(list.Count(), 2u);
}

// Shared says whether an unsubscribe now would copy the list: while a raise
// walks a snapshot of several entries, or while a copy of the action shares it.
struct SharedProbe {
    MulticastAction<>* list;
    std::vector<bool>* seen;
    void Run() { seen->push_back(list->Shared()); }
};

TEST_F(MulticastActionTest, SharedWhileASnapshotOrACopyHoldsTheList) {
    MulticastAction<> list;
    std::vector<bool> seen;
    SharedProbe probe{&list, &seen};
    list += {&probe, &SharedProbe::Run}; // a lone bound member is called without a snapshot
    list.Invoke();
    // With a second entry Invoke walks a snapshot that shares the list's storage, so the probe now
    // sees true. The snapshot is released when Invoke returns, which is why Shared() is false
    // afterwards.
    list += [] {};
    list.Invoke();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(list.Shared());
    MulticastAction<> copy = list;
    EXPECT_TRUE(list.Shared());
}

TEST_F(MulticastActionTest, NullAndAbsentActionsChangeNothing) {
    Recorder a{&log, "A"};
    MulticastAction<> list;
    list.Subscribe(nullptr);
    EXPECT_FALSE(list.HasSubscribers());
    list.Subscribe({&a, &Recorder::Hit});
    list.Unsubscribe(nullptr);
    list.Unsubscribe({&FreeA});
    EXPECT_EQ(list.Count(), 1u);
    list.Unsubscribe({&a, &Recorder::Hit});
    EXPECT_FALSE(list.HasSubscribers());
    list.Invoke(); // an empty list is nobody listening
    EXPECT_TRUE(log.empty());
}

TEST_F(MulticastActionTest, ChangesDuringAnInvocationCountFromTheNextOne) {
    MulticastAction<> list;
    Action<> late([&] { log.push_back("late"); });
    Action<> self;
    // self is captured by reference, since it is still empty when the lambda is built; when the
    // lambda runs, it equals the entry in the list. A copy captured here would be null, and
    // Unsubscribe would remove nothing.
    self = Action<>([&] {
        log.push_back("self");
        list.Unsubscribe(self);
        list.Subscribe(late);
    });
    list += self;
    list += [&] { log.push_back("other"); };

    // This round runs the entries as they stood at its start: other still gets its call after self
    // has left, and late has to wait for the next round.
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other"}));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"other", "late"}));
}

// A lone entry is called without a snapshot: it may empty the list and
// grow it again (the storage moves) while it runs.
struct SelfReplacer {
    MulticastAction<>* list;
    std::vector<std::string>* log;
    void Run() {
        log->push_back("replacer");
        // An equal binding made afresh removes the running entry, so the list is empty while Run
        // is still executing. The eight new entries must not join the current raise; they log
        // "freeA" eight times in the next one.
        list->Unsubscribe({this, &SelfReplacer::Run});
        for (int i = 0; i < 8; ++i) list->Subscribe(&FreeA);
    }
};

TEST_F(MulticastActionTest, ALoneEntryMayRebuildTheListWhileItRuns) {
    MulticastAction<> list;
    SelfReplacer replacer{&list, &log};
    list += {&replacer, &SelfReplacer::Run};
    list.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"replacer"}));
    log.clear();
    list.Invoke();
    EXPECT_EQ(log, std::vector<std::string>(8, "freeA"));
}

TEST_F(MulticastActionTest, AnExceptionEndsTheInvocationAndReachesTheCaller) {
    MulticastAction<int> list;
    Recorder a{&log, "a"}, c{&log, "c"};
    list += {&a, &Recorder::Seen};
    list += [](int) { throw std::runtime_error("boom"); };
    list += {&c, &Recorder::Seen};

    EXPECT_THROW(list.Invoke(1), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    EXPECT_EQ(list.Count(), 3u); // subscriptions unchanged
}

TEST_F(MulticastActionTest, EachSubscriberGetsItsOwnCopyOfThePayload) {
    struct Payload {
        int value;
    };
    MulticastAction<Payload> list;
    std::vector<int> seen;
    list += [&](Payload p) {
        seen.push_back(p.value);
        // Changes this subscriber's copy; if the payload were shared, the next one would record 99
        // instead of 5.
        p.value = 99;
    };
    list += [&](Payload p) { seen.push_back(p.value); };
    list.Invoke(Payload{5});
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
}

TEST_F(MulticastActionTest, ACopiedListIsIndependent) {
    Recorder a{&log, "a"}, b{&log, "b"};
    MulticastAction<> first;
    first += {&a, &Recorder::Hit};
    MulticastAction<> second = first;
    // Both lists share storage after the copy, so adding to second has to detach it; first still
    // holds one entry.
    second += {&b, &Recorder::Hit};
    first.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(second.Count(), 2u);
}

TEST_F(MulticastActionTest, AMemberOfADestroyedEngineObjectIsSkipped) {
    auto* object = engine::SceneObject::Create("listener");
    auto* listener = object->AddComponent<Listener>();
    MulticastAction<> list;
    list += {listener, &Listener::Hit};
    list.Invoke();
    EXPECT_EQ(listener->hits, 1);
    // Frees the component at once, so listener dangles from here on and its hits can't be read
    // again. The entry is skipped at the raise but not removed, so Count stays 1.
    engine::Object::DestroyImmediate(object);
    list.Invoke(); // must not touch the freed component
    EXPECT_EQ(list.Count(), 1u);
}

} // namespace
