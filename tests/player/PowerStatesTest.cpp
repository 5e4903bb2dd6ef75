// The character's forms, hits, blinking, the star, death, the revive and the win.
#include "PlayerWorld.h"

#include "platform/services/Log.h"

#include <string>
#include <vector>

using namespace gemhop;
using namespace gemhop::testing;
using States = LevelManager::GameStates;
using Form = PlayerController::PlayerStates;

namespace {
Animator& spriteAnim(PlayerWorld& w) { return *w.child("Sprite").getComponent<Animator>(); }
bool activatorOn(PlayerWorld& w) { return w.lm->activatorBoxCol && w.lm->activatorBoxCol->enabled(); }
}  // namespace

TEST(PlayerPower, AHitWhileTheFormChangesDoesNothing) {
    PlayerWorld w;
    w.build();
    w.step(5);
    w.player->UpgradeToSuper();
    EXPECT_EQ(w.player->playerState, Form::Normal2Super);
    EXPECT_TRUE(w.gm->superPlayer);
    w.step(10);
    w.player->GotHit();
    EXPECT_EQ(w.player->playerState, Form::Normal2Super);
    EXPECT_FALSE(w.player->isDying);
    EXPECT_EQ(w.player->HurtInvincibleTimeLeft, 0);
    w.seconds(w.player->TransitDuration);
    ASSERT_EQ(w.player->playerState, Form::Super);
    EXPECT_NEAR(w.body().bounds().size().y, w.player->superBodySize.y, 1e-5f);

    w.player->GotHit();
    ASSERT_EQ(w.player->playerState, Form::Super2Normal);
    float blink = w.player->HurtInvincibleTimeLeft;
    w.step(10);
    w.player->GotHit();
    EXPECT_EQ(w.player->playerState, Form::Super2Normal);
    EXPECT_FALSE(w.player->isDying);
    EXPECT_EQ(w.player->HurtInvincibleTimeLeft, blink);
    EXPECT_EQ(w.lm->gameState, States::InGame);
}

// Shrinking: the world and the clock stand for the transition, the character too; then it
// blinks on layer 9 for the rest of its protection.
TEST(PlayerPower, ShrinkingFreezesTheWorldAndTheClockThenBlinks) {
    PlayerWorld w;
    w.build();
    w.makeSuper();
    EXPECT_TRUE(activatorOn(w));
    w.player->isMoveRight = true;
    w.seconds(0.5);
    float clock = w.lm->GameSecLeft;
    Vec3 at = w.pos();
    Vec2 velocity = w.player->playerVelocity;

    w.player->GotHit();
    EXPECT_EQ(w.player->playerState, Form::Super2Normal);
    EXPECT_TRUE(w.player->isTransitionFrozen);
    EXPECT_FALSE(w.lm->GameSecLeftRunning);
    EXPECT_FALSE(activatorOn(w));
    EXPECT_FALSE(w.gm->superPlayer);
    EXPECT_EQ(w.player->object().layer(), 9);
    EXPECT_TRUE(w.param("isBlinking"));
    EXPECT_TRUE(spriteAnim(w).getBool("isBlinking"));
    EXPECT_TRUE(w.param("isTransitingNormal"));
    EXPECT_FLOAT_EQ(w.player->HurtInvincibleTimeLeft, w.player->HurtInvincibleDuration);

    w.seconds(w.player->TransitDuration - 0.05);
    EXPECT_EQ(w.player->playerState, Form::Super2Normal);
    EXPECT_FLOAT_EQ(w.lm->GameSecLeft, clock);
    EXPECT_EQ(w.pos(), at);
    EXPECT_EQ(w.player->playerVelocity, velocity);  // kept, to go on with afterwards
    EXPECT_FLOAT_EQ(w.player->HurtInvincibleTimeLeft, w.player->HurtInvincibleDuration);
    EXPECT_FALSE(activatorOn(w));

    w.seconds(0.1);
    EXPECT_EQ(w.player->playerState, Form::Normal);
    EXPECT_FALSE(w.player->isTransitionFrozen);
    EXPECT_FALSE(w.param("isTransitingNormal"));
    EXPECT_TRUE(w.lm->GameSecLeftRunning);
    EXPECT_TRUE(activatorOn(w));
    EXPECT_NEAR(w.body().bounds().size().y, w.player->normalBodySize.y, 1e-5f);
    w.step();
    EXPECT_LT(w.lm->GameSecLeft, clock);
    EXPECT_GT(w.pos().x, at.x);

    // Still blinking on layer 9 until the protection runs out, then back on layer 8.
    EXPECT_EQ(w.player->object().layer(), 9);
    w.seconds(w.player->HurtInvincibleDuration - 0.1);
    EXPECT_EQ(w.player->object().layer(), 9);
    w.seconds(0.15);
    EXPECT_EQ(w.player->object().layer(), 8);
    EXPECT_FALSE(w.param("isBlinking"));
    EXPECT_FALSE(spriteAnim(w).getBool("isBlinking"));

    // A normal character dies of the next hit.
    w.player->GotHit();
    EXPECT_TRUE(w.player->isDying);
}

// While blinking, floors are found with the horizontal mask: layers only in the floor
// mask (here 20) are fallen through.
TEST(PlayerPower, WhileBlinkingTheVerticalRaysUseTheWallMask) {
    for (bool blinking : {false, true}) {
        SCOPED_TRACE(blinking ? "blinking" : "not blinking");
        PlayerWorld w;
        Object* ledge = nullptr;
        w.build({.playerAt = {4, 5, 0}}, [&](PlayerWorld& pw) {
            ledge = pw.block({2, 3}, {4, 0.5f}, "Ledge");
            ledge->setLayer(20);
        });
        w.player->bottomCollisionMask = LayerMask{(1u << kGround) | (1u << 20)};
        if (blinking) w.player->HurtInvincibleTimeLeft = 5;
        w.seconds(1.5);
        EXPECT_NEAR(w.bottom(), blinking ? 1.0f : 3.5f, 1e-3f);
    }
}

TEST(PlayerPower, APitKillsASuperCharacterAtOnceAndTheDeathHopFallsThroughEverything) {
    PlayerWorld w;
    w.build({.playerAt = {3, 1, 0}, .groundFloor = false}, [](PlayerWorld& pw) {
        pw.block({-10, -1}, {16, 2}, "FloorLeft");
        pw.block({8, -1}, {200, 2}, "FloorRight");
        pw.pit({6, -4}, {2, 3});
    });
    w.makeSuper();
    w.player->SetInvincible();
    w.player->HurtInvincibleTimeLeft = 1;  // the star and the blinking do not help against a pit
    w.player->isMoveRight = true;
    float landY = w.pos().y;
    int frames = 0;
    while (!w.player->isDying && frames < 120) {
        w.step();
        ++frames;
    }
    ASSERT_TRUE(w.player->isDying);
    EXPECT_EQ(w.lm->gameState, States::Dying);
    EXPECT_FALSE(w.lm->GameSecLeftRunning);
    EXPECT_FALSE(w.player->isInvincible);
    EXPECT_FALSE(w.param("isInvincible"));
    EXPECT_TRUE(w.param("isDying"));
    EXPECT_FALSE(w.gm->superPlayer);  // the game over clears it
    EXPECT_EQ(w.player->object().layer(), 16);
    EXPECT_EQ(w.child("StompBox").layer(), 16);
    EXPECT_EQ(w.child("FootTrigger").layer(), 16);
    EXPECT_EQ(w.player->playerState, Form::Super);

    // It stands still, then hops up and falls through the floor.
    Vec3 died = w.pos();
    EXPECT_LT(died.y, landY);
    w.seconds(w.player->DieFreezeDuration - 0.05);
    EXPECT_EQ(w.pos(), died);
    float top = died.y;
    for (int i = 0; i < 150; ++i) {
        w.step();
        top = std::max(top, w.pos().y);
    }
    EXPECT_GT(top, died.y + 1.5f);
    EXPECT_LT(w.pos().y, -10);
    EXPECT_FLOAT_EQ(w.pos().x, died.x);
}

TEST(PlayerPower, ACharacterThatDiedSuperIsRevivedSuperWhileShotsCostGemsAgain) {
    PlayerWorld w;
    w.build();
    w.gm->AddGem(30);
    w.makeSuper();
    EXPECT_TRUE(w.gm->superPlayer);
    w.player->isMoveRight = true;
    w.seconds(1);
    w.player->isMoveRight = false;
    w.seconds(0.6);  // standing: the respawn point is where it stands
    Vec3 savePoint = w.player->savePoinPlayer;
    w.player->Starts_Dying();  // e.g. the time ran out
    EXPECT_FALSE(w.gm->superPlayer);
    w.seconds(2);  // the hop, and the revive offer comes up
    ASSERT_LT(w.pos().y, savePoint.y);

    w.lm->OnClickGemRevive();
    EXPECT_FALSE(w.player->isDying);
    EXPECT_EQ(w.lm->gameState, States::InGame);
    EXPECT_TRUE(w.lm->GameSecLeftRunning);
    EXPECT_EQ(w.player->playerState, Form::Super);
    EXPECT_FALSE(w.gm->superPlayer);
    EXPECT_EQ(w.pos(), savePoint + Vec3(0, 0.5f, 0));
    EXPECT_EQ(w.player->object().layer(), 9);
    EXPECT_EQ(w.child("StompBox").layer(), 10);
    EXPECT_EQ(w.child("FootTrigger").layer(), 8);
    EXPECT_TRUE(w.param("isBlinking"));
    EXPECT_FALSE(w.param("isDying"));
    EXPECT_FLOAT_EQ(w.player->HurtInvincibleTimeLeft, w.player->HurtInvincibleDuration);
    EXPECT_FALSE(w.player->isMoveRight);
    w.step();
    EXPECT_NE(std::string(w.anim().currentStateName()).find("player_defaultskin_super_"), std::string::npos)
        << w.anim().currentStateName();
    w.seconds(1);
    EXPECT_NEAR(w.bottom(), 1.0f, 1e-3f);  // landed, still in the super body
    EXPECT_NEAR(w.body().bounds().size().y, w.player->superBodySize.y, 1e-5f);
    EXPECT_EQ(w.anim().currentStateName(), "player_defaultskin_super_resting");

    // A second death stands still before its hop, as the first did.
    w.seconds(1.5);
    w.player->Starts_Dying();
    Vec3 died = w.pos();
    w.seconds(0.3);
    EXPECT_EQ(w.pos(), died);
}

// When the star runs out, an enemy that overlaps the character is reported again at once.
TEST(PlayerPower, TheStarsEndReportsAnOverlappingEnemyAgain) {
    PlayerWorld w;
    TouchHurts* enemy = nullptr;
    w.build({}, [&](PlayerWorld& pw) { enemy = pw.enemy({12, 8}, {0.8f, 0.8f}); });
    w.step(5);
    w.player->SetInvincible();
    EXPECT_TRUE(w.param("isInvincible"));
    enemy->transform().setPosition(w.pos() + Vec3(0.2f, 0.4f, 0));
    w.step(2);
    EXPECT_EQ(enemy->touches, 1);
    EXPECT_FALSE(w.player->isDying);

    w.seconds(7.9);
    EXPECT_FALSE(w.player->isInvincibleEnding);
    w.seconds(0.2);
    EXPECT_TRUE(w.player->isInvincibleEnding);  // the last two seconds warn
    EXPECT_TRUE(w.param("isInvincibleEnding"));
    EXPECT_TRUE(w.player->isInvincible);
    EXPECT_EQ(enemy->touches, 1);

    int frames = 2 + 474 + 12;
    while (w.player->isInvincible && frames < 700) {
        w.step();
        ++frames;
    }
    EXPECT_NEAR(frames, 600, 1);  // ten seconds
    w.step();  // the next physics step reports the overlap anew
    EXPECT_FALSE(w.player->isInvincible);
    EXPECT_FALSE(w.player->isInvincibleEnding);
    EXPECT_FALSE(w.param("isInvincible"));
    EXPECT_FALSE(w.param("isInvincibleEnding"));
    EXPECT_EQ(enemy->touches, 2);
    EXPECT_TRUE(w.player->isDying);
}

TEST(PlayerPower, WinningEndsTheStarAndSwitchesTheCollidersOff) {
    PlayerWorld w;
    TouchHurts* enemy = nullptr;
    w.build({}, [&](PlayerWorld& pw) { enemy = pw.enemy({12, 8}, {0.8f, 0.8f}); });
    w.step(5);
    w.player->SetInvincible();
    w.step(30);
    w.lm->gameState = States::Winning;  // as the flag does
    w.player->Won();
    EXPECT_TRUE(w.player->isWonFrozen);
    EXPECT_FALSE(w.player->isInvincible);
    EXPECT_FALSE(w.player->isInvincibleEnding);
    EXPECT_FALSE(w.param("isInvincible"));
    EXPECT_TRUE(w.param("isFading"));
    EXPECT_TRUE(spriteAnim(w).getBool("isFading"));
    EXPECT_FLOAT_EQ(w.anim().getFloat("walkSpeed"), 0);
    EXPECT_FALSE(w.body().enabled());
    EXPECT_FALSE(w.child("StompBox").getComponent<BoxCollider>()->enabled());

    // The star's timer runs down during the win without bringing the body back.
    enemy->transform().setPosition(w.pos() + Vec3(0, 0.4f, 0));
    w.seconds(11);
    EXPECT_FALSE(w.body().enabled());
    EXPECT_EQ(enemy->touches, 0);
    EXPECT_FALSE(w.player->isDying);
    EXPECT_EQ(w.anim().currentStateName(), "player_defaultskin_normal_fading");
}

TEST(PlayerPower, EachSkinRestsInItsOwnStateInBothForms) {
    const char* names[] = {"defaultskin", "sleeper", "pirate", "bear", "gentleman", "ninja"};
    PlayerWorld w;
    w.build();
    w.step(10);
    for (int skin = 0; skin < 6; ++skin) {
        for (bool super : {false, true}) {
            std::string expected = std::string("player_") + names[skin] + (super ? "_super" : "_normal") + "_resting";
            EXPECT_EQ(PlayerController::restingStateFor(skin, super), expected);
            w.gm->skinSelected = skin;
            w.player->playerState = super ? Form::Super : Form::Normal;
            w.player->SetPlayerSkin();
            w.step();
            EXPECT_EQ(w.anim().currentStateName(), expected);
        }
    }
    // During a transition the form shown at rest is the normal one.
    w.player->playerState = Form::Normal2Super;
    w.player->SetPlayerSkin();
    w.step();
    EXPECT_EQ(w.anim().currentStateName(), "player_ninja_normal_resting");
    // A skin outside the table plays nothing.
    w.gm->skinSelected = 6;
    w.player->playerState = Form::Super;
    w.player->SetPlayerSkin();
    w.step();
    EXPECT_EQ(w.anim().currentStateName(), "player_ninja_normal_resting");
    EXPECT_EQ(PlayerController::restingStateFor(-1, false), nullptr);
}

TEST(PlayerPower, TheSelectedSkinShowsFromTheStart) {
    PlayerWorld w;
    w.build({.skin = 3});
    w.step();
    EXPECT_EQ(w.anim().currentStateName(), "player_bear_normal_resting");
}

// Every parameter the code sets exists in the controllers and every state it plays too:
// a whole life of the character logs no warning and no error.
TEST(PlayerPower, AWholeLifeLogsNoComplaint) {
    std::vector<std::string> complaints;
    int listener = Log::addListener([&](LogType type, std::string_view message) {
        if (type != LogType::Info) complaints.emplace_back(message);
    });
    {
        PlayerWorld w;
        w.build();
        w.gm->AddGem(30);
        w.player->isMoveRight = true;
        w.lm->SetPlayerJumpButtonDown();
        w.seconds(0.5);
        w.lm->SetPlayerJumpButtonUp();
        w.makeSuper();
        w.player->SetInvincible();
        w.seconds(10.5);
        w.player->GotHit();
        w.seconds(1.5);
        w.player->Starts_Dying();
        w.seconds(2);
        w.lm->OnClickGemRevive();
        w.seconds(3);
        w.player->FreezeOnPause();
        w.player->UnfreezeAfterPause();
        w.lm->gameState = States::Winning;
        w.player->Won();
        w.seconds(1.5);
    }
    Log::removeListener(listener);
    for (auto& c : complaints) ADD_FAILURE() << c;
}

namespace gemhop::testing {
namespace {

// Floor top at 1, a block from 2.5 to 3.5 overhead: too low for the super form (1.8).
// Growing there leaves the head in the block; the next jumps must not take the character
// through it, and it can still walk out from under it.
TEST(PlayerPower, GrowingUnderALowCeilingNeverPassesThroughIt) {
    PlayerWorld w;
    w.build({}, [](PlayerWorld& world) { world.block({2, 2.5f}, {5, 1}, "Ceiling"); });
    w.seconds(0.2);
    w.makeSuper();
    EXPECT_NEAR(w.bottom(), 1, 0.02f);
    for (int jump = 0; jump < 3; ++jump) {
        w.player->JumpButtonDown();
        for (int i = 0; i < 40; ++i) {
            w.step();
            ASSERT_LT(w.bottom(), 2.5f) << "through the ceiling in jump " << jump;
        }
        w.lm->SetPlayerJumpButtonUp();
    }
    EXPECT_NEAR(w.bottom(), 1, 0.02f);

    // Out from under it, a jump goes up as usual.
    w.lm->SetPlayerIsMoveRight();
    for (int i = 0; i < 60 && w.body().bounds().min.x < 7.1f; ++i) w.step();
    w.lm->SetPlayerNotMoveRight();
    ASSERT_GT(w.body().bounds().min.x, 7);
    w.seconds(0.3);
    w.player->JumpButtonDown();
    float top = 0;
    for (int i = 0; i < 40; ++i) {
        w.step();
        top = std::max(top, w.bottom());
    }
    EXPECT_GT(top, 3);
}

}  // namespace
}  // namespace gemhop::testing
