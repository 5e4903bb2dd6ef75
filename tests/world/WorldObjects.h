#pragma once
// Helpers for the world-object tests: the small level of MonsterLevel (floor at y = 0,
// the character, the level run, the camera's triggers) with blocks, boxes, coins,
// springs and platforms placed from the templates the levels use.
#include "enemies/MonsterLevel.h"

#include "platform/anim/Animator.h"
#include "platform/core/DataLoader.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace gemhop::testing {

// A copy of a template at `at`.
inline Object* place(Scene& s, const std::string& templateName, Vec2 at) {
    Object* o = s.instantiate(templateName, Vec3(at));
    EXPECT_NE(o, nullptr) << templateName;
    return o;
}

// A copy of a template at `at` with fields set before it is created, written as a level
// map writes them: {"Box/Trigger/RewardBox.knocksLeft", 3}, {"Trigger/RewardBox.appearance", -1}.
inline Object* placeWith(Scene& s, const std::string& templateName, Vec2 at,
                         const std::map<std::string, nlohmann::json>& fields) {
    nlohmann::json d = {{"template", templateName}, {"position", {at.x, at.y}}};
    for (auto& [key, value] : fields) {
        size_t dot = key.rfind('.');
        size_t slash = key.rfind('/', dot);
        nlohmann::json* node = &d;
        if (slash != std::string::npos) {
            std::string path = key.substr(0, slash);
            for (size_t start = 0; start <= path.size();) {
                size_t end = path.find('/', start);
                std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
                start = end == std::string::npos ? path.size() + 1 : end + 1;
                nlohmann::json* found = nullptr;
                for (auto& c : (*node)["children"])
                    if (c.value("name", "") == name) found = &c;
                if (!found) {
                    (*node)["children"].push_back({{"name", name}});
                    found = &(*node)["children"].back();
                }
                node = found;
            }
        }
        std::string type = key.substr(slash == std::string::npos ? 0 : slash + 1, dot - (slash == std::string::npos ? 0 : slash + 1));
        nlohmann::json* entry = nullptr;
        for (auto& c : (*node)["components"])
            if (c.value("type", "") == type) entry = &c;
        if (!entry) {
            (*node)["components"].push_back({{"type", type}});
            entry = &(*node)["components"].back();
        }
        (*entry)[key.substr(dot + 1)] = value;
    }
    std::vector<std::unique_ptr<Object>> roots;
    roots.push_back(DataLoader(s.engine()).buildObject(d, "test"));
    Object* o = roots.back().get();
    s.adopt(std::move(roots));
    return o;
}

// A component of the part at `path` below `root` ("Box/Trigger").
template <class T>
T* partOf(Object* root, const std::string& path) {
    Object* o = root ? root->findChild(path) : nullptr;
    return o ? o->getComponent<T>() : nullptr;
}

// What a trigger or contact report from the character's body tells a component.
inline Contact touchFrom(PlayerController* player) {
    static const std::string kPlayerTag = "Player";
    Contact c;
    c.tag = &kPlayerTag;
    c.object = &player->object();
    return c;
}

// The character's head coming into a block's trigger, with its knock cool-down over.
inline void headInto(MonsterLevel& l, Component& trigger) {
    l.player->CannotKnockBlockTimeLeft = 0;
    trigger.onTriggerEnter(touchFrom(l.player));
}

// Jumps from where the character stands and plays `frames` frames.
inline void jump(MonsterLevel& l, int frames = 30) {
    l.h.step(3);  // grounded
    l.player->JumpButtonDown();
    l.h.step(frames);
}

// The name of the state an Animator plays (after its next update).
inline std::string stateOf(Animator* anim) { return anim ? std::string(anim->currentStateName()) : "<none>"; }

}  // namespace gemhop::testing
