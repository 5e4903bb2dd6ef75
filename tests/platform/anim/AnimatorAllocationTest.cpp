// A steady-state update of the animation system allocates nothing: time, loops,
// sprite frames, curves, switching children, events with arguments and transitions.
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"

#include "AnimTestKit.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// Allocations made by this thread while `counting` is set.
thread_local bool counting = false;
thread_local long allocations = 0;

// Counts the request before trying it. A size of 0 is asked for as 1 byte, because malloc(0) may
// return null and that would be taken here for running out of memory.
void* allocate(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* allocateAligned(std::size_t size, std::align_val_t align) {
    if (counting) ++allocations;
    std::size_t a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 20
    // bytes at alignment 16 become (20 + 15) / 16 * 16 = 32.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
}  // namespace

// These replacements hold for the whole program the test is linked into, standard containers
// included. Memory taken straight from malloc is not counted.
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocateAligned(size, a); }
// The nothrow form may not let an exception out, so the bad_alloc from allocate() becomes a null
// pointer. The request has been counted by then.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// Memory from malloc and from aligned_alloc both goes back through free, so delete need not know
// which it was. Releases are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace gemhop::platform {

// Receives events without keeping anything (the recording probe would allocate).
class QuietReceiver : public Component {
public:
    void Tick() { ++ticks; }
    void Count(int n) { total += n; }
    // The string arrives by value. "step" has 4 characters and fits the buffer inside std::string
    // in the common libraries, so copying it needs no heap; a long text could raise the count.
    void Name(std::string n) { lastLength = n.size(); }
    int ticks = 0;
    long total = 0;
    std::size_t lastLength = 0;
};

GEMHOP_COMPONENT(QuietReceiver, Component) {
    t.operation("Tick", &QuietReceiver::Tick);
    t.operation("Count", &QuietReceiver::Count);
    t.operation("Name", &QuietReceiver::Name);
}

namespace {

using json = nlohmann::json;

TEST(AnimationAllocation, ASteadyStateUpdateAllocatesNothing) {
    gemhop::testing::Harness h;
    // The sprites go in before the controller is read, because its frames name them.
    for (const char* name : {"f_0", "f_1", "f_2"}) {
        auto s = std::make_unique<Sprite>();
        s->name = name;
        h.engine().assets().add<Sprite>(name, std::move(s));
    }
    // walk leaves at the end of a loop once speed is above 0.5, and run goes back at its end
    // because fast stays false.
    AnimatorController* c = animtest::addController(h.engine(), "busy", json::parse(R"({
        "parameters": {"fast": false, "speed": 0},
        "entry": "walk",
        "states": {
            "walk": {"loop": true, "length": 0.3, "tracks": [
                    {"type": "sprite", "frameDuration": 0.1, "frames": ["f_0", "f_1", "f_2"]},
                    {"type": "alpha", "keys": [[0, 0.2], [0.3, 1]]},
                    {"type": "scale", "target": "Body", "keys": [[0, 1], [0.15, 1.2], [0.3, 1]]},
                    {"type": "offset", "target": "Body", "keys": [[0, [0, 0]], [0.15, [0, 0.5]], [0.3, [0, 0]]]},
                    {"type": "active", "target": "Body/Spark", "keys": [[0, false], [0.1, true], [0.2, false]]}],
                "events": [{"time": 0.05, "operation": "Tick"}, {"time": 0.2, "operation": "Count", "argument": 2},
                           {"time": 0.25, "operation": "Name", "argument": "step"}],
                "transitions": [{"to": "run", "exitTime": true, "when": [{"param": "speed", "greater": 0.5}]}]},
            "run": {"length": 0.2, "tracks": [{"type": "sprite", "frameDuration": 0.1, "frames": ["f_2", "f_0"]}],
                "events": [{"time": "end", "operation": "Tick"}],
                "transitions": [{"to": "walk", "exitTime": true, "when": [{"param": "fast", "equals": false}]}]}
        }})"));
    std::vector<Animator*> animators;
    std::vector<QuietReceiver*> receivers;
    h.buildScene("s", [&](Scene& s) {
        for (int i = 0; i < 40; ++i) {
            Object* o = s.createObject("Walker" + std::to_string(i));
            o->addComponent<SpriteRenderer>();
            s.createObject("Spark", s.createObject("Body", o));
            receivers.push_back(o->addComponent<QuietReceiver>());
            Animator* a = o->addComponent<Animator>();
            a->setController(c);
            // Speeds run from 1.0 to 1.4, so the animators drift apart and their events and
            // transitions spread over different frames.
            a->speed = 1 + 0.1f * static_cast<float>(i % 5);
            animators.push_back(a);
        }
    });
    int speedId = Animator::stringToHash("speed");
    auto* system = h.engine().system<AnimationSystem>();
    ASSERT_NE(system, nullptr);
    // Animator 0 gets 0 in frames 0 to 19 and 1 in frames 20 to 39; animator 1 gets the opposite.
    // Calling animate() directly keeps the rest of the engine's frame out of the counted stretch.
    auto run = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            // Walk and run in turn, so transitions happen all along.
            for (size_t i = 0; i < animators.size(); ++i)
                animators[i]->setFloat(speedId, ((f / 20) + static_cast<int>(i)) % 2 ? 1.0f : 0.0f);
            system->animate(1.0f / 60);
        }
    };
    run(120);  // warm up: every binding resolved, every list at its size

    counting = true;
    allocations = 0;
    run(600);
    // Counting stops before the EXPECT lines, which may allocate themselves.
    counting = false;
    EXPECT_EQ(allocations, 0);
    // A count of zero would prove nothing if the events had not fired, so the receivers must show
    // that they did.
    for (auto* r : receivers) {
        EXPECT_GT(r->ticks, 10);
        EXPECT_GT(r->total, 10);
        EXPECT_EQ(r->lastLength, 4u);
    }
}

}  // namespace
}  // namespace gemhop::platform
