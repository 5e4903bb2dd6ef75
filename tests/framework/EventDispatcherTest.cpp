// The event bus: callback identity, separate key tables, the debug line, and what a
// callback may do to the registrations of the key being dispatched.
#include "LogCapture.h"
#include "framework/EventDispatcher.h"
#include "framework/EventKey.h"
#include "framework/IntEventObserver.h"
#include "framework/StringEventObserver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace gemhop;
using gemhop::platform::LogType;

namespace {

// Receivers are kept by shared pointers: a callback holds its target weakly.
struct Receiver {
    // Filled before `during` runs, so a call is on record even when that action throws or changes
    // the registrations.
    std::vector<std::string> got;  // what each call received
    int pings = 0;
    std::function<void()> during;  // run inside OnValue

    void OnValue(const EventValue& value) {
        got.push_back(describeEventValue(value));
        if (during) during();
    }
    void OnOther(const EventValue&) { got.push_back("other"); }
    void OnPing() { ++pings; }
};
using ReceiverPtr = std::shared_ptr<Receiver>;
// The returned pointer must be kept in a local of the test. Callbacks hold it weakly, so a
// receiver made on the spot would be gone before the dispatch.
ReceiverPtr receiver() { return std::make_shared<Receiver>(); }

class EventDispatcherTest : public ::testing::Test {
protected:
    // The two observers are shared by the whole process, so registrations would otherwise leak
    // from one test into the next. TearDown clears them again for whatever runs afterwards.
    void SetUp() override {
        IntEventObserver::instance().Clear();
        StringEventObserver::instance().Clear();
    }
    void TearDown() override { SetUp(); }
    EventDispatcher& bus = EventDispatcher::Instance();
};

// Four registrations leave three: the second is the same method on the same object as the first
// and takes its place. That is why `a` hears the value 5 once through OnValue.
TEST_F(EventDispatcherTest, OneRegistrationPerMethodOfOneObject) {
    auto a = receiver(), b = receiver();
    bus.AddListener(EventKey::OnRewardboxFakeHiddenShow, EventCallback(a, &Receiver::OnValue));
    bus.AddListener(EventKey::OnRewardboxFakeHiddenShow, EventCallback(a, &Receiver::OnValue));
    // Another method of the same object and the same method of another object are
    // registrations of their own.
    bus.AddListener(EventKey::OnRewardboxFakeHiddenShow, EventCallback(a, &Receiver::OnOther));
    bus.AddListener(EventKey::OnRewardboxFakeHiddenShow, EventCallback(b, &Receiver::OnValue));
    bus.Dispatch(EventKey::OnRewardboxFakeHiddenShow, 5);
    EXPECT_EQ(a->got, (std::vector<std::string>{"5", "other"}));
    EXPECT_EQ(b->got, (std::vector<std::string>{"5"}));
    EXPECT_EQ(IntEventObserver::instance().ListenerCount(EventKey::OnRewardboxFakeHiddenShow), 3u);
}

TEST_F(EventDispatcherTest, AReplacementKeepsTheFirstRegistrationsPlace) {
    std::vector<std::string> calls;
    int owner = 0;
    // Makes a callback that writes down its name. Lambdas cannot be compared with each other, so
    // identity here rests on the owner and number given to CallbackId::custom.
    auto record = [&calls](const char* what) { return [&calls, what](const EventValue&) { calls.push_back(what); }; };
    bus.AddListener("k", EventCallback(CallbackId::custom(&owner, 1), record("old")));
    bus.AddListener("k", EventCallback(CallbackId::custom(&owner, 2), record("other")));
    // Same owner and number as "old", so it takes over that entry where it stands. Had it been
    // removed and appended, "other" would be called first.
    bus.AddListener("k", EventCallback(CallbackId::custom(&owner, 1), record("new")));
    bus.Dispatch("k");
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "other"}));
}

TEST_F(EventDispatcherTest, ANewlyMadeCallbackForTheSameMethodAndObjectRemovesTheRegistration) {
    auto a = receiver(), b = receiver();
    bus.AddListener(7, EventCallback(a, &Receiver::OnValue));
    bus.AddListener(7, EventCallback(b, &Receiver::OnValue));
    bus.AddListener(7, EventAction(a, &Receiver::OnPing));
    bus.AddListener("seven", EventAction(a, &Receiver::OnPing));

    // The callback passed here is a new object. It matches because method and target are compared,
    // so a receiver need not store the callback it registered.
    bus.RemoveListener(7, EventCallback(a, &Receiver::OnValue));
    // Takes only the integer key's entry. The same method under "seven" stays, which accounts for
    // the single ping counted below.
    bus.RemoveListener(7, EventAction(a, &Receiver::OnPing));
    bus.RemoveListener(7, EventAction(b, &Receiver::OnPing));  // never registered: nothing happens
    bus.Dispatch(7, std::string("x"));
    bus.Dispatch("seven");
    EXPECT_TRUE(a->got.empty());
    EXPECT_EQ(a->pings, 1);  // only through the string key
    EXPECT_EQ(b->got, (std::vector<std::string>{"x"}));
}

TEST_F(EventDispatcherTest, IntegerAndTextKeysAreSeparateTables) {
    auto byInt = receiver(), byText = receiver();
    bus.AddListener(100, EventCallback(byInt, &Receiver::OnValue));
    bus.AddListener("100", EventCallback(byText, &Receiver::OnValue));
    bus.Dispatch(100, 1);
    bus.Dispatch("100", 2);
    // A literal and a std::string with the same text reach the same entry, so the text receiver
    // hears both 2 and 3.
    bus.Dispatch(std::string("100"), 3);
    EXPECT_EQ(byInt->got, (std::vector<std::string>{"1"}));
    EXPECT_EQ(byText->got, (std::vector<std::string>{"2", "3"}));
    // Removes the text key whole. The integer 100 must not be touched by it, as the dispatch of 4
    // then shows.
    bus.RemoveListener("100");
    bus.Dispatch(100, 4);
    EXPECT_EQ(byInt->got, (std::vector<std::string>{"1", "4"}));
}

TEST_F(EventDispatcherTest, ACallbackWithoutArgumentDropsTheValue) {
    auto a = receiver();
    bus.AddListener(1, EventAction(a, &Receiver::OnPing));
    bus.Dispatch(1, std::string("ignored"));
    bus.Dispatch(1);
    EXPECT_EQ(a->pings, 2);
}

// Separates two ways of having no listeners: a key whose last callback was removed is still known
// and stays quiet, while a key removed whole counts as unknown again.
TEST_F(EventDispatcherTest, DebugLineOnlyWhenAskedAndOnlyForAnUnknownKey) {
    auto a = receiver();
    bus.AddListener(3, EventCallback(a, &Receiver::OnValue));
    bus.RemoveListener(3, EventCallback(a, &Receiver::OnValue));  // key 3 stays known, empty
    bus.AddListener("gone", EventAction(a, &Receiver::OnPing));
    bus.RemoveListener("gone");  // the whole key is forgotten

    // Made after the preparation, so it holds only what the dispatches below write.
    fwtest::LogCapture log;
    bus.Dispatch(100, 7, false);
    // Asks for the debug line but gets none, because key 3 is still known. The call before it is
    // the other half: an unknown key, but no line asked for.
    bus.Dispatch(3, 7, true);
    EXPECT_TRUE(log.entries.empty());

    bus.Dispatch(100, 7, true);
    bus.Dispatch("gone", {}, true);
    bus.Dispatch("hello", std::string("hi"), true);
    // The whole list is compared, so an extra line would fail as well as a missing one. An empty
    // value is written as null.
    EXPECT_EQ(log.entries, (std::vector<fwtest::LogCapture::Entry>{
                               {LogType::Info, "[EventDispatcherint] No dispatch to send: (key:100, action:7)"},
                               {LogType::Info, "[EventDispatcherstring] No dispatch to send: (key:gone, action:null)"},
                               {LogType::Info, "[EventDispatcherstring] No dispatch to send: (key:hello, action:hi)"},
                           }));
    EXPECT_TRUE(a->got.empty());
    EXPECT_EQ(a->pings, 0);
}

// Each case registers first, second and third (in that order) under key 9; `first`
// does something to the registrations while the dispatch runs. Then a second dispatch.
struct DuringDispatch {
    const char* name;
    // Gets the bus and all three receivers, so a case can build the callback it wants to add or
    // remove. It runs inside the call of `first`, before the others have had their turn.
    std::function<void(EventDispatcher&, const ReceiverPtr& first, const ReceiverPtr& second, const ReceiverPtr& third)> act;
    std::vector<std::string> firstDispatch;   // who was called, in order
    // Shows what the change left behind, since the action is not repeated in the second dispatch.
    std::vector<std::string> secondDispatch;
};
// Test logs show the case's name, not the bytes of the struct.
void PrintTo(const DuringDispatch& c, std::ostream* os) { *os << c.name; }

// The base fixture takes no parameter, so the parameter comes in through WithParamInterface. The
// clearing of both tables is inherited.
class EventDispatchMutation : public EventDispatcherTest, public ::testing::WithParamInterface<DuringDispatch> {};

TEST_P(EventDispatchMutation, ChangesTakeEffectSafely) {
    std::vector<std::string> calls;
    auto first = receiver(), second = receiver(), third = receiver();
    bool acted = false;
    first->during = [&] {
        // Noted before the action, so that in the nested case the outer call of `first` stands in
        // front of the calls that the inner dispatch makes.
        calls.push_back("first");
        if (acted) return;  // act in the first dispatch only
        // Set before the action runs, because DispatchAgain comes back into this lambda. Set
        // afterwards, it would let the dispatches nest without end.
        acted = true;
        GetParam().act(bus, first, second, third);
    };
    second->during = [&] { calls.push_back("second"); };
    third->during = [&] { calls.push_back("third"); };
    bus.AddListener(9, EventCallback(first, &Receiver::OnValue));
    bus.AddListener(9, EventCallback(second, &Receiver::OnValue));
    bus.AddListener(9, EventCallback(third, &Receiver::OnValue));

    bus.Dispatch(9);
    EXPECT_EQ(calls, GetParam().firstDispatch);
    calls.clear();
    bus.Dispatch(9);
    EXPECT_EQ(calls, GetParam().secondDispatch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDispatchMutation,
    ::testing::Values(
        DuringDispatch{"RemoveALaterOne",
                       [](EventDispatcher& bus, const ReceiverPtr&, const ReceiverPtr& second, const ReceiverPtr&) {
                           // The removed callback had not had its turn, so it is skipped in the
                           // running dispatch already and not only from the next one on.
                           bus.RemoveListener(9, EventCallback(second, &Receiver::OnValue));
                       },
                       {"first", "third"},
                       {"first", "third"}},
        DuringDispatch{"RemoveItself",
                       [](EventDispatcher& bus, const ReceiverPtr& first, const ReceiverPtr&, const ReceiverPtr&) {
                           // The call in progress finishes and the two after it still get their
                           // turn: removing the current entry must not make the loop skip its
                           // neighbour.
                           bus.RemoveListener(9, EventCallback(first, &Receiver::OnValue));
                       },
                       {"first", "second", "third"},
                       {"second", "third"}},
        DuringDispatch{"RemoveTheWholeKey",
                       [](EventDispatcher& bus, const ReceiverPtr&, const ReceiverPtr&, const ReceiverPtr&) { bus.RemoveListener(9); },
                       {"first"},
                       {}},
        DuringDispatch{"RegisterALaterOneAgain",  // still registered, still called, once
                       [](EventDispatcher& bus, const ReceiverPtr&, const ReceiverPtr& second, const ReceiverPtr&) {
                           // Replaces an entry that is still waiting in the running dispatch. It
                           // must be neither lost nor called twice, and it keeps its place before
                           // `third`.
                           bus.AddListener(9, EventCallback(second, &Receiver::OnValue));
                       },
                       {"first", "second", "third"},
                       {"first", "second", "third"}},
        DuringDispatch{"RegisterItselfAgain",
                       [](EventDispatcher& bus, const ReceiverPtr& first, const ReceiverPtr&, const ReceiverPtr&) {
                           bus.AddListener(9, EventCallback(first, &Receiver::OnValue));
                       },
                       {"first", "second", "third"},
                       {"first", "second", "third"}},
        DuringDispatch{"DispatchAgain",  // the nested dispatch runs in full before the outer goes on
                       [](EventDispatcher& bus, const ReceiverPtr&, const ReceiverPtr&, const ReceiverPtr&) { bus.Dispatch(9); },
                       {"first", "first", "second", "third", "second", "third"},
                       {"first", "second", "third"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventDispatcherTest, ACallbackAddedDuringDispatchIsCalledByTheNextOne) {
    auto first = receiver(), added = receiver();
    // Runs in both dispatches, so the second one registers the same callback again. That replaces
    // the entry, and so `added` hears 2 just once.
    first->during = [&] { bus.AddListener(9, EventCallback(added, &Receiver::OnValue)); };
    bus.AddListener(9, EventCallback(first, &Receiver::OnValue));
    bus.Dispatch(9, 1);
    // A callback added on the way is not called with the value being sent, even though its entry
    // would come after the current one.
    EXPECT_TRUE(added->got.empty());
    bus.Dispatch(9, 2);
    EXPECT_EQ(added->got, (std::vector<std::string>{"2"}));
}

TEST_F(EventDispatcherTest, AThrowingCallbackStopsTheDispatchAndReachesTheSender) {
    auto first = receiver(), second = receiver();
    first->during = [] { throw std::runtime_error("boom"); };
    bus.AddListener("k", EventCallback(first, &Receiver::OnValue));
    bus.AddListener("k", EventCallback(second, &Receiver::OnValue));
    // The exception passes through the bus to whoever dispatched, and the callbacks after the
    // throwing one are not called for that value.
    EXPECT_THROW(bus.Dispatch("k", 1), std::runtime_error);
    EXPECT_TRUE(second->got.empty());
    // The tables are intact afterwards.
    first->during = nullptr;
    // Both registrations have outlived the exception, and the bus is not stuck in a half-finished
    // dispatch. `second` hears 2 but not the lost 1.
    bus.Dispatch("k", 2);
    EXPECT_EQ(second->got, (std::vector<std::string>{"2"}));
}

TEST_F(EventDispatcherTest, AReceiverThatWentAwayWithoutRemovingItselfIsSkippedAndDropped) {
    auto stays = receiver(), leaves = receiver(), leavesDuring = receiver();
    // The receiver cannot be asked for its pings once it is gone, so this weak pointer shows
    // instead that the bus did not keep it alive.
    std::weak_ptr<Receiver> watchLeavesDuring = leavesDuring;
    bus.AddListener(4, EventCallback(leaves, &Receiver::OnValue));
    bus.AddListener(4, EventCallback(stays, &Receiver::OnValue));
    bus.AddListener(4, EventAction(leavesDuring, &Receiver::OnPing));
    // Gone before the dispatch starts, and it was first in the list, so the bus has to step over a
    // dead entry to reach `stays`.
    leaves.reset();
    // Goes away while the dispatch runs, before its own turn.
    stays->during = [&] { leavesDuring.reset(); };
    bus.Dispatch(4, 1);
    EXPECT_EQ(stays->got, (std::vector<std::string>{"1"}));
    EXPECT_TRUE(watchLeavesDuring.expired());
    // Three were registered and two have died, one before and one during the dispatch. Both
    // entries are cleared away by the time it ends.
    EXPECT_EQ(IntEventObserver::instance().ListenerCount(4), 1u);
    stays->during = nullptr;
    bus.Dispatch(4, 2);
    EXPECT_EQ(stays->got, (std::vector<std::string>{"1", "2"}));
}

void freeHandler(const EventValue&) {}
// Same signature and same empty body as the function above, so only the address can tell the two
// callbacks apart.
void otherFreeHandler(const EventValue&) {}

TEST(CallbackIdentity, FunctionsAndCustomIdentities) {
    EXPECT_EQ(EventCallback(&freeHandler).identity(), EventCallback(&freeHandler).identity());
    EXPECT_FALSE(EventCallback(&freeHandler).identity() == EventCallback(&otherFreeHandler).identity());
    int owner = 0;
    EXPECT_EQ(CallbackId::custom(&owner, 1), CallbackId::custom(&owner, 1));
    // Equal identities must give equal hashes, or a lookup by hash would miss a registration that
    // compares equal.
    EXPECT_EQ(CallbackId::custom(&owner, 1).hash(), CallbackId::custom(&owner, 1).hash());
    EXPECT_FALSE(CallbackId::custom(&owner, 1) == CallbackId::custom(&owner, 2));
    EXPECT_FALSE(CallbackId::custom(&owner, 1) == CallbackId::custom(nullptr, 1));
    // The same object seen through a base pointer is the same target.
    struct Base {
        virtual ~Base() = default;
        virtual void On(const EventValue&) {}
        int x = 0;
    };
    struct Other {
        virtual ~Other() = default;
        int y = 0;
    };
    // Other comes first and is not empty, so the Base part lies at an offset and a pointer to it
    // usually holds a different address from one to the whole object.
    struct Derived : Other, Base {};
    auto d = std::make_shared<Derived>();
    std::shared_ptr<Base> asBase = d;
    // Both callbacks are aimed at one object through pointers of different type. If the raw
    // addresses were compared, a callback made from the base pointer could not remove one made
    // from the derived pointer.
    EXPECT_EQ(EventCallback(d, &Base::On).identity(), EventCallback(asBase, &Base::On).identity());
}

}  // namespace
