/*
 * Turns an effect's name into a one-shot sound on a shared audio source. One table links each name
 * to its clip field and loudness factor; Play looks names up in it, and the registration at the
 * end walks the same table to expose the clips. Stop, Pause and the mute methods act on the source
 * as a whole, not on a single effect.
 */
#include "audio/GameSoundManager.h"

#include "framework/KeptInstance.h"
#include "platform/core/Reflection.h"
#include "platform/core/Scene.h"

#include <array>

namespace gemhop {

GameSoundManager* GameSoundManager::instance = nullptr;

namespace {
using GSM = GameSoundManager;
// A new effect needs a Clip field in the class, a row here and a larger array size. The name
// serves both as the argument to Play and as the registered field name, so renaming it affects
// callers and stored data alike.
constexpr std::array<GSM::Effect, 21> kEffects = {{
    {"collectableAppears", &GSM::collectableAppears, 0.71f},
    {"coinEarned", &GSM::coinEarned, 0.65f},
    {"floatingCoinCollected", &GSM::floatingCoinCollected, 0.77f},
    {"playerJumps", &GSM::playerJumps, 1.0f},
    {"playerShoots", &GSM::playerShoots, 0.73f},
    {"bulletExplodes", &GSM::bulletExplodes, 0.69f},
    {"TransitUp", &GSM::TransitUp, 0.63f},
    {"TransitDown", &GSM::TransitDown, 0.66f},
    {"enemyKilled", &GSM::enemyKilled, 0.755f},
    {"enemyFlattened", &GSM::enemyFlattened, 1.0f},
    {"brickBumped", &GSM::brickBumped, 0.95f},
    {"brickSmashed", &GSM::brickSmashed, 0.665f},
    {"flagPulled", &GSM::flagPulled, 0.48f},
    {"playerDies", &GSM::playerDies, 0.62f},
    {"starAppears", &GSM::starAppears, 0.82f},
    {"clockTicking", &GSM::clockTicking, 0.56f},
    {"fireball", &GSM::fireball, 1.0f},
    {"cannon", &GSM::cannon, 0.99f},
    {"springDown", &GSM::springDown, 0.78f},
    {"springUp", &GSM::springUp, 0.72f},
    {"buttonClicked", &GSM::buttonClicked, 0.3f},
}};
}  // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed.
const GameSoundManager::Effect* GameSoundManager::findEffect(std::string_view name) {
    for (auto& e : kEffects)
        if (name == e.name) return &e;
    return nullptr;
}

void GameSoundManager::awake() {
    if (!claimKeptInstance(this, instance)) return;
    audioSource = getComponent<platform::AudioSource>();
}

void GameSoundManager::onDestroy() {
    releaseKeptInstance(this, instance);
}

void GameSoundManager::Play(const std::string& clipName) {
    const Effect* effect = findEffect(clipName);
    if (!effect || !audioSource) return;
    // The manager's volume scales the effect's own factor: at volume 0.5, playerDies plays at 0.5
    // * 0.62 = 0.31.
    audioSource->playOneShot((this->*effect->clip).get(), volume * effect->factor);
}

void GameSoundManager::Stop() { if (audioSource) audioSource->stop(); }
void GameSoundManager::Pause() { if (audioSource) audioSource->pause(); }
void GameSoundManager::UnPause() { if (audioSource) audioSource->unPause(); }
void GameSoundManager::Mute() { if (audioSource) audioSource->setVolume(0); }
void GameSoundManager::Unmute() { if (audioSource) audioSource->setVolume(1); }

GEMHOP_COMPONENT(GameSoundManager, platform::Component) {
    t.field("volume", &GameSoundManager::volume);
    t.field("isMuted", &GameSoundManager::isMuted);
    // Registers every clip straight from the table, so a row added there needs no line here.
    for (auto& e : kEffects) t.field(e.name, e.clip);
    t.operation("Play", &GameSoundManager::Play);
    t.operation("Stop", &GameSoundManager::Stop);
    t.operation("Pause", &GameSoundManager::Pause);
    t.operation("UnPause", &GameSoundManager::UnPause);
    t.operation("Mute", &GameSoundManager::Mute);
    t.operation("Unmute", &GameSoundManager::Unmute);
}

}  // namespace gemhop
