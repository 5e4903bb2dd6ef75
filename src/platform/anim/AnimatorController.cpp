/*
 * Turns a JSON description into a finished animation controller and locates the file that holds
 * it. The loader given to Assets maps a name to a path with findFile, loadFile reads that path as
 * JSON, and fromJson fills a new controller through a Parser. The Parser writes straight into the
 * controller's private lists, and its order matters: parameters, state names, state bodies, then
 * the entry and any-state transitions, because later parts store list indices of earlier ones. The
 * first fault throws a DataError, and the half-built controller is destroyed as the exception
 * leaves fromJson.
 */
#include "platform/anim/AnimatorController.h"

#include "platform/core/Assets.h"
#include "platform/core/DataError.h"
#include "platform/core/DataLoader.h"
#include "platform/render/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <filesystem>
#include <initializer_list>

namespace gemhop::platform {

using json = nlohmann::json;

namespace {

// Times a little past the end of a state still count as inside it (float rounding).
constexpr float kTimeSlack = 1e-4f;

// Gives back the same words that parseTrack accepts as "type", so an error message uses the
// author's own vocabulary. The return after the switch covers a value outside the enum.
const char* propertyName(AnimatorController::Property p) {
    switch (p) {
        case AnimatorController::Property::Sprite: return "sprite";
        case AnimatorController::Property::Alpha: return "alpha";
        case AnimatorController::Property::Scale: return "scale";
        case AnimatorController::Property::Offset: return "offset";
        case AnimatorController::Property::Active: return "active";
    }
    return "?";
}

// Shortens a JSON value for use inside an error message. A dump of up to 40 bytes is kept whole;
// one of 41 bytes is cut to 37 plus three dots, so the result never exceeds 40.
std::string describe(const json& j) {
    std::string s = j.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

}  // namespace

// Reads a description into a controller; every fault names where it is.
class AnimatorController::Parser {
public:
    Parser(AnimatorController& c, Assets* assets) : c_(c), assets_(assets) {}

    // Ends the parse by throwing. Callers depend on it not returning: the code after a failed
    // check goes on to use the value as if the check had held. It takes the file from c_.file_,
    // which fromJson must therefore set before parsing starts.
    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        throw DataError(c_.file_, "", where, message);
    }

    // Refuses misspelt keys rather than ignoring them, so a typo such as "lenght" is reported
    // together with the accepted keys. A "comment" key passes in every object checked here and its
    // value is never looked at.
    void expectObject(const json& j, const std::string& where, std::initializer_list<const char*> allowed) const {
        if (!j.is_object()) fail(where, "expected an object, got " + std::string(j.type_name()));
        for (auto& [key, value] : j.items()) {
            if (key == "comment") continue;
            bool known = false;
            for (const char* a : allowed) known = known || key == a;
            if (!known) {
                std::string list;
                for (const char* a : allowed) list += std::string(list.empty() ? "" : ", ") + a;
                fail(where, "unknown key '" + key + "' (expected one of: " + list + ")");
            }
        }
    }

    float number(const json& j, const std::string& where) const {
        if (!j.is_number()) fail(where, "expected a number, got " + describe(j));
        float v = j.get<float>();
        // The test runs on the narrowed float, so a value that is finite as a double but too large
        // for a float, such as 1e39, is refused as well.
        if (!std::isfinite(v)) fail(where, "expected a finite number");
        return v;
    }

    float nonNegative(const json& j, const std::string& where) const {
        float v = number(j, where);
        if (v < 0) fail(where, "must not be negative, got " + describe(j));
        return v;
    }

    bool boolean(const json& j, const std::string& where) const {
        if (!j.is_boolean()) fail(where, "expected true or false, got " + describe(j));
        return j.get<bool>();
    }

    std::string text(const json& j, const std::string& where) const {
        if (!j.is_string()) fail(where, "expected text, got " + describe(j));
        return j.get<std::string>();
    }

    void parse(const json& doc) {
        expectObject(doc, "", {"parameters", "states", "entry", "anyState", "unscaledTime"});
        if (doc.contains("unscaledTime")) c_.unscaledTime_ = boolean(doc["unscaledTime"], "unscaledTime");
        if (doc.contains("parameters")) parseParameters(doc["parameters"]);

        if (!doc.contains("states")) fail("states", "a controller needs at least one state");
        const json& states = doc["states"];
        // States are keyed by name, so both loops below walk the same unchanged object and meet
        // the names in the same order. That order also decides the index of each state, on which
        // transitions and the entry rely.
        if (!states.is_object() || states.empty()) fail("states", "expected an object of states by name");
        // Names first, so transitions can name states defined further down.
        for (auto& [name, body] : states.items()) {
            if (name.empty()) fail("states", "a state needs a name");
            State s;
            s.name = name;
            s.id = AnimatorController::hash(name);
            // Ids must be unique because findState(int) returns the first match: with two equal
            // ids the second state could never be reached by id. The message asks for a rename
            // since the id depends on nothing but the name.
            for (auto& other : c_.states_)
                if (other.id == s.id) fail("states." + name, "its id collides with state '" + other.name + "'; rename one");
            c_.states_.push_back(std::move(s));
        }
        int index = 0;
        // Pairs each body with the state made for it in the first loop by counting along.
        // parseState gets a reference into states_, which stays valid because no state is added
        // from here on.
        for (auto& [name, body] : states.items()) parseState(c_.states_[index++], body, "states." + name);

        if (doc.contains("entry")) {
            // An explicit entry is resolved by name and must exist. Without one, a lone state is
            // chosen and several states are an error, so the start never depends on the order of
            // the names.
            c_.entry_ = stateIndex(doc["entry"], "entry");
        } else if (c_.states_.size() == 1) {
            c_.entry_ = 0;
        } else {
            fail("entry", "name the state to start in (the controller has several)");
        }

        if (doc.contains("anyState")) {
            const json& any = doc["anyState"];
            if (!any.is_array()) fail("anyState", "expected a list of transitions");
            for (size_t i = 0; i < any.size(); ++i)
                c_.anyState_.push_back(parseTransition(any[i], "anyState[" + std::to_string(i) + "]", true));
        }
    }

private:
    void parseParameters(const json& params) {
        if (!params.is_object()) fail("parameters", "expected an object of parameter names and defaults");
        for (auto& [name, value] : params.items()) {
            // The JSON type of the default value decides the parameter type: false gives a Bool
            // with 0, 2.5 gives a Float with 2.5, and the text "trigger" gives a Trigger. Other
            // text, null, lists and objects are refused.
            std::string where = "parameters." + name;
            if (name.empty()) fail("parameters", "a parameter needs a name");
            Parameter p;
            p.name = name;
            p.id = AnimatorController::hash(name);
            if (value.is_boolean()) {
                p.type = ParameterType::Bool;
                p.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
            } else if (value.is_number()) {
                p.type = ParameterType::Float;
                p.defaultValue = number(value, where);
            } else if (value == "trigger") {
                // defaultValue keeps its initial 0, so a trigger starts out unset.
                p.type = ParameterType::Trigger;
            } else {
                fail(where, "expected a default value: true/false (bool), a number (float) or \"trigger\"");
            }
            for (auto& other : c_.parameters_)
                if (other.id == p.id) fail(where, "its id collides with parameter '" + other.name + "'; rename one");
            c_.parameters_.push_back(std::move(p));
        }
    }

    // Works only once every state name is registered, which is why parse fills in the names before
    // it reads any transition.
    int stateIndex(const json& j, const std::string& where) const {
        std::string name = text(j, where);
        int i = c_.findState(name);
        if (i < 0) fail(where, "no state named '" + name + "'");
        return i;
    }

    // Returns the index of an equal target or appends a new one. The list belongs to the whole
    // controller, so two states that both fade the same child share one entry, and tracks in
    // different states can be matched by index. Path, component and property must all be equal:
    // alpha and scale of one object are two targets.
    int targetIndex(std::string path, std::string component, Property property) {
        for (size_t i = 0; i < c_.targets_.size(); ++i) {
            auto& t = c_.targets_[i];
            if (t.path == path && t.component == component && t.property == property) return static_cast<int>(i);
        }
        c_.targets_.push_back(Target{std::move(path), std::move(component), property});
        return static_cast<int>(c_.targets_.size() - 1);
    }

    void parseState(State& s, const json& body, const std::string& where) {
        expectObject(body, where, {"length", "loop", "tracks", "events", "transitions"});
        if (body.contains("loop")) s.loop = boolean(body["loop"], where + ".loop");

        float contentEnd = 0;  // where the last key, frame or timed event lies
        if (body.contains("tracks")) {
            const json& tracks = body["tracks"];
            if (!tracks.is_array()) fail(where + ".tracks", "expected a list of tracks");
            for (size_t i = 0; i < tracks.size(); ++i) {
                s.tracks.push_back(parseTrack(tracks[i], where + ".tracks[" + std::to_string(i) + "]"));
                const Track& t = s.tracks.back();
                // back() is valid here because parseFrames refuses an empty frame list. A sprite
                // track ends when its last frame has been shown in full, not when that frame
                // starts; the other tracks end where their curve does.
                float end = t.property == Property::Sprite ? t.frames.back().start + t.frames.back().duration
                                                            : t.curve.endTime();
                contentEnd = std::max(contentEnd, end);
            }
        }

        // Events: "end" is placed once the length is known.
        std::vector<std::pair<size_t, bool>> atEnd;
        if (body.contains("events")) {
            const json& events = body["events"];
            if (!events.is_array()) fail(where + ".events", "expected a list of events");
            for (size_t i = 0; i < events.size(); ++i) {
                std::string ew = where + ".events[" + std::to_string(i) + "]";
                const json& e = events[i];
                expectObject(e, ew, {"time", "operation", "argument"});
                Event ev;
                if (!e.contains("time")) fail(ew, "an event needs a \"time\" (seconds, or \"end\")");
                // The word "end" is the one text accepted as a time. Any other text goes on to
                // nonNegative and fails there as not being a number.
                bool end = e["time"] == "end";
                if (!end) {
                    ev.time = nonNegative(e["time"], ew + ".time");
                    // Only events with a set time stretch the state. A state without tracks, timed
                    // events or "length" thus has length 0, and its "end" events are placed at 0.
                    contentEnd = std::max(contentEnd, ev.time);
                }
                if (!e.contains("operation")) fail(ew, "an event needs an \"operation\" to call");
                ev.operation = text(e["operation"], ew + ".operation");
                if (ev.operation.empty()) fail(ew + ".operation", "the operation name is empty");
                if (e.contains("argument")) {
                    // Integers are tested before numbers in general, because is_number() is true
                    // for them too and 3 would otherwise be stored as a float. With no "argument"
                    // key the Value stays as constructed, while an explicit null is an error.
                    const json& a = e["argument"];
                    if (a.is_boolean()) ev.argument = a.get<bool>();
                    else if (a.is_number_integer()) ev.argument = a.get<int>();
                    else if (a.is_number()) ev.argument = number(a, ew + ".argument");
                    else if (a.is_string()) ev.argument = a.get<std::string>();
                    else fail(ew + ".argument", "expected a number, text or true/false");
                }
                // Remembers the event by its position before sorting, so the "end" times must be
                // filled in before stable_sort moves events around.
                atEnd.emplace_back(s.events.size(), end);
                s.events.push_back(std::move(ev));
            }
        }

        if (body.contains("length")) {
            s.length = nonNegative(body["length"], where + ".length");
            // A stated length may exceed the content, which leaves a pause at the end, but may not
            // cut it off. The slack is needed because start times are summed in float: ten frames
            // of 0.1 add up to about 1.0000001, which must still fit a length of 1.
            if (contentEnd > s.length + kTimeSlack)
                fail(where + ".length", fmt::format("the state is {:g} s long but its tracks or events reach {:g} s",
                                                   s.length, contentEnd));
        } else {
            s.length = contentEnd;
        }
        // Checked after the length is settled, so it catches both a written 0 and a derived one,
        // such as a looping state whose only key lies at time 0.
        if (s.loop && s.length <= 0) fail(where + ".loop", "a looping state needs a length above 0");
        for (auto& [i, end] : atEnd)
            if (end) s.events[i].time = s.length;
        // The sort must be stable: events with equal times keep the order in which the description
        // lists them. With length 1, "end" followed by an event at 0.5 becomes 0.5, then 1.
        std::stable_sort(s.events.begin(), s.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });

        if (body.contains("transitions")) {
            const json& ts = body["transitions"];
            if (!ts.is_array()) fail(where + ".transitions", "expected a list of transitions");
            for (size_t i = 0; i < ts.size(); ++i)
                s.transitions.push_back(parseTransition(ts[i], where + ".transitions[" + std::to_string(i) + "]", false));
        }
    }

    Track parseTrack(const json& j, const std::string& where) {
        if (!j.is_object()) fail(where, "expected an object, got " + std::string(j.type_name()));
        // The type is read before the keys are checked because the set of accepted keys depends on
        // it: "component" is valid for alpha alone, and "frames" for sprite alone.
        if (!j.contains("type")) fail(where, "a track needs a \"type\": sprite, alpha, scale, offset or active");
        std::string type = text(j["type"], where + ".type");
        Track t;
        if (type == "sprite") t.property = Property::Sprite;
        else if (type == "alpha") t.property = Property::Alpha;
        else if (type == "scale") t.property = Property::Scale;
        else if (type == "offset") t.property = Property::Offset;
        else if (type == "active") t.property = Property::Active;
        else fail(where + ".type", "unknown track type '" + type + "' (expected sprite, alpha, scale, offset or active)");

        if (t.property == Property::Sprite) expectObject(j, where, {"type", "target", "frames", "frameDuration"});
        else if (t.property == Property::Alpha) expectObject(j, where, {"type", "target", "component", "keys", "hold"});
        else expectObject(j, where, {"type", "target", "keys", "hold"});

        std::string path = j.contains("target") ? text(j["target"], where + ".target") : std::string();
        std::string component = j.contains("component") ? text(j["component"], where + ".component") : std::string();
        if (t.property == Property::Active && path.empty())
            fail(where + ".target", "an active track switches a child object: give its path");
        // path and component are moved from here and must not be used below this line. The
        // empty-path check for active tracks therefore comes first.
        t.target = targetIndex(std::move(path), std::move(component), t.property);

        if (t.property == Property::Sprite) parseFrames(t, j, where);
        else parseKeys(t, j, where);
        return t;
    }

    void parseFrames(Track& t, const json& j, const std::string& where) {
        if (!j.contains("frames") || !j["frames"].is_array() || j["frames"].empty())
            fail(where + ".frames", "a sprite track needs a non-empty list of frames");
        // -1 stands for "no frameDuration given". A given value must be above 0, so testing the
        // sign is enough to tell the two cases apart further down.
        float defaultDuration = -1;
        if (j.contains("frameDuration")) {
            defaultDuration = number(j["frameDuration"], where + ".frameDuration");
            if (defaultDuration <= 0) fail(where + ".frameDuration", "must be above 0");
        }
        // Frames follow each other without gaps, each starting where the one before ends. With a
        // frameDuration of 0.1 and a second of three frames lasting 0.3, the starts are 0, 0.1 and
        // 0.4, and the track ends at 0.5.
        float start = 0;
        const json& frames = j["frames"];
        for (size_t i = 0; i < frames.size(); ++i) {
            std::string fw = where + ".frames[" + std::to_string(i) + "]";
            const json& f = frames[i];
            SpriteFrame frame;
            if (f.is_string()) {
                frame.name = f.get<std::string>();
                if (defaultDuration <= 0)
                    fail(fw, "a frame given by name takes the track's \"frameDuration\", which is missing");
                frame.duration = defaultDuration;
            } else {
                expectObject(f, fw, {"sprite", "duration"});
                if (!f.contains("sprite")) fail(fw, "a frame needs a \"sprite\"");
                frame.name = text(f["sprite"], fw + ".sprite");
                // A frame's own duration takes precedence over the track's default, and it too
                // must be above 0, so starts rise from frame to frame.
                if (f.contains("duration")) {
                    frame.duration = number(f["duration"], fw + ".duration");
                    if (frame.duration <= 0) fail(fw + ".duration", "must be above 0");
                } else if (defaultDuration > 0) {
                    frame.duration = defaultDuration;
                } else {
                    fail(fw, "a frame needs a \"duration\" (or the track a \"frameDuration\")");
                }
            }
            if (frame.name.empty()) fail(fw, "the sprite name is empty");
            // Without assets the frame keeps its name and a null sprite, so a description can be
            // parsed with no sprites at hand, but wrong names then go unnoticed. With assets, the
            // controller stores a plain pointer and never frees the sprite.
            if (assets_) {
                frame.sprite = assets_->find<Sprite>(frame.name);
                if (!frame.sprite) fail(fw, "no sprite named '" + frame.name + "'");
            }
            frame.start = start;
            start += frame.duration;
            t.frames.push_back(std::move(frame));
        }
    }

    // Every property is packed into a Vec2 so that one curve type serves them all. Alpha and
    // active use x and leave y at 0; active becomes 1 or 0. Scale and offset use both.
    Vec2 keyValue(Property p, const json& v, const std::string& where) const {
        switch (p) {
            case Property::Alpha: {
                float a = number(v, where);
                if (a < 0 || a > 1) fail(where, "an alpha lies between 0 and 1, got " + describe(v));
                return {a, 0};
            }
            case Property::Scale:
                // A single number scales both axes alike, so 2 reads as [2, 2]. Anything else
                // falls through to the [x, y] form shared with offset.
                if (v.is_number()) {
                    float s = number(v, where);
                    return {s, s};
                }
                [[fallthrough]];
            case Property::Offset:
                if (!v.is_array() || v.size() != 2)
                    fail(where, std::string("expected [x, y]") + (p == Property::Scale ? " or one number" : "") +
                                    ", got " + describe(v));
                return {number(v[0], where), number(v[1], where)};
            case Property::Active:
                return {boolean(v, where) ? 1.0f : 0.0f, 0};
            case Property::Sprite: break;
        }
        return {};
    }

    void parseKeys(Track& t, const json& j, const std::string& where) {
        bool holdAll = t.property == Property::Active;  // on/off never blends
        // The order of the || matters little for the value but keeps the check: boolean() runs
        // first, so a badly typed "hold" is reported even on an active track, where "hold": false
        // cannot switch holding off.
        if (j.contains("hold")) holdAll = boolean(j["hold"], where + ".hold") || holdAll;
        if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
            fail(where + ".keys", std::string("a ") + propertyName(t.property) + " track needs a non-empty list of keys");
        const json& keys = j["keys"];
        float last = 0;
        for (size_t i = 0; i < keys.size(); ++i) {
            std::string kw = where + ".keys[" + std::to_string(i) + "]";
            const json& k = keys[i];
            float time;
            Vec2 value;
            bool hold = holdAll;
            // The short form [time, value] has no room for its own hold and takes the track's. For
            // a scale track, [0.5, [1, 2]] sets x to 1 and y to 2 at half a second.
            if (k.is_array()) {
                if (k.size() != 2) fail(kw, "expected [time, value], got " + describe(k));
                time = nonNegative(k[0], kw + "[0]");
                value = keyValue(t.property, k[1], kw + "[1]");
            } else {
                expectObject(k, kw, {"time", "value", "hold"});
                if (!k.contains("time") || !k.contains("value")) fail(kw, "a key needs a \"time\" and a \"value\"");
                time = nonNegative(k["time"], kw + ".time");
                value = keyValue(t.property, k["value"], kw + ".value");
                // A key's own "hold" replaces the track's setting in both directions: false makes
                // one key blend in a track that holds. Active keys are the exception and always
                // hold.
                if (k.contains("hold")) hold = boolean(k["hold"], kw + ".hold") || t.property == Property::Active;
            }
            // Equal times are accepted, so two keys may share a moment; only a step back in time
            // is refused. Keys thus reach the curve in ascending order and are never sorted here.
            if (i > 0 && time < last) fail(kw, "keys must be in time order (" + describe(k) + " comes before the previous key)");
            last = time;
            t.curve.addKey(time, value, hold);
        }
    }

    // Reads transitions of states and of the any-state list. The flag decides whether "toSelf" is
    // accepted and whether an exit time alone is enough.
    Transition parseTransition(const json& j, const std::string& where, bool anyState) {
        if (anyState) expectObject(j, where, {"to", "when", "exitTime", "toSelf"});
        else expectObject(j, where, {"to", "when", "exitTime"});
        Transition t;
        if (!j.contains("to")) fail(where, "a transition needs a state to go \"to\"");
        t.target = stateIndex(j["to"], where + ".to");
        // Three forms are read: false means no exit time, true means an exit at the default of 1,
        // the end of the source state, and a number means that fraction, so 0.5 is halfway. Values
        // above 1 are accepted.
        if (j.contains("exitTime")) {
            const json& e = j["exitTime"];
            if (e.is_boolean()) {
                t.hasExitTime = e.get<bool>();
            } else {
                t.hasExitTime = true;
                t.exitTime = nonNegative(e, where + ".exitTime");
            }
        }
        if (anyState && j.contains("toSelf")) t.toSelf = boolean(j["toSelf"], where + ".toSelf");
        if (j.contains("when")) {
            const json& when = j["when"];
            if (!when.is_array()) fail(where + ".when", "expected a list of conditions");
            for (size_t i = 0; i < when.size(); ++i)
                t.conditions.push_back(parseCondition(when[i], where + ".when[" + std::to_string(i) + "]"));
        }
        // Each transition needs something to hold it back. One that leaves a state may rely on its
        // exit time alone, but an any-state transition needs a condition even when it has an exit
        // time. "exitTime": false counts as none.
        if (t.conditions.empty() && (anyState || !t.hasExitTime))
            fail(where, anyState ? "an any-state transition needs a condition"
                                 : "a transition needs a condition or an exit time");
        return t;
    }

    Condition parseCondition(const json& j, const std::string& where) const {
        expectObject(j, where, {"param", "equals", "greater", "less"});
        if (!j.contains("param")) fail(where, "a condition needs a \"param\"");
        std::string name = text(j["param"], where + ".param");
        // The condition stores the index, not the name, so parameters_ must be complete and keep
        // its order from here on.
        int index = c_.findParameter(name);
        if (index < 0) fail(where + ".param", "no parameter named '" + name + "'");
        const Parameter& p = c_.parameters_[index];
        Condition c;
        c.parameter = index;
        // Counts the tests present, so that {"greater": 1, "less": 5} is refused instead of one
        // half being dropped. A range is written as two conditions, since all conditions of a
        // transition must hold.
        int operators = int(j.contains("equals")) + int(j.contains("greater")) + int(j.contains("less"));
        if (operators > 1) fail(where, "use one of \"equals\", \"greater\" or \"less\"");
        // The parameter's type dictates the test. A bool needs "equals" even when testing for
        // true, a float takes a strict bound and has no "equals", and a trigger takes no test at
        // all.
        switch (p.type) {
            case ParameterType::Bool:
                if (!j.contains("equals")) fail(where, "'" + name + "' is a bool: test it with \"equals\": true or false");
                c.kind = ConditionKind::BoolEquals;
                c.equals = boolean(j["equals"], where + ".equals");
                break;
            case ParameterType::Float:
                if (j.contains("greater")) {
                    c.kind = ConditionKind::FloatGreater;
                    c.threshold = number(j["greater"], where + ".greater");
                } else if (j.contains("less")) {
                    c.kind = ConditionKind::FloatLess;
                    c.threshold = number(j["less"], where + ".less");
                } else {
                    fail(where, "'" + name + "' is a float: test it with \"greater\" or \"less\"");
                }
                break;
            case ParameterType::Trigger:
                if (operators) fail(where, "'" + name + "' is a trigger: name it without a test");
                c.kind = ConditionKind::Trigger;
                break;
        }
        return c;
    }

    AnimatorController& c_;
    Assets* assets_;
};

int AnimatorController::hash(std::string_view name) {
    // FNV-1a, 32 bits: stable across runs and builds, so ids may be stored.
    std::uint32_t h = 2166136261u;
    // Reading bytes as unsigned keeps letters outside ASCII from turning negative and altering the
    // upper bits of h. The multiplication wraps modulo 2^32, as the algorithm requires.
    for (unsigned char ch : name) {
        h ^= ch;
        h *= 16777619u;
    }
    // Hashes from 2^31 upwards come out as negative ids, so a negative id is valid and must not be
    // read as "not found". Only the index returned by the find methods uses -1 for that.
    return static_cast<int>(h);
}

std::unique_ptr<AnimatorController> AnimatorController::fromJson(const json& description, std::string name,
                                                                 std::string file, Assets* assets) {
    auto c = std::make_unique<AnimatorController>();
    c->name_ = std::move(name);
    c->file_ = std::move(file);
    // Runs after name_ and file_ are set, because error messages quote file_. A throw from here
    // releases c, so callers get a complete controller or none.
    Parser(*c, assets).parse(description);
    return c;
}

std::unique_ptr<AnimatorController> AnimatorController::loadFile(const std::string& path, std::string name,
                                                                 Assets* assets) {
    // The path does double duty: it is read from, and it is kept as the file named in errors.
    return fromJson(DataLoader::readJsonFile(path), std::move(name), path, assets);
}

std::string AnimatorController::findFile(const std::string& directory, std::string_view name) {
    namespace fs = std::filesystem;
    // Keeps the lookup below the directory by refusing absolute names and any name containing
    // "..", even one like "a..b". A refused name gives an empty path, the same answer as a missing
    // file.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string_view::npos) return {};
    std::error_code ec;
    // A name with folders is one exact path: "ui/fade" under data/anim looks at
    // data/anim/ui/fade.json and nowhere else.
    if (name.find('/') != std::string_view::npos) {
        fs::path p = fs::path(directory) / (std::string(name) + ".json");
        return fs::is_regular_file(p, ec) ? p.string() : std::string();
    }
    std::string wanted = std::string(name) + ".json";
    std::string found;
    // The walk goes on after the first match, since only a full pass can show that a bare name is
    // unique. The error_code forms do not throw on file system errors: a missing directory simply
    // ends the loop at once and yields an empty path.
    for (fs::recursive_directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().filename() != wanted) continue;
        if (!found.empty())
            throw DataError(it->path().string(), "", "",
                            "two controllers are named '" + std::string(name) + "' (the other is " + found + ")");
        found = it->path().string();
    }
    return found;
}

void AnimatorController::installLoader(Assets& assets, std::string directory) {
    // The loader keeps the address of assets, so that object must stay in place for as long as the
    // loader can be called. Handing it to loadFile means that loading a controller looks up its
    // sprites in the same Assets.
    Assets* where = &assets;
    assets.setLoader<AnimatorController>([where, directory = std::move(directory)](std::string_view name) {
        std::string file = findFile(directory, name);
        // A null result reports "no such asset", whereas a file that exists but is faulty throws
        // from loadFile.
        if (file.empty()) return std::unique_ptr<AnimatorController>();
        return loadFile(file, std::string(name), where);
    });
}

// A linear search that returns the position in parameters_. It gives one definite answer because
// parseParameters refuses two names with the same id.
int AnimatorController::findParameter(int id) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].id == id) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::findState(int id) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].id == id) return static_cast<int>(i);
    return -1;
}

// Compares the names themselves, so unlike the id form it cannot confuse an unknown name with a
// known one that happens to share its hash.
int AnimatorController::findState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace gemhop::platform
