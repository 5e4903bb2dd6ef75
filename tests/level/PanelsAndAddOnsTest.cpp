// What the pause and the game over do besides their panels: the sound switch, the add-ons
// bought from a dialog taking effect when play resumes, the music fading out and the banner
// coming a second after the game-over panel.
#include "RigLevel.h"
#include "ScriptedAds.h"
#include "audio/GameMusicManager.h"
#include "audio/GameSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/PlayerController.h"
#include "progress/GameManager.h"

#include <gtest/gtest.h>

namespace gemhop::testing {
namespace {

using GS = LevelManager::GameStates;
using Form = PlayerController::PlayerStates;

TEST(PausePanel, TheSoundSwitchMutesAndUnmutesAndShowsWhichItIs) {
    RigLevel s;
    s.runUntil(GS::InGame);
    s.h.tapKey(platform::Key::Escape);
    s.h.stepSeconds(1);
    ASSERT_TRUE(s.lm->pauseCompleted);
    auto* image = s.lm->soundButton->getComponent<platform::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite.get(), s.lm->unMutedSprite.get());

    s.tap("Paused/Panel/SoundButton");
    EXPECT_FALSE(GameManager::instance->IsSoundEnabled);
    EXPECT_EQ(image->sprite.get(), s.lm->mutedSprite.get());
    EXPECT_TRUE(GameMusicManager::instance->isMuted);
    EXPECT_EQ(GameSoundManager::instance->audioSource->volume(), 0);

    s.tap("Paused/Panel/SoundButton");
    EXPECT_TRUE(GameManager::instance->IsSoundEnabled);
    EXPECT_EQ(image->sprite.get(), s.lm->unMutedSprite.get());
    EXPECT_FALSE(GameMusicManager::instance->isMuted);
    EXPECT_EQ(GameSoundManager::instance->audioSource->volume(), 1);
}

// Bought in a dialog during the pause; the next resume applies them, once.
TEST(PendingAddOns, TakeEffectWhenPlayResumes) {
    RigLevel s;
    s.runUntil(GS::InGame);
    s.lm->PauseGame();
    s.lm->toSuperPending = true;
    s.lm->invinciblePending = true;
    s.h.step(5);
    EXPECT_EQ(s.lm->player->playerState, Form::Normal);  // not during the pause
    s.lm->GameResumes();
    EXPECT_EQ(s.lm->player->playerState, Form::Normal2Super);
    EXPECT_TRUE(s.lm->player->isInvincible);
    EXPECT_FALSE(s.lm->toSuperPending);
    EXPECT_FALSE(s.lm->invinciblePending);
}

TEST(GameOver, TheMusicFadesAndTheBannerComesASecondLater) {
    RigLevel s;
    ScriptedAds ads;
    s.runUntil(GS::InGame);
    s.lm->reviveCount = 2;  // no offer left
    s.lm->player->Starts_Dying();
    s.h.stepSeconds(1.6);
    ASSERT_TRUE(s.shown("GameOver"));
    EXPECT_EQ(GameMusicManager::instance->state, 2);
    int before = ads.bannersShown;
    s.h.stepSeconds(0.8);
    EXPECT_EQ(ads.bannersShown, before);
    s.h.stepSeconds(0.4);
    EXPECT_EQ(ads.bannersShown, before + 1);
}

}  // namespace
}  // namespace gemhop::testing
