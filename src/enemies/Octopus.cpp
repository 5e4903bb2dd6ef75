/*
 * Swims between a bottom marker and one of two tops by setting the body's velocity each frame,
 * then comparing its height with the markers. HeadingTop carries the direction from one frame to
 * the next, and the isUp animation flag changes with it at each marker.
 */
#include "enemies/Octopus.h"

#include "platform/anim/Animator.h"
#include "platform/core/Reflection.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Random.h"

namespace gemhop {

using namespace platform;

Octopus::Octopus() : isUp_hash(Animator::stringToHash("isUp")) {}

// It begins by sinking, so reaching the bottom is what first picks a top.
void Octopus::start() { HeadingTop = false; }

void Octopus::update() {
    if (!inGame() || !appeared || isDying || frozen) return;
    if (rb2D) {
        rb2D->setKinematic(true);
        // The level's MoveSpeed serves the first frame only; then the drift is fixed.
        if (HeadingTop) {
            // The drift assigned next counts from the following frame: after a turn at the bottom,
            // the first rising frame still drifts at -1.2 and later ones at -3.
            rb2D->setVelocity({MoveSpeed, kRiseSpeed});
            MoveSpeed = kRiseDrift;
        } else {
            rb2D->setVelocity({MoveSpeed, kSinkSpeed});
            MoveSpeed = kSinkDrift;
        }
    }
    float y = transform().position().y;
    if (highestPosition && y >= highestPosition->transform().position().y) {
        HeadingTop = false;
        if (anim) anim->setBool(isUp_hash, false);
    } else if (lowestPosition && y <= lowestPosition->transform().position().y) {
        // Position alone decides, so each frame still spent at or below the bottom picks again,
        // and the last pick stands.
        highestPosition = Random::range(0, 2) == 0 ? highestpositionA : highestpositionB;
        HeadingTop = true;
        if (anim) anim->setBool(isUp_hash, true);
    }
}

void Octopus::Unfreeze() {
    if (!appeared || !inGame()) return;
    if (anim) anim->speed = 1;
    frozen = false;
    if (isDying) {
        if (rb2D) rb2D->setKinematic(false);
        return;
    }
    setLayers(kActiveFlyingLayer, false);
}

GEMHOP_COMPONENT(Octopus, Monster) {
    t.field("HeadingTop", &Octopus::HeadingTop);
    t.field("highestPosition", &Octopus::highestPosition);
    t.field("highestpositionA", &Octopus::highestpositionA);
    t.field("highestpositionB", &Octopus::highestpositionB);
    t.field("lowestPosition", &Octopus::lowestPosition);
}

}  // namespace gemhop
