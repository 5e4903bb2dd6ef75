// Results that arrive after the scene that asked for them is gone: the facade is kept
// across scene loads, the caller's callback finds its target destroyed and does nothing,
// and the bonus gems of a completed video are paid all the same.
#include "AdsWorld.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "level/FakeDialogs.h"

#include <gtest/gtest.h>

using namespace adstest;
using gemhop::platform::AdShowEnd;
using gemhop::platform::Object;
using gemhop::platform::Ref;
using gemhop::platform::Scene;

namespace {

// Counts, across scenes, the gems its dialog layers announced.
class CountingDialogs : public gemhop::testing::FakeDialogs {
public:
    static inline int announced = 0;
    void YouGotGemsFadeIn(int gems) override { announced += gems; }
};

// Something of a scene that asks for ads, as the panels and the revive offer do.
class Asker : public gemhop::platform::Component {
public:
    static inline int reached = 0;
    void askInterstitial() {
        Ref<Asker> self(this);
        gemhop::AdManager::instance->ShowInterStitital([self] {
            if (self) ++reached;
        });
    }
    void askVideo() {
        Ref<Asker> self(this);
        gemhop::AdManager::instance->ShowRewardedAd([self] { if (self) ++reached; }, {});
    }
};

void addDialogs(Scene& s) {
    Object* o = s.createObject("OtherDialogsManager");
    o->setTag("OtherDialogsManager");
    o->addComponent<CountingDialogs>();
}

void loadOtherScene(AdsWorld& w, bool withDialogs) {
    w.h.buildScene("Other", [withDialogs](Scene& s) {
        if (withDialogs) addDialogs(s);
    });
}

TEST(AdsAcrossScenes, BonusGemsArePaidAfterTheScenesDialogsAreGoneAndTheNewSceneSaysSo) {
    for (bool newSceneHasDialogs : {true, false}) {
        SCOPED_TRACE(newSceneHasDialogs);
        CountingDialogs::announced = 0;
        AdsWorld w;
        addDialogs(w.h.scene());
        w.fill(true, false);
        int gems = gemhop::GameManager::instance->gemsOwned;

        w.ads().ShowRewardedVideoBonusGem();  // the first: the dialogs of this scene say so
        w.lastShow().events.rewardEarned();
        w.lastShow().events.closed(AdShowEnd::Completed);
        w.step(2);
        EXPECT_EQ(gemhop::GameManager::instance->gemsOwned, gems + 8);
        EXPECT_EQ(CountingDialogs::announced, 8);

        w.net->answer(AdNetwork::AdMob, AdKind::Rewarded, true);
        w.step();
        w.ads().ShowRewardedVideoBonusGem();
        loadOtherScene(w, newSceneHasDialogs);  // the video ends after the scene changed
        w.lastShow().events.rewardEarned();
        w.lastShow().events.closed(AdShowEnd::Completed);
        w.step(2);
        EXPECT_EQ(gemhop::GameManager::instance->gemsOwned, gems + 16);
        EXPECT_EQ(CountingDialogs::announced, newSceneHasDialogs ? 16 : 8);
    }
}

TEST(AdsAcrossScenes, AResultArrivingAroundASceneChangeReachesOnlyACallerStillThere) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video" : "interstitial");
        Asker::reached = 0;
        AdsWorld w;
        w.fill(true, false);
        auto* asker = w.h.scene().createObject("Asker")->addComponent<Asker>();

        // the report comes in the frame the scene is replaced: the caller is still there
        video ? asker->askVideo() : asker->askInterstitial();
        w.h.engine().scenes().load("AdsScene");
        if (video) w.lastShow().events.rewardEarned();
        w.lastShow().events.closed(AdShowEnd::Completed);
        w.step(2);
        EXPECT_EQ(Asker::reached, video ? 0 : 1) << "a video's result waits for the end of the frame";

        // the report comes after the scene was replaced: the caller is gone
        w.net->answer(AdNetwork::AdMob, video ? AdKind::Rewarded : AdKind::Interstitial, true);
        w.step();
        int before = Asker::reached;
        w.wait(20);
        asker = w.h.scene().createObject("Asker")->addComponent<Asker>();
        video ? asker->askVideo() : asker->askInterstitial();
        loadOtherScene(w, false);
        if (video) w.lastShow().events.rewardEarned();
        w.lastShow().events.closed(AdShowEnd::Completed);
        w.step(3);
        EXPECT_EQ(Asker::reached, before);
        EXPECT_NE(gemhop::AdManager::instance, nullptr) << "the facade lives on";
    }
}

}  // namespace
