#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/signals/closure_list.h"

namespace {

using engine::ClosureList;
using Trace = ClosureList<std::string&>;

// Closures a, b and c, each writing its name into the trace it is raised
// with (by reference: the list passes the caller's argument). b runs an action on the list at its first call, then writes its
// name: if b were freed by its action, the write reads freed memory. Each
// closure holds a token, so the test sees which closures are still alive.
struct Listeners {
    std::unique_ptr<Trace> list = std::make_unique<Trace>();
    std::map<char, int> ids;
    std::vector<std::pair<char, std::weak_ptr<int>>> tokens;
    std::function<void(Listeners&)> action;
    std::string trace;

    void Add(char name) {
        auto token = std::make_shared<int>(0);
        tokens.emplace_back(name, token);
        ids[name] = list->Add([this, token, label = std::string(1, name)](std::string& trace) {
            if (label == "b" && action) std::exchange(action, nullptr)(*this);
            trace += label;
        });
    }
    void Raise() { list->Raise(trace); }
    // The names whose closures are not freed, in the order added.
    std::string Alive() const {
        std::string alive;
        for (const auto& [name, token] : tokens)
            if (!token.expired()) alive += name;
        return alive;
    }
};

struct DuringARaise {
    const char* what;
    std::function<void(Listeners&)> action; // b's, at its first call
    std::string first;                      // the trace of the raise b acts in
    std::string next;                       // of the raise after it ("" once the list is gone)
};

struct Thrown : std::runtime_error {
    Thrown() : std::runtime_error("thrown by b") {}
};

const std::vector<DuringARaise>& Cases() {
    static const std::vector<DuringARaise> cases = {
        {"b removes itself", [](Listeners& l) { l.list->Remove(l.ids['b']); }, "abc", "ac"},
        {"b removes a later one", [](Listeners& l) { l.list->Remove(l.ids['c']); }, "ab", "ab"},
        {"b removes an earlier one", [](Listeners& l) { l.list->Remove(l.ids['a']); }, "abc", "bc"},
        {"b adds d, which waits", [](Listeners& l) { l.Add('d'); }, "abc", "abcd"},
        {"b clears and adds d", [](Listeners& l) { l.list->Clear(); l.Add('d'); }, "ab", "d"},
        {"b removes itself and throws", [](Listeners& l) { l.list->Remove(l.ids['b']); throw Thrown(); }, "a", "ac"},
        {"b raises again", [](Listeners& l) { l.Raise(); }, "aabcbc", "abc"},
        {"b removes itself, then raises again",
         [](Listeners& l) {
             l.list->Remove(l.ids['b']);
             l.Raise();
         },
         "aacbc", "ac"},
        {"b destroys the list", [](Listeners& l) { l.list.reset(); }, "ab", ""},
        {"b raises again and destroys the list inside",
         [](Listeners& l) {
             l.action = [](Listeners& inner) { inner.list.reset(); };
             l.Raise();
         },
         "aabb", ""},
    };
    return cases;
}

TEST(ClosureListTest, ActingOnTheListDuringARaise) {
    for (const DuringARaise& c : Cases()) {
        SCOPED_TRACE(c.what);
        Listeners l;
        for (char name : {'a', 'b', 'c'}) l.Add(name);
        l.action = c.action;
        try {
            l.Raise();
        } catch (const Thrown&) {
        }
        EXPECT_EQ(l.trace, c.first);
        EXPECT_EQ(l.Alive(), c.next) << "a removed closure is freed once the outermost raise is over";
        if (l.list == nullptr) {
            EXPECT_EQ(c.next, "");
            continue;
        }
        EXPECT_EQ(l.list->size(), c.next.size());
        l.trace.clear();
        l.Raise();
        EXPECT_EQ(l.trace, c.next);
    }
}

int reported = 0;

// RaiseEach reports a closure that throws and goes on with the next; the
// thrower may have removed itself first.
TEST(ClosureListTest, RaiseEachReportsAThrowAndGoesOn) {
    Listeners l;
    for (char name : {'a', 'b', 'c'}) l.Add(name);
    l.action = [](Listeners& inner) {
        inner.list->Remove(inner.ids['b']);
        throw Thrown();
    };
    reported = 0;
    l.list->RaiseEach([] { ++reported; }, l.trace);
    EXPECT_EQ(l.trace, "ac");
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(l.Alive(), "ac");
}

} // namespace
