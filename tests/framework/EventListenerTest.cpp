// Listener components tie a registration to their object's life: while active
// (EvenDisableListener) or until destroyed (EventDestroyListener).
#include "framework/EvenDisableListener.h"
#include "framework/EventDestroyListener.h"
#include "framework/EventDispatcher.h"
#include "framework/EventDispatcherExtension.h"
#include "framework/IntEventObserver.h"
#include "framework/StringEventObserver.h"
#include "platform/core/Reflection.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

using namespace gemhop;
using gemhop::platform::Object;
using gemhop::platform::Scene;
using gemhop::testing::Harness;

namespace fwtest {

// Follows a callback from registration through dispatch to removal, with the dispatcher's registry
// and the scene each holding one end of it. Tests register a method of this component through
// RegisterListener, SetListener or the dispatcher itself, then deactivate or destroy the owning
// object and dispatch again. The counters show whether a call arrived, and the observers' listener
// counts show whether the registration is really gone, since a missing call alone would not prove
// that. The observers are shared by the whole process, so the fixture empties them around each
// test.
class Box : public platform::Component {
public:
    int shows = 0;
    int pings = 0;
    void OnShow(const EventValue&) { ++shows; }
    void OnPing() { ++pings; }
};

}  // namespace fwtest

namespace {

using fwtest::Box;
constexpr int kKey = 100;

class EventListenerTest : public ::testing::Test {
protected:
    // The observers outlive a test, so registrations left under the same keys would spoil the
    // counts if they were not cleared first.
    void SetUp() override {
        IntEventObserver::instance().Clear();
        StringEventObserver::instance().Clear();
        h.buildScene("t", [this](Scene& s) {
            object = s.createObject("box");
            box = object->addComponent<Box>();
        });
    }
    // Runs before the fixture's members are destroyed, so callbacks pointing into the box are
    // dropped while the harness still exists.
    void TearDown() override {
        IntEventObserver::instance().Clear();
        StringEventObserver::instance().Clear();
    }
    static void dispatch() { EventDispatcher::Instance().Dispatch(kKey); }
    // Counts integer keys only; tests that use a string key ask StringEventObserver directly.
    static size_t registrations() { return IntEventObserver::instance().ListenerCount(kKey); }

    Harness h;
    Object* object = nullptr;
    Box* box = nullptr;
};

TEST_F(EventListenerTest, UntilDisableHoldsTheRegistrationWhileTheObjectIsActive) {
    // The last argument picks the listener type: true gives an EvenDisableListener, false an
    // EventDestroyListener.
    auto* listener =
        EventDispatcherExtension::RegisterListener(box, kKey, EventCallback(box, &Box::OnShow), /*untilDisable=*/true);
    ASSERT_NE(dynamic_cast<EvenDisableListener*>(listener), nullptr);
    EXPECT_EQ(listener->getComponent<Box>(), box);  // on the component's object
    dispatch();
    EXPECT_EQ(box->shows, 1);

    object->setActive(false);
    dispatch();
    EXPECT_EQ(box->shows, 1);
    EXPECT_EQ(registrations(), 0u);

    // Activation alone brings the callback back, with no second RegisterListener call; a count of
    // 1 also rules out a duplicate.
    object->setActive(true);
    dispatch();
    EXPECT_EQ(box->shows, 2);
    EXPECT_EQ(registrations(), 1u);

    h.scene().destroy(object);
    h.step();
    EXPECT_EQ(registrations(), 0u);
}

TEST_F(EventListenerTest, UntilDestroyIgnoresDeactivation) {
    auto* listener = EventDispatcherExtension::RegisterListener(box, "named", EventAction(box, &Box::OnPing), false);
    ASSERT_NE(dynamic_cast<EventDestroyListener*>(listener), nullptr);
    object->setActive(false);
    EventDispatcher::Instance().Dispatch("named");
    EXPECT_EQ(box->pings, 1);
    object->setActive(true);
    h.scene().destroy(object);
    h.step();
    EXPECT_EQ(StringEventObserver::instance().ListenerCount("named"), 0u);
}

TEST_F(EventListenerTest, EachRegistrationGetsItsOwnListenerComponent) {
    EventDispatcherExtension::RegisterListener(box, kKey, EventCallback(box, &Box::OnShow), true);
    EventDispatcherExtension::RegisterListener(box, kKey, EventAction(box, &Box::OnPing), false);
    // One component per call, not one reused: a shared component would lose its first registration
    // when given a second.
    EXPECT_EQ(object->getComponents<EventListenerBase>().size(), 2u);
    dispatch();
    EXPECT_EQ(box->shows, 1);
    EXPECT_EQ(box->pings, 1);
    object->setActive(false);  // ends only the first
    dispatch();
    EXPECT_EQ(box->shows, 1);
    EXPECT_EQ(box->pings, 2);
}

TEST_F(EventListenerTest, AnObjectDestroyedBeforeItWasEverCreatedLeavesNoRegistration) {
    Object* dormant = h.scene().createObject("dormant");
    dormant->setActive(false);
    Box* sleeper = dormant->addComponent<Box>();
    // Registered at once, but the listener's object never becomes active: no create,
    // no destroy call reaches it.
    EventDispatcherExtension::RegisterListener(sleeper, kKey, EventCallback(sleeper, &Box::OnShow), false);
    EXPECT_EQ(registrations(), 1u);
    // Removal here cannot depend on a destroy callback, so the registration has to end by another
    // route.
    h.scene().destroy(dormant);
    h.step();
    EXPECT_EQ(registrations(), 0u);
    dispatch();  // nothing left to call into the freed component
}

TEST_F(EventListenerTest, AComponentDestroyedWithoutRemovingItsRegistrationIsNotCalled) {
    // Registered straight with the dispatcher, with no listener component to remove it.
    EventDispatcher::Instance().AddListener(kKey, EventCallback(box, &Box::OnShow));
    EventDispatcher::Instance().AddListener(kKey, EventAction(box, &Box::OnPing));
    EXPECT_EQ(registrations(), 2u);
    h.scene().destroy(object);
    h.step();
    dispatch();  // would call into the freed component
    EXPECT_EQ(registrations(), 0u);
    // The key stays known after its last listener has gone, so HasKey does not tell whether
    // anybody is listening.
    EXPECT_TRUE(IntEventObserver::instance().HasKey(kKey));
}

TEST_F(EventListenerTest, SettingAnotherListenerOnTheSameComponentEndsTheFirstRegistration) {
    auto* listener = object->addComponent<EventDestroyListener>();
    listener->SetListener(kKey, EventCallback(box, &Box::OnShow));
    // The new key is a string, so the old registration must leave the integer observer while the
    // new one enters the string observer.
    listener->SetListener("other", EventCallback(box, &Box::OnShow));
    EXPECT_EQ(registrations(), 0u);
    EXPECT_EQ(StringEventObserver::instance().ListenerCount("other"), 1u);
}

TEST(EventListenerWithoutObject, RegisterListenerNeedsALiveComponent) {
    // A null component gives a null result instead of a listener, and no scene is needed to find
    // that out.
    EXPECT_EQ(EventDispatcherExtension::RegisterListener(nullptr, 1, EventAction(CallbackId{}, [] {}), true), nullptr);
}

}  // namespace
