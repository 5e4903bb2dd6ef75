// The game's own sound data: every effect and theme the game plays by name is
// there, loads, sounds (not silent, sensible length and level), differs from the
// others and has the character its name promises. And the loader's answers to
// names and files that are wrong.
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundStats.h"
#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace gemhop::platform;
namespace fs = std::filesystem;

namespace {

constexpr float kSoundRate = AudioClip::kSampleRate;

const std::vector<std::string> kEffects = {
    "collectableAppears", "coinEarned",    "floatingCoinCollected", "playerJumps",  "playerShoots",
    "bulletExplodes",     "TransitUp",     "TransitDown",           "enemyKilled",  "enemyFlattened",
    "brickBumped",        "brickSmashed",  "flagPulled",            "playerDies",   "starAppears",
    "clockTicking",       "fireball",      "cannon",                "springDown",   "springUp",
    "buttonClicked"};
const std::vector<std::string> kThemes = {"MainMenuTheme", "MainTheme",       "UnderWorldTheme",
                                          "CastleTheme",   "UnderWaterTheme", "DesertTheme"};

// Rendered once for the whole file: the themes take a moment.
std::map<std::string, std::unique_ptr<AudioClip>>& clips() {
    static std::map<std::string, std::unique_ptr<AudioClip>> all = [] {
        std::map<std::string, std::unique_ptr<AudioClip>> m;
        for (auto* list : {&kEffects, &kThemes})
            for (auto& name : *list) m[name] = SoundLibrary::load(GEMHOP_DATA_DIR, name);
        return m;
    }();
    return all;
}

// The samples as the game plays them (16-bit, back as floats), read once per sound.
const std::vector<float>& samples(const std::string& name) {
    static std::map<std::string, std::vector<float>> read;
    auto it = read.find(name);
    if (it == read.end()) it = read.emplace(name, clips().at(name)->samples().toFloats()).first;
    return it->second;
}

SoundStats quarter(const std::string& name, int q) {
    auto& s = samples(name);
    return SoundStats::measure(s, s.size() * q / 4, s.size() * (q + 1) / 4);
}

TEST(SoundData, EveryNamedSoundIsThereAndNothingElse) {
    auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(SoundLibrary::names(GEMHOP_DATA_DIR, SoundLibrary::Kind::Effect), sorted(kEffects));
    EXPECT_EQ(SoundLibrary::names(GEMHOP_DATA_DIR, SoundLibrary::Kind::Theme), sorted(kThemes));
    for (auto& [name, clip] : clips()) ASSERT_NE(clip, nullptr) << name;
}

TEST(SoundData, EffectsAreShortAudibleAndEndInSilence) {
    for (auto& name : kEffects) {
        auto& s = samples(name);
        auto all = SoundStats::measure(s);
        EXPECT_GE(all.seconds, 0.02f) << name;
        EXPECT_LE(all.seconds, 2.5f) << name;
        EXPECT_GT(all.peak, 0.5f) << name;
        EXPECT_LE(all.peak, 1.0f) << name;
        EXPECT_GT(all.rms, 0.05f) << name;
        EXPECT_LT(SoundStats::measure(s, s.size() - 44).peak, 0.05f) << name << " ends with a click";
        auto volume = clips().at(name)->volume();
        EXPECT_GT(volume, 0.1f) << name;
        EXPECT_LE(volume, 1.0f) << name;
    }
}

TEST(SoundData, ThemesAreLongLoopsWithoutGaps) {
    for (auto& name : kThemes) {
        auto& s = samples(name);
        auto all = SoundStats::measure(s);
        EXPECT_GE(all.seconds, 10.0f) << name;
        EXPECT_LE(all.seconds, 60.0f) << name;
        EXPECT_GT(all.peak, 0.5f) << name;
        EXPECT_GT(all.rms, 0.08f) << name;
        // Music all the way through: no half second of silence anywhere.
        for (std::size_t at = 0; at + 22050 <= s.size(); at += 11025)
            ASSERT_GT(SoundStats::measure(s, at, at + 22050).rms, 0.01f) << name << " at " << at / kSoundRate << " s";
        // The loop point joins smoothly: the jump from the last sample to the
        // first is no bigger than the jumps inside the theme.
        float biggest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) biggest = std::max(biggest, std::fabs(s[i] - s[i - 1]));
        EXPECT_LE(std::fabs(s.front() - s.back()), biggest) << name;
    }
}

TEST(SoundData, NoTwoSoundsAreAlike) {
    // Sounds are alike when their lengths and their quarters' loudness and
    // brightness are all within a few percent.
    struct Print { float seconds; float rms[4], zcr[4]; };
    std::map<std::string, Print> prints;
    for (auto& [name, clip] : clips()) {
        Print p{SoundStats::measure(samples(name)).seconds, {}, {}};
        for (int q = 0; q < 4; ++q) {
            auto st = quarter(name, q);
            p.rms[q] = st.rms;
            p.zcr[q] = st.zeroCrossingRate;
        }
        prints[name] = p;
    }
    auto close = [](float a, float b) { return std::fabs(a - b) <= 0.05f * std::max(std::fabs(a), std::fabs(b)); };
    for (auto a = prints.begin(); a != prints.end(); ++a)
        for (auto b = std::next(a); b != prints.end(); ++b) {
            bool alike = close(a->second.seconds, b->second.seconds);
            for (int q = 0; q < 4; ++q)
                alike = alike && close(a->second.rms[q], b->second.rms[q]) && close(a->second.zcr[q], b->second.zcr[q]);
            EXPECT_FALSE(alike) << a->first << " and " << b->first;
        }
}

TEST(SoundData, SoundsHaveTheCharacterOfTheirNames) {
    auto zcr = [](const std::string& name, float t0, float t1) {
        auto& s = samples(name);
        return SoundStats::measure(s, static_cast<std::size_t>(t0 * kSoundRate), static_cast<std::size_t>(t1 * kSoundRate))
            .zeroCrossingRate;
    };
    // Rising and falling effects.
    for (const char* rising : {"playerJumps", "collectableAppears", "TransitUp", "springUp", "fireball"})
        EXPECT_GT(quarter(rising, 3).zeroCrossingRate, 1.2f * quarter(rising, 0).zeroCrossingRate) << rising;
    for (const char* falling : {"TransitDown", "flagPulled", "playerShoots", "enemyKilled", "springDown"})
        EXPECT_LT(quarter(falling, 3).zeroCrossingRate, 0.8f * quarter(falling, 0).zeroCrossingRate) << falling;
    // The coin: two bright notes a fourth apart (B5, then E6).
    EXPECT_NEAR(zcr("coinEarned", 0.005f, 0.07f), 2 * 987.8f, 60.0f);
    EXPECT_NEAR(zcr("coinEarned", 0.09f, 0.3f), 2 * 1318.5f, 60.0f);
    // Noisy bursts cross zero far more often than the tones' pitches would.
    for (const char* noisy : {"bulletExplodes", "brickSmashed"})
        EXPECT_GT(quarter(noisy, 0).zeroCrossingRate, 3000.0f) << noisy;
    // The cannon and the bump are low; the star and the coins are bright.
    EXPECT_LT(quarter("cannon", 1).zeroCrossingRate, 1000.0f);
    EXPECT_LT(quarter("brickBumped", 1).zeroCrossingRate, 500.0f);
    for (const char* bright : {"starAppears", "coinEarned", "floatingCoinCollected"})
        EXPECT_GT(quarter(bright, 1).zeroCrossingRate, 1500.0f) << bright;
    // The clock ticks: loud and quiet stretches alternate, four times a second.
    auto& tick = samples("clockTicking");
    int onsets = 0;
    bool loud = false;
    for (std::size_t at = 0; at + 441 <= tick.size(); at += 441) {
        bool now = SoundStats::measure(tick, at, at + 441).peak > 0.2f;
        onsets += now && !loud;
        loud = now;
    }
    EXPECT_EQ(onsets, 8);
    // Themes: the castle and the underwater themes are darker than the main theme.
    auto brightness = [](const std::string& name) { return SoundStats::measure(samples(name)).zeroCrossingRate; };
    EXPECT_LT(brightness("CastleTheme"), 0.8f * brightness("MainTheme"));
    EXPECT_LT(brightness("UnderWaterTheme"), 0.8f * brightness("MainTheme"));
}

class SoundLibraryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("gemhop-sound-" + std::to_string(rd()));
        fs::create_directories(dir_ / "sound" / "effects");
        fs::create_directories(dir_ / "sound" / "music");
        listener_ = Log::addListener([this](LogType type, std::string_view m) {
            if (type == LogType::Error) errors_.emplace_back(m);
        });
        Log::setConsoleOutput(false);
    }
    void TearDown() override {
        Log::removeListener(listener_);
        Log::setConsoleOutput(true);
        fs::remove_all(dir_);
    }
    void write(const std::string& relative, const std::string& text) { std::ofstream(dir_ / relative) << text; }
    std::unique_ptr<AudioClip> load(const std::string& name) { return SoundLibrary::load(dir_.string(), name); }

    fs::path dir_;
    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(SoundLibraryFiles, FindsEffectsAndThemesByName) {
    write("sound/effects/blip.json", R"({ "volume": 0.4, "wave": "sine", "envelope": { "sustain": 0.1 } })");
    write("sound/music/tune.json",
          R"({ "tempo": 60, "volume": 0.7, "instruments": { "a": { "wave": "sine" } },
              "channels": [ { "instrument": "a", "notes": "A4 4, C5 4" } ] })");
    auto blip = load("blip");
    ASSERT_NE(blip, nullptr);
    EXPECT_FLOAT_EQ(blip->volume(), 0.4f);
    EXPECT_NEAR(blip->length(), 0.3f, 1e-3f);
    auto tune = load("tune");
    ASSERT_NE(tune, nullptr);
    EXPECT_FLOAT_EQ(tune->volume(), 0.7f);
    EXPECT_FLOAT_EQ(tune->length(), 2.0f);
    // Nothing is synthesised until the samples are wanted.
    EXPECT_FALSE(tune->rendered());
    EXPECT_EQ(tune->samples().size(), static_cast<std::size_t>(2 * kSoundRate));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(SoundLibraryFiles, WrongNamesAndBadFilesGiveNothingAndSayWhy) {
    write("sound/effects/broken.json", R"({ "wave": "sine", )");
    write("sound/effects/typo.json", R"({ "wave": "sine", "envelop": {} })");
    write("sound/music/empty.json", R"({ "instruments": { "a": {} }, "channels": [ { "instrument": "a", "notes": "" } ] })");
    struct Case { const char* name; const char* mentions; };
    const Case cases[] = {
        {"missing", "sound 'missing': no "},
        {"../secrets", "not a sound name"},
        {"", "not a sound name"},
        {"broken", "broken.json: is not valid JSON"},
        {"typo", "typo.json: envelop: unknown key"},
        {"empty", "empty.json: channels: no channel has any length"},
    };
    for (const Case& c : cases) {
        errors_.clear();
        EXPECT_EQ(load(c.name), nullptr) << c.name;
        ASSERT_EQ(errors_.size(), 1u) << c.name;
        EXPECT_NE(errors_[0].find(c.mentions), std::string::npos) << errors_[0];
    }
}

}  // namespace
