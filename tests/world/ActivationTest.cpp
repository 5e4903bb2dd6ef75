// Activation and clean-up: the bottom shredder, activation triggers, the left shredder's
// small components, the activator's switch, pooled objects and timed switch-offs.
#include "enemies/MonsterLevel.h"

#include "framework/SimplePool.h"
#include "platform/core/Reflection.h"
#include "world/Activator.h"
#include "world/AutoVisible.h"
#include "world/BaseObject.h"
#include "world/ObjectActivationTrigger.h"
#include "world/ParentShredder.h"
#include "world/Shreddable.h"
#include "world/bottomShredder.h"

namespace gemhop::testing {
namespace {

// The activator's half width, from its template.
constexpr float kActivatorHalf = 0.5f;

// One monster is knocked out by a hit, the other walks off the floor unhurt. Both must end up
// switched off, and the different timings tell the two cases apart.
TEST(BottomShredder, DisablesAKnockedOutMonsterAndOneThatWalksIntoAPit) {
    Monster *knocked = nullptr, *walker = nullptr;
    bottomShredder* shredder = nullptr;
    LevelOptions options;
    options.floor = {{-30, -6}, {-4, 30}};  // a pit from -6 to -4
    MonsterLevel l(
        [&](MonsterLevel&, Scene& s) {
            knocked = MonsterLevel::spawn(s, "Shroom", 2);
            // Starts one unit to the right of the pit's right edge at -4, so it has to walk left
            // to fall in.
            walker = MonsterLevel::spawn(s, "Penguin", -3);
            Object* b = s.instantiate("BottomShredder", {0, -4});
            b->getComponent<BoxCollider>()->setSize({30, 1});
            shredder = b->getComponent<bottomShredder>();
        },
        options);
    l.startPlay();
    l.h.step(5);
    knocked->GotHit();
    l.h.stepSeconds(0.5);
    EXPECT_TRUE(knocked->object().activeInHierarchy());  // still hopping
    // Two seconds after the hit in all. The checks use activeSelf, so the monster's object and its
    // body must each be switched off themselves; a switched-off parent would not be enough.
    l.h.stepSeconds(1.5);
    EXPECT_FALSE(knocked->object().activeSelf());
    EXPECT_FALSE(MonsterLevel::bodyOf(knocked).activeSelf());

    // The penguin reaches the pit after about a second and falls in.
    l.h.stepSeconds(2);
    // Not dying: it was the fall that took the walker, not a hit. The shredder's reference must
    // now point at the walker, not at the monster knocked out earlier.
    EXPECT_FALSE(walker->isDying);
    EXPECT_FALSE(MonsterLevel::bodyOf(walker).activeSelf());
    EXPECT_EQ(shredder->monster.get(), walker);
}

// The target starts as a child of its own trigger. The trigger switches itself off once it has
// fired, so it has to move the target to another parent first, or the target would stay hidden
// along with it.
TEST(ActivationTrigger, ReleasesItsObjectJustBeforeTheSpotComesIntoView) {
    Object *target = nullptr, *trigger = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        Object* group = s.createObject("Group");
        auto t = s.makeDetached("Trigger");
        t->transform().setPosition({30, 2});
        auto* box = t->addComponent<BoxCollider>();
        box->setIsTrigger(true);
        auto coins = s.makeDetached("Coins");  // waits under the trigger
        coins->transform().setLocalPosition({1, 0});
        // The raw pointer is taken before the move below, which leaves the unique_ptr null.
        target = coins.get();
        s.attachChild(*t, std::move(coins));
        t->addComponent<ObjectActivationTrigger>()->targetObject = target;
        trigger = t.get();
        // Filled with push_back because a unique_ptr cannot be copied out of an initializer list.
        // The trigger joins the scene only here, with its box, child and target already set.
        std::vector<std::unique_ptr<Object>> one;
        one.push_back(std::move(t));
        s.adopt(std::move(one), group);
    });
    EXPECT_FALSE(target->activeSelf());
    l.startPlay();

    // The camera scrolls right a tenth of a unit a frame.
    Transform& cam = l.cam->object().transform();
    float viewRight = 0;
    // The limit of 400 frames (40 units of scrolling) ends the loop if the trigger never fires;
    // the assertion after it then reports the failure.
    for (int i = 0; i < 400 && !target->activeSelf(); ++i) {
        Vec3 p = cam.position();
        cam.setPosition({p.x + 0.1f, p.y, p.z});
        l.h.step(1);
        // Measured after the step, so when the loop ends it holds the view's edge for the very
        // frame that released the target.
        viewRight = l.cam->viewportToWorld({1, 0, 0}).x;
    }
    ASSERT_TRUE(target->activeSelf());
    // Released when the activator, 0.7 beyond the view's right edge, met the trigger's
    // left edge (29.5): the spot itself was not yet in view.
    EXPECT_NEAR(viewRight + 0.7f + kActivatorHalf, 29.5f, 0.15f);
    // With the numbers above the view's edge is near 28.3 at the release (29.5 - 0.7 - 0.5), about
    // 1.2 short of the trigger.
    EXPECT_LT(viewRight, 29.5f);
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_EQ(target->parent(), trigger->parent());  // out from under the trigger's switch-off
    EXPECT_TRUE(target->activeInHierarchy());
    // The world position survives the change of parent: the trigger at (30, 2) plus the local
    // offset (1, 0) gives (31, 2).
    EXPECT_EQ(target->transform().position(), (Vec3{31, 2, 0}));
}

// The checks follow the building of the level directly, with no start of play and no scrolling, so
// only the start flag can have caused the release.
TEST(ActivationTrigger, ActiveAtStartReleasesAtOnce) {
    Object *target = nullptr, *trigger = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        auto t = s.makeDetached("Trigger");
        t->transform().setPosition({30, 2});
        t->addComponent<BoxCollider>()->setIsTrigger(true);
        auto* c = t->addComponent<ObjectActivationTrigger>();
        // Set while the trigger is still detached, as is the target below, so both are in place
        // when it enters the scene.
        c->isActiveAtStart = true;
        auto coins = s.makeDetached("Coins");  // under the trigger
        target = coins.get();
        s.attachChild(*t, std::move(coins));
        c->targetObject = target;
        trigger = t.get();
        std::vector<std::unique_ptr<Object>> one;
        one.push_back(std::move(t));
        s.adopt(std::move(one));
    });
    EXPECT_FALSE(trigger->activeSelf());
    EXPECT_TRUE(target->activeInHierarchy());
    // The trigger was adopted without a group and is a root itself, so the released target becomes
    // a root too.
    EXPECT_EQ(target->parent(), nullptr);
}

TEST(LeftShredder, ShreddableSwitchesItselfOffAndParentShredderItsParent) {
    Object *self = nullptr, *group = nullptr, *child = nullptr;
    MonsterLevel l([&](MonsterLevel&, Scene& s) {
        self = MonsterLevel::addBox(s, "Coin", {-8, 2}, {0.5f, 0.5f}, 0, true);
        self->addComponent<Shreddable>();
        group = s.createObject("Block");
        group->transform().setPosition({-6, 3});
        child = s.createObject("Trigger", group);
        child->transform().setLocalPosition({0, 0});
        child->addComponent<BoxCollider>()->setIsTrigger(true);
        child->addComponent<ParentShredder>();
    });
    l.startPlay();
    Transform& cam = l.cam->object().transform();
    // Moves the camera by the distance the shredder still has to go, which relies on the shredder
    // keeping its offset from the camera. The step afterwards lets the contact take effect.
    auto leftShredderAt = [&](float x) {
        Vec3 p = cam.position();
        cam.setPosition({p.x + (x - l.leftShredder->transform().position().x), p.y, p.z});
        l.h.step(1);
    };
    leftShredderAt(-9.5f);  // not yet
    EXPECT_TRUE(self->activeSelf());
    // The stops run from left to right: at -8 the shredder takes the coin while the block at -6
    // must still be on.
    leftShredderAt(-8);
    EXPECT_FALSE(self->activeSelf());
    EXPECT_TRUE(group->activeSelf());
    leftShredderAt(-6);
    EXPECT_FALSE(group->activeSelf());
    EXPECT_TRUE(child->activeSelf());  // the group goes, with the child in it
}

// No step runs between the calls and the checks, so the flag and the collider must both change at
// once, inside Pause and unPause.
TEST(ActivatorSwitch, PauseAndUnpauseSwitchTheColliderAndTheFlag) {
    MonsterLevel l;
    auto* a = l.activator->getComponent<Activator>();
    auto* box = l.activator->getComponent<BoxCollider>();
    ASSERT_TRUE(a && box);
    EXPECT_TRUE(a->isActive);
    EXPECT_EQ(a->boxCol.get(), box);
    a->Pause();
    EXPECT_FALSE(a->isActive);
    EXPECT_FALSE(box->enabled());
    a->unPause();
    EXPECT_TRUE(a->isActive);
    EXPECT_TRUE(box->enabled());
}

// ---------------------------------------------------------------------------------------
// Pooled objects and timed switch-offs

struct PoolScene {
    Harness h;
    const Template* pooled = nullptr;
    PoolScene() {
        // The pool is reached through static functions, so copies left by one test would carry
        // over into the next. It is emptied at both ends.
        SimplePool::ClearPool();
        auto t = std::make_unique<Template>();
        t->name = "Sparkle";
        // The template's one component is BaseObject, which is what reacts when a copy is switched
        // off.
        t->description = {{"name", "Sparkle"}, {"components", {{{"type", "BaseObject"}}}}};
        pooled = h.engine().assets().add<Template>("Sparkle", std::move(t));
        h.buildScene("pool", [](Scene&) {});
    }
    // A destructor's body runs before the members are destroyed, so the pool is emptied while the
    // harness still exists.
    ~PoolScene() { SimplePool::ClearPool(); }
};

TEST(BaseObjectPool, ASwitchedOffCopyGoesBackToItsPoolAndIsReused) {
    PoolScene p;
    Object* a = SimplePool::Spawn(p.pooled, {1, 2});
    ASSERT_NE(a, nullptr);
    // The stack counts only the copies waiting for reuse, not the one just handed out.
    EXPECT_EQ(SimplePool::GetStackCount(p.pooled), 0);
    SimplePool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(p.pooled), 1);  // pushed once, although BaseObject despawns it too
    EXPECT_EQ(SimplePool::Spawn(p.pooled, {3, 4}), a);

    // Switched off with its parent: BaseObject hands it back.
    Object* holder = p.h.scene().createObject("Holder");
    a->setParent(holder);
    holder->setActive(false);
    // The second Spawn had emptied the stack, so this 1 comes from the holder's switch-off alone.
    // The copy must also be off itself, not merely hidden by its parent.
    EXPECT_EQ(SimplePool::GetStackCount(p.pooled), 1);
    EXPECT_FALSE(a->activeSelf());
}

TEST(BaseObjectPool, AnObjectNoPoolMadeIsDestroyedWhenSwitchedOff) {
    PoolScene p;
    Object* loose = p.h.scene().createObject("Loose");
    loose->addComponent<BaseObject>();
    // The Ref turns false once the object is destroyed; the raw pointer would be left dangling and
    // could not be tested.
    Ref<Object> ref(loose);
    loose->getComponent<BaseObject>()->Disable();
    p.h.step(1);
    EXPECT_FALSE(ref);
}

TEST(AutoVisible, SwitchesOffAfterItsTimeAndCountsAgainWhenSwitchedOn) {
    Harness h;
    AutoVisible* v = nullptr;
    Object* gone = nullptr;
    h.buildScene("auto", [&](Scene& s) {
        auto o = s.makeDetached("Label");
        v = o->addComponent<AutoVisible>();
        v->timeOut = 0.5f;
        auto d = s.makeDetached("Flash");
        auto* dv = d->addComponent<AutoVisible>();
        dv->timeOut = 0.25f;
        dv->isAutoDestroy = true;
        gone = d.get();
        std::vector<std::unique_ptr<Object>> roots;
        roots.push_back(std::move(o));
        roots.push_back(std::move(d));
        s.adopt(std::move(roots));
    });
    Ref<Object> flash(gone);
    Object& label = v->object();
    // At 60 steps a second, 20 steps are 0.33 s, inside the 0.5 s time-out, and 12 more make 0.53
    // s, just past it.
    h.step(20);
    EXPECT_TRUE(label.activeSelf());
    h.step(12);
    EXPECT_FALSE(label.activeSelf());
    EXPECT_FALSE(flash);  // destroyed instead
    // Switched back on part-way through a count: the count starts over.
    label.setActive(true);
    h.step(10);
    label.setActive(false);
    label.setActive(true);
    EXPECT_FLOAT_EQ(v->to, 0.5f);
    // 25 steps are 0.42 s of the new count. Had the 10 earlier steps still counted, the total
    // would be 0.58 s and the label already off.
    h.step(25);
    EXPECT_TRUE(label.activeSelf());
    h.step(7);
    EXPECT_FALSE(label.activeSelf());
}

}  // namespace
}  // namespace gemhop::testing
