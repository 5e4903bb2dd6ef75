#pragma once
// Settings for an object and everything below it: the alpha multiplies the opacity
// of every widget inside (groups inside groups multiply), interactable false makes
// the buttons and sliders inside ignore touches (and show their disabled tint), and
// blocksRaycasts false lets touches pass through the widgets inside to what is below.
#include "platform/core/Component.h"
#include "platform/render/AlphaTarget.h"

namespace gemhop::platform {

class CanvasGroup : public Component, public AlphaTarget {
public:
    float alphaValue = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float alpha() const override { return alphaValue; }
    void setAlpha(float a) override { alphaValue = a; }
};

}  // namespace gemhop::platform
