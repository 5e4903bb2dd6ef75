#pragma once
// A level scene with the whole level rig (camera and its triggers, the level run, the
// interface and its panels), played as a person would: run until a state, tap widgets,
// read labels. Loads a level map by scene name; the tests use the small maps in
// fixtures/ so that they do not hang on a real level's layout.
#include "level/LevelManager.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gemhop::testing {

inline const char* kFlatLevel = "../../tests/level/fixtures/flat";

struct RigLevel {
    Harness h;
    LevelManager* lm = nullptr;

    // `prepare` runs before the scene loads (scene builders, the progress to start from).
    explicit RigLevel(const std::string& scene = kFlatLevel, const std::function<void(Harness&)>& prepare = {}) {
        // The level itself is played: the free-power notice before it has tests of its own.
        platform::KeyValueStore::instance().setInt("dont_show_power_free", 1);
        if (prepare) prepare(h);
        EXPECT_TRUE(h.loadScene(scene));
        lm = h.get<LevelManager>("LevelRig/LevelManager");
    }
    platform::Object* rigChild(const std::string& path) const {
        platform::Object* rig = h.find("LevelRig");
        return rig ? rig->findChild(path) : nullptr;  // also while its panel is hidden
    }
    std::string label(const std::string& path) const {
        platform::Object* o = rigChild(path);
        auto* t = o ? o->getComponent<platform::Text>() : nullptr;
        return t ? t->text : std::string("<missing>");
    }
    // Shown: it and its panels are active.
    bool shown(const std::string& path) const { return h.find("LevelRig/" + path) != nullptr; }
    // Touches the middle of a widget and lets go.
    void tap(const std::string& path) {
        platform::Object* o = h.find("LevelRig/" + path);
        ASSERT_NE(o, nullptr) << path << " is not shown";
        platform::Rect r;
        ASSERT_TRUE(platform::Ui::screenRectOf(*o, r)) << path;
        h.touchDown(1, r.center());
        h.step();
        h.touchUp(1, r.center());
        h.step();
    }
    void runUntil(LevelManager::GameStates state, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && lm->gameState != state; ++i) h.step();
    }
};

}  // namespace gemhop::testing
