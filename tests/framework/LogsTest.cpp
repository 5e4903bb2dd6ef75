// The game's log front writes each call to the platform log at its level.
#include "LogCapture.h"
#include "framework/Logs.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace gemhop;
using gemhop::platform::LogType;

namespace {

struct LogsCase {
    const char* name;
    std::function<void()> call;
    LogType type;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name when a test fails,
// instead of the raw bytes.
void PrintTo(const LogsCase& c, std::ostream* os) { *os << c.name; }

class LogsLevels : public ::testing::TestWithParam<LogsCase> {};

// The capture must exist before the call, since it records only what is logged while it lives.
// Asserting exactly one entry catches a call that logs twice, and ends the test before entries[0]
// is read from an empty list.
TEST_P(LogsLevels, ReachThePlatformLog) {
    fwtest::LogCapture log;
    GetParam().call();
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, GetParam().type);
    EXPECT_EQ(log.entries[0].second, GetParam().message);
}

// Null but typed, so passing it selects the overloads that take a context object.
const gemhop::platform::Object* const kNoContext = nullptr;

// The format calls take the context first, the others last. "{1}{0}" with "b" and "a" gives "ab",
// so the indexes decide the placement, not the argument order. The closing lambda uses each row's
// name as the test's suffix, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Calls, LogsLevels,
    ::testing::Values(
        LogsCase{"Log", [] { Logs::Log("plain"); }, LogType::Info, "plain"},
        LogsCase{"LogWithContext", [] { Logs::Log("about it", kNoContext); }, LogType::Info, "about it"},
        LogsCase{"LogFormat", [] { Logs::LogFormat("{0} of {1}", 3, 5); }, LogType::Info, "3 of 5"},
        LogsCase{"LogFormatWithContext", [] { Logs::LogFormat(kNoContext, "{}!", "hi"); }, LogType::Info, "hi!"},
        LogsCase{"LogError", [] { Logs::LogError("bad"); }, LogType::Error, "bad"},
        LogsCase{"LogErrorWithContext", [] { Logs::LogError("bad", kNoContext); }, LogType::Error, "bad"},
        LogsCase{"LogErrorFormat", [] { Logs::LogErrorFormat("[{0}] Wrong resources path: {1}!", "X", "Prefabs/X/X"); },
                 LogType::Error, "[X] Wrong resources path: Prefabs/X/X!"},
        LogsCase{"LogErrorFormatWithContext", [] { Logs::LogErrorFormat(kNoContext, "{}", 1); }, LogType::Error, "1"},
        LogsCase{"LogException", [] { Logs::LogException(std::runtime_error("thrown")); }, LogType::Exception,
                 "thrown"},
        LogsCase{"LogExceptionWithContext", [] { Logs::LogException(std::logic_error("wrong"), kNoContext); },
                 LogType::Exception, "wrong"},
        LogsCase{"LogWarning", [] { Logs::LogWarning("careful"); }, LogType::Warning, "careful"},
        LogsCase{"LogWarningWithContext", [] { Logs::LogWarning("careful", kNoContext); }, LogType::Warning,
                 "careful"},
        LogsCase{"LogWarningFormat", [] { Logs::LogWarningFormat("{1}{0}", "b", "a"); }, LogType::Warning, "ab"},
        LogsCase{"LogWarningFormatWithContext", [] { Logs::LogWarningFormat(kNoContext, "w{}", 2); },
                 LogType::Warning, "w2"}),
    [](const auto& info) { return std::string(info.param.name); });

// IsEnable() is false here even though the calls above still reach the platform log.
TEST(Logs, ConstantsAndSwitch) {
    EXPECT_STREQ(Logs::EnableLogsString, "ENABLE_LOGS");
    EXPECT_FALSE(Logs::IsEnable());
}

}  // namespace
