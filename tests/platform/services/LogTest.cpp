/*
 * Checks how Log delivers messages: to every listener, in the order they were added, and still
 * correctly when listeners log, throw, or add and remove listeners during a delivery. The listener
 * list is shared by the whole process, so the fixture remembers the ids added through listen() and
 * removes them after each test. Most tests register record(), which stores what it hears, and
 * compare that list with the expected one. The order of registration often matters, because it
 * decides who has already been called when the list changes.
 */
#include "platform/services/Log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace gemhop::platform {
namespace {

using Heard = std::vector<std::pair<LogType, std::string>>;

// Keeps the console quiet and removes every listener a test added, even when it fails.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override { Log::setConsoleOutput(false); }
    // Runs when the locals of the test body are already gone, so listeners that captured them must
    // be removed before anything else is logged. Ids a test has removed itself may be removed
    // again here.
    void TearDown() override {
        for (int id : ids_) Log::removeListener(id);
        Log::setConsoleOutput(true);
    }
    int listen(Log::Listener l) {
        int id = Log::addListener(std::move(l));
        ids_.push_back(id);
        return id;
    }
    // The text is copied because the view need not stay valid after the call. `into` is held by
    // reference and must outlive the last message logged.
    int record(Heard& into) {
        return listen([&into](LogType t, std::string_view m) { into.emplace_back(t, std::string(m)); });
    }

private:
    std::vector<int> ids_;
};

TEST_F(LogTest, EveryMessageReachesEveryListenerWithItsType) {
    Heard a, b;
    record(a);
    record(b);
    Log::info("i");
    Log::warning("w");
    Log::error("e");
    Log::exception("x");
    Log::assertion("a");
    Log::write(LogType::Warning, "direct");
    Log::info("{} gems on level {}", 12, "17");
    Log::warning("{}", "fmt warning");
    Log::error("code {}", -1);
    const Heard expected = {{LogType::Info, "i"},       {LogType::Warning, "w"},
                            {LogType::Error, "e"},      {LogType::Exception, "x"},
                            {LogType::Assert, "a"},     {LogType::Warning, "direct"},
                            {LogType::Info, "12 gems on level 17"}, {LogType::Warning, "fmt warning"},
                            {LogType::Error, "code -1"}};
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);
}

TEST_F(LogTest, ARemovedListenerHearsNothingMore) {
    Heard a, b;
    int idA = record(a);
    record(b);
    Log::info("one");
    Log::removeListener(idA);
    Log::removeListener(idA);     // twice is harmless
    Log::removeListener(123456);  // so is an unknown id
    Log::info("two");
    EXPECT_EQ(a, (Heard{{LogType::Info, "one"}}));
    EXPECT_EQ(b, (Heard{{LogType::Info, "one"}, {LogType::Info, "two"}}));
}

TEST_F(LogTest, AListenerMayLogWhileNotified) {
    Heard first, last;
    record(first);
    int depth = 0;
    // Two things stop endless recursion: the nested message is Info, not Error, and `depth` is 1
    // while it is delivered.
    listen([&](LogType type, std::string_view m) {
        if (type == LogType::Error && depth == 0) {
            ++depth;
            Log::info("while handling '{}'", m);
            --depth;
        }
    });
    record(last);
    Log::error("boom");
    // The nested message reaches everyone, and the outer one still reaches those after the logger.
    EXPECT_EQ(first, (Heard{{LogType::Error, "boom"}, {LogType::Info, "while handling 'boom'"}}));
    // `last` hears the nested message first, since the listener before it logs before the outer
    // delivery gets any further.
    EXPECT_EQ(last, (Heard{{LogType::Info, "while handling 'boom'"}, {LogType::Error, "boom"}}));
}

TEST_F(LogTest, ListenersMayRemoveThemselvesOrOthersWhileNotified) {
    Heard after;
    int calls = 0;
    // Declared ahead of the call because the lambda needs an id that listen() only returns
    // afterwards. It is captured by reference and is set before the first message.
    int self = 0;
    self = listen([&](LogType, std::string_view) {
        ++calls;
        Log::removeListener(self);
    });
    int victim = 0;
    // Registered before the victim, so on the first message the victim is still waiting its turn
    // when it is removed. On the second message the id is already gone and removing it does
    // nothing.
    listen([&](LogType, std::string_view) { Log::removeListener(victim); });
    bool victimCalled = false;
    victim = listen([&](LogType, std::string_view) { victimCalled = true; });
    record(after);

    Log::info("first");
    Log::info("second");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(victimCalled) << "a listener removed during a notification must not be called for it";
    EXPECT_EQ(after, (Heard{{LogType::Info, "first"}, {LogType::Info, "second"}}));
}

TEST_F(LogTest, AListenerThatRemovesItselfStaysAliveUntilItReturns) {
    // The removal drops the last reference to the listener's captures; they must still be usable
    // by the rest of the call.
    auto text = std::make_shared<std::string>("captured state");
    std::string seen;
    int id = 0;
    id = listen([text, &seen, &id](LogType, std::string_view) {
        Log::removeListener(id);
        seen = *text;
    });
    // Leaves the listener's captured copy as the only owner. If the test kept its own, the string
    // would survive in any case and prove nothing.
    text.reset();
    Log::info("go");
    EXPECT_EQ(seen, "captured state");
}

TEST_F(LogTest, AListenerAddedWhileNotifiedHearsOnlyLaterMessages) {
    Heard late;
    bool added = false;
    listen([&](LogType, std::string_view) {
        // Without this guard the second message would add another recorder and write into `late`
        // again.
        if (!added) {
            added = true;
            record(late);
        }
    });
    Log::info("before");
    Log::info("after");
    EXPECT_EQ(late, (Heard{{LogType::Info, "after"}}));
}

TEST_F(LogTest, AThrowingListenerDoesNotStopTheOthers) {
    Heard b;
    // Registered before the recorder, so delivery has to get past the exception to reach it.
    listen([](LogType, std::string_view) { throw std::runtime_error("listener failed"); });
    record(b);
    EXPECT_NO_THROW(Log::warning("still delivered"));
    EXPECT_EQ(b, (Heard{{LogType::Warning, "still delivered"}}));
}

TEST_F(LogTest, ThreadsLogWhileListenersComeAndGo) {
    // Atomic because the listener runs on the writer threads. Relaxed order is enough for a plain
    // count, and the joins below make the final value visible here.
    std::atomic<int> heard{0};
    listen([&](LogType, std::string_view) { heard.fetch_add(1, std::memory_order_relaxed); });
    constexpr int kThreads = 4, kMessages = 2000;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < kMessages; ++i) Log::info("thread {} message {}", t, i);
        });
    // Changes the listener list while the writers are logging. The counting listener stays
    // registered throughout, so it must hear all 4 * 2000 = 8000 messages, no matter how often the
    // others come and go.
    for (int i = 0; i < 500; ++i) {
        int id = Log::addListener([](LogType, std::string_view m) { (void)m.size(); });
        Log::removeListener(id);
    }
    for (auto& w : writers) w.join();
    EXPECT_EQ(heard.load(), kThreads * kMessages);
}

}  // namespace
}  // namespace gemhop::platform
