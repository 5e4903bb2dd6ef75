#pragma once
// An animation controller: the data an Animator plays. Read from data/anim/**/<name>.json
// (the format is described in data/anim/README.md): parameters with defaults, states
// with tracks (sprite frames, curves for alpha, scale, offset and the active flag of
// children), events at set times that call operations by name, transitions on
// parameters, "any state" transitions and the entry state.
//
// A controller is immutable once loaded; every Animator that plays it keeps its own
// parameter values, state and time.
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Value.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gemhop::platform {

class Assets;
struct Sprite;

class AnimatorController {
public:
    enum class ParameterType { Bool, Float, Trigger };

    struct Parameter {
        std::string name;
        int id = 0;  // Animator::stringToHash(name)
        ParameterType type = ParameterType::Bool;
        float defaultValue = 0;  // bools and triggers: 0 or 1
    };

    enum class Property { Sprite, Alpha, Scale, Offset, Active };

    // What a track drives: a property of the controller's own object (empty path) or
    // of a descendant found by its path of names. Alpha may name the component type
    // that carries it (otherwise the first component that has an alpha).
    struct Target {
        std::string path;
        std::string component;
        Property property = Property::Alpha;
    };

    struct SpriteFrame {
        std::string name;
        Sprite* sprite = nullptr;
        float start = 0;
        float duration = 0;
    };

    struct Track {
        Property property = Property::Alpha;
        int target = 0;                   // index into targets()
        AnimationCurve curve;             // every property but Sprite
        std::vector<SpriteFrame> frames;  // Sprite
    };

    struct Event {
        float time = 0;
        std::string operation;
        Value argument;
    };

    enum class ConditionKind { BoolEquals, FloatGreater, FloatLess, Trigger };

    struct Condition {
        int parameter = 0;  // index into parameters()
        ConditionKind kind = ConditionKind::BoolEquals;
        bool equals = true;
        float threshold = 0;
    };

    struct Transition {
        int target = 0;  // index into states()
        std::vector<Condition> conditions;  // all must hold
        bool hasExitTime = false;
        float exitTime = 1;  // normalized time of the source state
        bool toSelf = false;  // any-state transitions only: may restart the current state
    };

    struct State {
        std::string name;
        int id = 0;  // Animator::stringToHash(name)
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Event> events;  // sorted by time
        std::vector<Transition> transitions;
    };

    // Parses a controller description. Throws DataError naming `file`, the place in
    // the description (e.g. "states.fade_in.events[0].time") and what is wrong.
    // Sprite names are looked up in `assets` when given (a missing sprite is an error).
    static std::unique_ptr<AnimatorController> fromJson(const nlohmann::json& description, std::string name,
                                                        std::string file, Assets* assets);
    // Reads and parses one file; throws DataError.
    static std::unique_ptr<AnimatorController> loadFile(const std::string& path, std::string name, Assets* assets);
    // The path of controller `name` under `directory`: <directory>/<name>.json when the
    // name has folders, otherwise the one <name>.json anywhere below. Empty when there
    // is none; throws DataError when two files carry the name.
    static std::string findFile(const std::string& directory, std::string_view name);
    // Makes `assets` find controllers by name under `directory` (data/anim). A missing
    // file reads as no asset; a faulty file throws DataError.
    static void installLoader(Assets& assets, std::string directory);

    // The id of a parameter or state name (FNV-1a; the same in every run).
    static int hash(std::string_view name);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    const std::vector<Transition>& anyStateTransitions() const { return anyState_; }
    const std::vector<Target>& targets() const { return targets_; }
    int entryState() const { return entry_; }
    bool unscaledTime() const { return unscaledTime_; }

    // Index of a parameter or state, -1 when there is none.
    int findParameter(int id) const;
    int findParameter(std::string_view name) const;
    int findState(int id) const;
    int findState(std::string_view name) const;

private:
    class Parser;

    std::string name_, file_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    std::vector<Transition> anyState_;
    std::vector<Target> targets_;
    int entry_ = 0;
    bool unscaledTime_ = false;
};

}  // namespace gemhop::platform
