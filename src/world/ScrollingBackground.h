#pragma once
// One depth of a level's endless background. The object is a group whose direct
// children are equal tiles, `backgroundLength` wide, laid side by side (each tile holds
// the pictures of one stretch: sky, far hills, clouds, near hills...). Nothing in it
// collides; it draws on the Background sorting layer behind the play.
//
// Life: late in every frame, after the character has moved the camera, the group moves
// right by the camera's movement times `ParallaxSpeed` (1 moves with the camera, so the
// depth seems infinitely far; 0 stands with the level). Whenever the camera comes within
// `viewZone` of the rightmost tile, the leftmost tile moves to the right end, so the
// background never runs out; at most one tile moves a frame. With tiles one screen wide,
// three of them keep the view covered (four when something else also moves the group,
// as the drifting clouds do). It is not frozen with the world: it follows the camera.
//
// Place it after the character in a level, so that its late update sees the camera's
// move of the same frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace gemhop {

class ScrollingBackground : public platform::Component {
public:
    float backgroundLength = 24;  // level data: the width of one tile
    float ParallaxSpeed = 0.5f;   // level data: the share of the camera's movement the group follows
    platform::Ref<platform::Object> CameraTransform;  // the main camera's object
    std::vector<platform::Ref<platform::Object>> BackgroundTransforms;  // the tiles, in child order
    float viewZone = 10;
    int leftIndex = 0, rightIndex = 0;
    float lastCameraX = 0;
    float deltaX = 0;

    void start() override;
    void lateUpdate() override;
    void Scroll();
};

}  // namespace gemhop
