#pragma once
// Shared pieces of the animation tests: a log capture, a temporary folder, a probe
// component that records the operations animation events call and has an alpha,
// and a way to put a controller written in the test into the engine's assets.
#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/render/AlphaTarget.h"
#include "platform/services/Log.h"
#include "support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace gemhop::platform::animtest {

class LogCapture {
public:
    LogCapture() {
        id_ = Log::addListener([this](LogType type, std::string_view text) { messages.emplace_back(type, std::string(text)); });
    }
    ~LogCapture() { Log::removeListener(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int count(LogType type) const {
        int n = 0;
        for (auto& m : messages) n += m.first == type;
        return n;
    }
    bool contains(LogType type, const std::string& part) const {
        for (auto& m : messages)
            if (m.first == type && m.second.find(part) != std::string::npos) return true;
        return false;
    }
    void clear() { messages.clear(); }

    std::vector<std::pair<LogType, std::string>> messages;

private:
    int id_ = 0;
};

using TempDir = ::gemhop::testing::TempFolder;

// Records every call an animation event makes, with the frame it came in.
class EventProbe : public Component, public AlphaTarget {
public:
    struct Call {
        std::string operation;
        int frame;
        Value argument;
    };

    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }

    void Ping() { record("Ping", {}); }
    void FadeInCompleted() { record("FadeInCompleted", {}); }
    void FadeOutCompleted() { record("FadeOutCompleted", {}); }
    void TakeInt(int v) { record("TakeInt", v); }
    void TakeFloat(float v) { record("TakeFloat", v); }
    void TakeText(std::string v) { record("TakeText", std::move(v)); }
    void Deactivate() {
        record("Deactivate", {});
        object().setActive(false);
    }

    int count(const std::string& operation) const {
        int n = 0;
        for (auto& c : calls) n += c.operation == operation;
        return n;
    }
    std::vector<int> framesOf(const std::string& operation) const {
        std::vector<int> out;
        for (auto& c : calls)
            if (c.operation == operation) out.push_back(c.frame);
        return out;
    }

    std::vector<Call> calls;

private:
    void record(const char* op, Value v) { calls.push_back({op, Engine::current().frameCount(), std::move(v)}); }
    float alpha_ = 1;
};

// An alpha-carrying component with no operations, for choosing among several.
class SecondAlpha : public Component, public AlphaTarget {
public:
    float alpha() const override { return alpha_; }
    void setAlpha(float a) override { alpha_ = a; }

private:
    float alpha_ = 1;
};

// Parses `description` and gives it to the engine's assets under `name`.
inline AnimatorController* addController(Engine& engine, const std::string& name, const nlohmann::json& description) {
    return engine.assets().add<AnimatorController>(
        name, AnimatorController::fromJson(description, name, name + ".json", &engine.assets()));
}

}  // namespace gemhop::platform::animtest
