#pragma once
// Something whose opacity an animation can drive: sprite renderers and widgets.
namespace gemhop::platform {

class AlphaTarget {
public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    virtual void setAlpha(float alpha) = 0;
};

}  // namespace gemhop::platform
