// Kills the game at random moments, again and again, and checks what it leaves on disk.
//
//   gemhop_soak [--rounds N] [--seed S] [--max-delay MS]
//
// Each round forks a child that starts the game headless on one data directory (kept from round
// to round) and plays it: the main menu for two seconds (the promotion feed, a file URL of the
// sample feed, is fetched and its pictures and videos downloaded into the cache), then level 1
// with its winning replay (progress and gems are saved, analytics events logged), over and over.
// After a random delay the child gets SIGKILL. Then the parent checks:
//   - the store passes SQLite's integrity check and opens without being set aside as damaged,
//     and holds every value whose flush had returned: the child reports the store's whole content
//     after each flush, stamped with a frame counter kept in the store itself; the stamp on disk
//     must be the last one reported (and then every value must be as reported) or the one after;
//   - every file the promotion cache counts as cached is whole: a picture decodes, a video has
//     the bytes of the sample's video;
//   - every line of the analytics log (and its rotated files) parses as one JSON record.
// It prints one line per 50 rounds and a summary; the exit code is 1 when any check failed.
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputEvent.h"
#include "platform/net/CacheFile.h"
#include "platform/net/Picture.h"
#include "platform/net/Url.h"
#include "platform/services/Log.h"
#include "platform/services/RegularFile.h"
#include "platform/store/KeyValueStore.h"
#include "promotion/PromotionCache.h"
#include "promotion/PromotionFeed.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace gemhop;
using namespace gemhop::platform;
using nlohmann::json;

namespace {

constexpr const char* kStampKey = "soakFrame";
const fs::path kData = GEMHOP_DATA_DIR;

// Reports go through a pipe as [stamp][length][store JSON].
bool writeAll(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

struct Report {
    std::int32_t stamp = 0;
    std::string store;  // the store's content as JSON text
};

// The child: plays until killed. Never returns.
[[noreturn]] void play(const fs::path& dataDir, int reportFd, std::uint64_t seed) {
    Log::setConsoleOutput(false);
    PromotionFeed::SetOverrideUrl(Url::fromPath((kData / "promotion" / "feed.json").string()));
    std::string error;
    std::vector<std::pair<int, InputEvent>> replay;
    auto text = RegularFile::read(kData / "replays" / "1.input", error);
    if (!text || !parseInputEvents(*text, replay, error)) _exit(3);

    EngineConfig config;
    config.headless = true;
    config.userDataDir = dataDir.string();
    config.seed = seed;
    Engine engine(config);
    KeyValueStore& store = KeyValueStore::instance();
    std::int32_t stamp = store.getInt(kStampKey, 0);
    // Every frame is stamped before it runs, so each flush (the game's own, mid-frame, or the
    // one after the frame) carries the stamp of the frame it belongs to.
    auto runFrame = [&] {
        store.setInt(kStampKey, ++stamp);
        engine.frame(true);
        if (store.pendingCount() > 0 && !store.flush()) return;
        if (store.pendingCount() > 0 || !store.persistent()) return;
        std::string content = store.toJson().dump(-1, ' ', false, json::error_handler_t::replace);
        std::uint32_t length = static_cast<std::uint32_t>(content.size());
        if (!writeAll(reportFd, &stamp, sizeof stamp) || !writeAll(reportFd, &length, sizeof length) ||
            !writeAll(reportFd, content.data(), content.size()))
            _exit(4);
    };
    for (;;) {
        if (engine.scenes().loadNow("0A"))
            for (int i = 0; i < 120; ++i) runFrame();
        if (!engine.scenes().loadNow("1")) _exit(5);
        int start = engine.frameCount();
        for (const auto& [frame, event] : replay) engine.queueInput(start + frame, event);
        for (int i = 0; i < 1800; ++i) runFrame();
    }
}

struct Tally {
    int rounds = 0, corruptStores = 0, lostValues = 0, halfCachedFiles = 0, badLogLines = 0;
    int unexpectedExits = 0, killsAfterAFlush = 0, killsDuringCacheWrite = 0, unfinishedLogTails = 0;
    long long flushesSeen = 0, cachedFilesChecked = 0, logLinesChecked = 0;
};

void fault(int& counter, int round, const std::string& what) {
    ++counter;
    std::printf("round %d: %s\n", round, what.c_str());
}

// The store: sound, and holding what the child last reported as flushed.
void checkStore(const fs::path& file, const Report* last, std::int32_t& confirmed, int round, Tally& t) {
    if (!fs::exists(file)) {
        if (confirmed > 0) fault(t.lostValues, round, "the store file is gone");
        return;
    }
    std::string integrity = KeyValueStore::integrityCheck(file);
    if (integrity != "ok") fault(t.corruptStores, round, "integrity check: " + integrity);
    KeyValueStore store(file);
    if (!store.movedAsidePath().empty()) {
        fault(t.corruptStores, round, "the store was found damaged and set aside");
        return;
    }
    std::int32_t onDisk = store.getInt(kStampKey, 0);
    if (onDisk < confirmed || onDisk > confirmed + 1)
        fault(t.lostValues, round, "the store holds frame " + std::to_string(onDisk) + ", the last flushed was " +
                                       std::to_string(confirmed));
    if (last && onDisk == last->stamp) {
        json reported = json::parse(last->store, nullptr, false);
        json found = store.toJson();
        for (auto it = reported.begin(); it != reported.end(); ++it)
            if (!found.contains(it.key()) || found[it.key()] != it.value())
                fault(t.lostValues, round, "'" + it.key() + "' was flushed as " + it.value().dump() + ", the store has " +
                                               (found.contains(it.key()) ? found[it.key()].dump() : "nothing"));
    }
    confirmed = onDisk;
}

std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The promotion cache: no file that counts as cached is a part of one.
void checkCache(const fs::path& dataDir, int round, Tally& t) {
    bool sawPart = false;
    for (const char* folder : {"Apps", "AppsPromotion"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dataDir / folder, ec)) {
            const fs::path& p = entry.path();
            if (p.filename().string().find(CacheFile::kPartMarker) != std::string::npos) {
                sawPart = true;
                continue;
            }
            if (!CacheFile::exists(p)) continue;
            ++t.cachedFilesChecked;
            std::string bytes = fileBytes(p);
            if (p.extension() == ".mp4") {
                // video<id>.mp4: the sample's videos are named <id>.mp4
                std::string id = p.stem().string().substr(5);
                if (bytes != fileBytes(kData / "promotion" / "videos" / (id + ".mp4")))
                    fault(t.halfCachedFiles, round, p.string() + " is not the whole video");
            } else {
                Picture picture;
                std::string error;
                if (!Picture::decode(bytes, picture, error))
                    fault(t.halfCachedFiles, round, p.string() + " does not decode: " + error);
            }
        }
    }
    t.killsDuringCacheWrite += sawPart;
}

// The analytics log: every line is one record.
void checkLog(const fs::path& dataDir, int round, Tally& t) {
    const fs::path log = dataDir / "analytics.jsonl";
    for (const fs::path& p : {log, fs::path(log.string() + ".1"), fs::path(log.string() + ".2")}) {
        if (!fs::exists(p)) continue;
        std::string text = fileBytes(p);
        if (!text.empty() && text.back() != '\n') ++t.unfinishedLogTails;  // cut off at the next open
        std::istringstream lines(text);
        std::string line;
        std::size_t consumed = 0;
        while (std::getline(lines, line)) {
            consumed += line.size() + 1;
            if (consumed > text.size()) break;  // the unfinished tail, no line yet
            ++t.logLinesChecked;
            if (!json::parse(line, nullptr, false).is_object())
                fault(t.badLogLines, round, p.filename().string() + ": not a record: " + line.substr(0, 80));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 500, maxDelayMs = 3000;
    std::uint64_t seed = std::random_device{}();
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        else if (option == "--seed") seed = std::strtoull(argv[i + 1], nullptr, 10);
        else if (option == "--max-delay") maxDelayMs = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: gemhop_soak [--rounds N] [--seed S] [--max-delay MS]\n");
            return 2;
        }
    }
    if (rounds <= 0 || maxDelayMs <= 0) {
        std::fprintf(stderr, "gemhop_soak: --rounds and --max-delay must be above 0\n");
        return 2;
    }
    Log::setConsoleOutput(false);
    std::string pattern = (fs::temp_directory_path() / "gemhop-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const fs::path dataDir = pattern;
    const fs::path storeFile = KeyValueStore::fileIn(dataDir);
    std::printf("soak: %d rounds, kills within %d ms, seed %llu, in %s\n", rounds, maxDelayMs,
                static_cast<unsigned long long>(seed), dataDir.c_str());
    std::fflush(stdout);

    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> delay(0, maxDelayMs);
    Tally t;
    std::int32_t confirmed = 0;
    for (int round = 1; round <= rounds; ++round) {
        int fds[2];
        if (pipe(fds) != 0) return 2;
        pid_t pid = fork();
        if (pid < 0) return 2;
        if (pid == 0) {
            close(fds[0]);
            play(dataDir, fds[1], seed + static_cast<std::uint64_t>(round));
        }
        close(fds[1]);
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        // Reads reports as they come (the pipe must not fill), until the kill.
        std::string pending;
        Report last;
        bool haveLast = false;
        auto drain = [&] {
            char buffer[65536];
            for (;;) {
                ssize_t n = ::read(fds[0], buffer, sizeof buffer);
                if (n <= 0) break;
                pending.append(buffer, static_cast<std::size_t>(n));
            }
            const std::size_t header = sizeof(std::int32_t) + sizeof(std::uint32_t);
            while (pending.size() >= header) {
                std::int32_t stamp;
                std::uint32_t length;
                std::memcpy(&stamp, pending.data(), sizeof stamp);
                std::memcpy(&length, pending.data() + sizeof stamp, sizeof length);
                if (pending.size() < header + length) break;
                last.stamp = stamp;
                last.store = pending.substr(header, length);
                haveLast = true;
                ++t.flushesSeen;
                pending.erase(0, header + length);
            }
        };
        auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delay(rng));
        while (std::chrono::steady_clock::now() < killAt) {
            pollfd p{fds[0], POLLIN, 0};
            ::poll(&p, 1, 5);
            drain();
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        drain();
        close(fds[0]);
        ++t.rounds;
        if (!WIFSIGNALED(status)) {
            std::printf("round %d: the game stopped by itself (status %d)\n", round, status);
            ++t.unexpectedExits;
        }
        if (haveLast) {
            ++t.killsAfterAFlush;
            // A report is a flush that returned: nothing older may be missing from now on.
            if (last.stamp < confirmed)
                fault(t.lostValues, round, "the child reported frame " + std::to_string(last.stamp) + " after " +
                                               std::to_string(confirmed));
            confirmed = last.stamp;
        }
        checkStore(storeFile, haveLast ? &last : nullptr, confirmed, round, t);
        checkCache(dataDir, round, t);
        checkLog(dataDir, round, t);
        // Now and then the cache is emptied, so that later kills come during downloads again.
        if (round % 3 == 0)
            for (const char* folder : {"Apps", "AppsPromotion"}) fs::remove_all(dataDir / folder);
        if (round % 50 == 0 || round == rounds) {
            std::printf("soak: %d rounds: %lld flushes reported, store at frame %d; faults: %d corrupt stores, %d lost "
                        "values, %d half cached files, %d bad log lines\n",
                        round, t.flushesSeen, confirmed, t.corruptStores, t.lostValues, t.halfCachedFiles, t.badLogLines);
            std::fflush(stdout);
        }
    }
    std::printf("soak: %d kills (%d after a flush, %d with a cache write unfinished, %d leaving a log line "
                "unfinished); checked %lld cached files, %lld log lines\n",
                t.rounds, t.killsAfterAFlush, t.killsDuringCacheWrite, t.unfinishedLogTails, t.cachedFilesChecked,
                t.logLinesChecked);
    int faults = t.corruptStores + t.lostValues + t.halfCachedFiles + t.badLogLines + t.unexpectedExits;
    std::printf("soak: %d lost flushed values, %d corrupt stores, %d half cached files, %d bad log lines, %d runs "
                "that ended by themselves\n",
                t.lostValues, t.corruptStores, t.halfCachedFiles, t.badLogLines, t.unexpectedExits);
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return faults == 0 ? 0 : 1;
}
