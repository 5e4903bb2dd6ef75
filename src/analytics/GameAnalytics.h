#pragma once
// The game's analytics front. Events and user properties reach the analytics
// service once it is connected; until then calls are accepted and dropped.
namespace gemhop {

class GameAnalytics {
public:
    static GameAnalytics& Instance();

    void SetUserPropertiesGem(int gem);
    int lastGemProperty() const { return lastGem_; }

private:
    int lastGem_ = -1;
};

}  // namespace gemhop
