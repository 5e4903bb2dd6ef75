#include "CoinSources.h"

#include "SceneProbe.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

#include <algorithm>
#include <limits>

namespace gemhop::levels {

using namespace platform;

namespace {
constexpr int kCoinReward = 1;  // RewardBox's RewardType::Coin
// How far left of the view's edge something may be and still be taken: the character keeps
// half a unit inside the view; its body and a coin's reach add less than another half.
constexpr float kReachBehindView = 1.0f;
}  // namespace

bool CoinSources::paysCoins(const Component& rewardBox) {
    nlohmann::json reward = SceneProbe::field(rewardBox, "rewardtype");
    return reward == "Coin" || reward == kCoinReward;
}

void CoinSources::find(const Scene& scene, int registered) {
    coins_.clear();
    boxes_.clear();
    int counted = 0;
    for (Component* c : SceneProbe::components(scene, "CollectableCoin")) {
        coins_.emplace_back(&c->object());
        counted += coinInLevel(&c->object()) ? 1 : 0;
    }
    for (Component* c : SceneProbe::components(scene, "RewardBox")) {
        if (!paysCoins(*c)) continue;
        boxes_.emplace_back(c);
        counted += read(c).payable();
    }
    unaccounted_ = std::max(0, registered - counted);
}

bool CoinSources::coinInLevel(const Object* coin) {
    // A coin taken or shredded switches itself off; one whose group still waits for the view is
    // off only through its parents.
    return coin && !coin->destroyed() && coin->activeSelf();
}

CoinSources::Box CoinSources::read(const Component* c) {
    Box b;
    if (!c || c->destroyed()) {
        b.exhausted = true;
        return b;
    }
    Vec3 at = c->object().transform().position();
    b.x = at.x;
    b.y = at.y;
    b.knocksLeft = SceneProbe::fieldOr<int>(*c, "knocksLeft", 0);
    b.hidden = SceneProbe::fieldOr<bool>(*c, "isHidden", false);
    b.exhausted = SceneProbe::fieldOr<bool>(*c, "expired", false) || b.knocksLeft <= 0;
    b.timeUp = SceneProbe::fieldOr<bool>(*c, "expiryRunning", false) && SceneProbe::fieldOr<float>(*c, "secondsFromExpiry", 1) <= 0;
    return b;
}

float CoinSources::reachLeft() {
    Camera* cam = Camera::main();
    return cam ? cam->viewBounds().x - kReachBehindView : -std::numeric_limits<float>::infinity();
}

int CoinSources::obtainable(float viewLeft) const {
    int n = 0;
    for (const auto& ref : coins_) {
        const Object* o = ref.get();
        if (coinInLevel(o) && o->transform().position().x >= viewLeft) ++n;
    }
    for (const auto& ref : boxes_) {
        Box b = read(ref.get());
        if (b.x >= viewLeft) n += b.payable();
    }
    return n;
}

}  // namespace gemhop::levels
