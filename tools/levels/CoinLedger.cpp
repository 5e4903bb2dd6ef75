/*
 * Keeps account of a level's coins during a run, so that those not collected can be listed with
 * place and reason. The constructor records the loose coins and the boxes that pay coins; anything
 * created later is not counted. Repeated calls of observe() settle each loose coin's fate once and
 * refresh the boxes, and missed() reports from these records alone.
 */
#include "CoinLedger.h"

#include "CoinSources.h"
#include "SceneProbe.h"

#include "platform/core/Transform.h"

#include <cmath>

namespace gemhop::levels {

using namespace platform;

namespace {
constexpr float kReach = 2.5f;       // from the character's feet: its body, even super, and a coin's size
}  // namespace

CoinLedger::CoinLedger(const Scene& scene) {
    for (Component* c : SceneProbe::components(scene, "CollectableCoin")) {
        Vec3 at = c->object().transform().position();
        coins_.push_back({Ref<Object>(&c->object()), c->object().path(), at.x, at.y, c->object().activeInHierarchy()});
    }
    for (Component* c : SceneProbe::components(scene, "RewardBox")) {
        if (!CoinSources::paysCoins(*c)) continue;
        Vec3 at = c->object().transform().position();
        boxes_.push_back({Ref<Component>(c), c->object().path(), at.x, at.y});
        boxes_.back().read();
    }
}

void CoinLedger::Box::read() {
    // A box gone from the scene keeps what was last read of it.
    Component* c = box.get();
    if (!c || c->destroyed()) return;
    CoinSources::Box now = CoinSources::read(c);
    // An exhausted box owes nothing, whatever knocks it still shows.
    knocksLeft = now.exhausted ? 0 : now.knocksLeft;
    hidden = now.hidden;
    timeUp = now.timeUp;
}

void CoinLedger::observe(const RunStatus& status) {
    for (Coin& coin : coins_) {
        if (coin.fate != Coin::InLevel) continue;
        Object* o = coin.object.get();
        bool active = o && !o->destroyed() && o->activeInHierarchy();
        if (active) {
            coin.seenActive = true;
            continue;
        }
        if (!coin.seenActive) continue;  // not woken yet
        float dx = coin.x - status.x, dy = coin.y - (status.y + 0.5f);
        // A vanished coin counts as taken if it was near the character at this call, so observe()
        // has to follow the run closely. Offsets of 1.5 and 2 give 2.5, taken; 2 and 2 give 2.83,
        // left behind.
        coin.fate = std::sqrt(dx * dx + dy * dy) <= kReach ? Coin::Taken : Coin::LeftBehind;
    }
    for (Box& b : boxes_) b.read();
}

std::vector<CoinLedger::Missed> CoinLedger::missed() const {
    std::vector<Missed> out;
    for (const Coin& coin : coins_) {
        if (coin.fate == Coin::Taken) continue;
        std::string what = coin.fate == Coin::LeftBehind ? "coin, left behind"
                           : coin.seenActive             ? "coin, still in the level"
                                                         : "coin, never shown";
        out.push_back({coin.name, coin.x, coin.y, 1, what});
    }
    for (const Box& b : boxes_) {
        int left = b.knocksLeft;
        if (left <= 0) continue;
        // Only a visible box with one coin and time remaining is a plain "box"; three left reads
        // "coin box, 3 coins left".
        std::string what = b.hidden ? "hidden coin box" : left == 1 && !b.timeUp ? "box" : "coin box";
        what += ", " + std::to_string(left) + (left == 1 ? " coin left" : " coins left");
        if (b.timeUp) what += " when its time ran out";
        out.push_back({b.name, b.x, b.y, left, what});
    }
    return out;
}

}  // namespace gemhop::levels
