/*
 * Turns contacts with the character's feet into the state of the spring above it in the object
 * tree. A foot entering sets the animator's bool and stillStepped and starts the deaf time, which
 * update counts down; a foot leaving clears stillStepped, which the spring reads at each step of
 * its compression.
 */
#include "world/Spring_Foot_Detector.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/services/Log.h"
#include "player/PlayerController.h"
#include "world/SpringJumper.h"
#include "world/WorldLinks.h"

namespace gemhop {

using namespace platform;

namespace {
const std::string kFootTag = "Player_Foot";
const std::string kShredderTag = "Left_Shredder";
}  // namespace

void Spring_Foot_Detector::awake() {
    parent = object().getComponentInParent<SpringJumper>();
    if (parent) parentAnimator = parent->getComponent<Animator>();
    else Log::error("Spring_Foot_Detector on '{}': no SpringJumper above it", object().path());
    player = WorldLinks::player(*this, WorldLinks::level(*this));
}

void Spring_Foot_Detector::update() {
    if (inactiveTime <= 0) return;
    PlayerController* p = player.get();
    // The deaf time stands while a pause or a transition freezes the character. With no character
    // found it keeps running.
    if (p && (p->isTransitionFrozen || p->isPauseFrozen)) return;
    inactiveTime -= Time::deltaTime();
}

void Spring_Foot_Detector::onTriggerEnter(const Contact& contact) {
    // Tested before the deaf time, so a spring just stepped on is still switched off here.
    if (contact.compareTag(kShredderTag)) {
        if (SpringJumper* spring = parent.get()) spring->object().setActive(false);
        return;
    }
    if (!contact.compareTag(kFootTag) || inactiveTime > 0) return;
    if (parentAnimator) parentAnimator->setBool(parent->isStepped_hash, true);
    if (SpringJumper* spring = parent.get()) spring->stillStepped = true;
    inactiveTime = kDeafTime;
}

void Spring_Foot_Detector::onTriggerExit(const Contact& contact) {
    // inactiveTime is not asked here: stepping off soon after landing must still cancel the throw.
    if (!contact.compareTag(kFootTag)) return;
    if (SpringJumper* spring = parent.get()) spring->stillStepped = false;
}

GEMHOP_COMPONENT(Spring_Foot_Detector, platform::Component) {
    t.field("inactiveTime", &Spring_Foot_Detector::inactiveTime);
    t.field("parentAnimator", &Spring_Foot_Detector::parentAnimator);
    t.field("parent", &Spring_Foot_Detector::parent);
    t.field("player", &Spring_Foot_Detector::player);
}

}  // namespace gemhop
