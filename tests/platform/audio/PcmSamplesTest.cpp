// Samples held in 16 bits: what comes back is what was rendered, to within half a step of the
// clip's own peak, however loud or quiet the clip is.
#include "platform/audio/PcmSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace gemhop::platform;

TEST(PcmSamples, LoudAndQuietClipsComeBackWithinHalfAStepOfTheirPeak) {
    struct Case {
        const char* name;
        float peak;  // the clip: a sine of this amplitude
    };
    for (const Case& c : {Case{"full scale", 1.0f}, Case{"louder than full scale", 1.7f}, Case{"quiet", 0.01f}}) {
        std::vector<float> rendered(1000);
        for (std::size_t i = 0; i < rendered.size(); ++i) rendered[i] = c.peak * std::sin(0.05f * static_cast<float>(i));
        PcmSamples pcm(rendered);
        ASSERT_EQ(pcm.size(), rendered.size()) << c.name;
        float peakBack = 0;
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            ASSERT_NEAR(pcm.at(i), rendered[i], 0.5f * c.peak / 32767.0f * 1.001f) << c.name << ", sample " << i;
            peakBack = std::max(peakBack, std::fabs(pcm.at(i)));
        }
        EXPECT_NEAR(peakBack, c.peak, c.peak / 32767.0f) << c.name << ": nothing clipped";
        EXPECT_EQ(pcm.toFloats().size(), rendered.size());
    }
}

TEST(PcmSamples, SilenceAndBrokenSamplesAreHeldAsSilence) {
    const float inf = std::numeric_limits<float>::infinity();
    PcmSamples silence(std::vector<float>(64, 0.0f));
    EXPECT_EQ(silence.scale, 0.0f);
    EXPECT_EQ(silence.at(10), 0.0f);
    // A renderer's fault (not a number, infinite) must not decide the scale or play as a click.
    PcmSamples broken(std::vector<float>{0.5f, std::nanf(""), inf, -inf, -0.25f});
    EXPECT_NEAR(broken.at(0), 0.5f, 1e-4f);
    for (std::size_t i : {1u, 2u, 3u}) EXPECT_EQ(broken.at(i), 0.0f) << i;
    EXPECT_NEAR(broken.at(4), -0.25f, 1e-4f);
    EXPECT_TRUE(PcmSamples(std::vector<float>{}).empty());
}
