/*
 * Reads optional SDK settings from a small JSON file and falls back to defaults piece by piece.
 * read() fetches the text and parse() turns it into settings, with one Reader for each section. A
 * wrong value costs only itself, a wrong section only its own values, and text that is not a JSON
 * object costs everything; each of these is logged. A missing file gives the defaults silently.
 */
#include "platform/sdk/SdkSettings.h"

#include "platform/services/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <limits>

namespace gemhop::platform {

namespace {

using nlohmann::json;

// The file's text; false when it is missing (quietly) or cannot be used (with an error).
bool readSmallRegularFile(const std::filesystem::path& path, std::uintmax_t limit, std::string& text) {
    // Non-blocking so that opening a FIFO under this name does not wait for a writer; the check of
    // the file type then refuses it.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::error("{}: cannot be read: {}", path.string(), std::strerror(errno));
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!ok) Log::error("{}: not a regular file; it is ignored", path.string());
    else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        Log::error("{}: larger than {} bytes; it is ignored", path.string(), limit);
        ok = false;
    }
    if (ok) {
        text.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        // read() may deliver less than asked, so it is repeated until the size is reached. If the
        // file has shrunk meanwhile, the loop ends early and the text is cut to what arrived.
        while (got < text.size()) {
            ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    return ok;
}

// Typed access to one section. A missing key leaves the output untouched without a word, and a
// wrong value leaves it untouched with a warning, so the caller must fill in the default
// beforehand. The section is held by reference: the parsed document has to outlive the reader.
struct Reader {
    std::string_view source;
    const json& section;
    std::string_view sectionName;

    const json* find(const char* key) const {
        auto it = section.find(key);
        return it == section.end() ? nullptr : &*it;
    }
    void wrong(const char* key, const char* expected) const {
        Log::warning("{}: {}.{} must be {}; the default is used", source, sectionName, key, expected);
    }
    void number(const char* key, double& out, double min, double max) const {
        const json* v = find(key);
        if (!v) return;
        // Both limits are allowed. With a minimum of 0, a value of 0 is taken, while -1 or the
        // text "5" is refused.
        if (!v->is_number() || v->get<double>() < min || v->get<double>() > max) {
            wrong(key, fmt::format("a number from {} to {}", min, max).c_str());
            return;
        }
        out = v->get<double>();
    }
    void integer(const char* key, std::int32_t& out) const {
        const json* v = find(key);
        if (!v) return;
        // The type is tested first because get() throws on a text or a list. 5 passes, but 5.0 is
        // stored as a floating-point number and is refused.
        if (!v->is_number_integer() || v->get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
            v->get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()) {
            wrong(key, "a whole number");
            return;
        }
        out = v->get<std::int32_t>();
    }
    void boolean(const char* key, bool& out) const {
        const json* v = find(key);
        if (!v) return;
        if (!v->is_boolean()) return wrong(key, "true or false");
        out = v->get<bool>();
    }
    void texts(const char* key, std::vector<std::string>& out) const {
        const json* v = find(key);
        if (!v) return;
        bool ok = v->is_array();
        // One entry of another type refuses the whole list, so a list is never taken over in part.
        // An empty list is valid and replaces the default.
        if (ok)
            for (auto& e : *v) ok = ok && e.is_string();
        if (!ok) return wrong(key, "a list of texts");
        out = v->get<std::vector<std::string>>();
    }
    void status(const char* key, DependencyStatus& out) const {
        const json* v = find(key);
        if (!v) return;
        std::optional<DependencyStatus> s;
        if (v->is_string()) s = dependencyStatusFromName(v->get<std::string>());
        if (!s) return wrong(key, "a dependency status such as \"Available\" or \"UnavailableMissing\"");
        out = *s;
    }
};

const json& sectionOf(const json& root, const char* name, std::string_view source) {
    // Static because a reference to it is returned; a missing or wrong section then reads like one
    // without keys.
    static const json empty = json::object();
    auto it = root.find(name);
    if (it == root.end()) return empty;
    if (!it->is_object()) {
        Log::warning("{}: {} must be an object; its defaults are used", source, name);
        return empty;
    }
    return *it;
}

}  // namespace

SdkSettings SdkSettings::read(const std::filesystem::path& path) {
    std::string text;
    if (!readSmallRegularFile(path, kMaxFileBytes, text)) return {};
    return parse(text, path.string());
}

SdkSettings SdkSettings::parse(std::string_view text, std::string_view source) {
    SdkSettings settings;
    // Parsing without exceptions turns broken or empty text into a discarded value, which the
    // object check below catches.
    json root = json::parse(text, nullptr, false);
    if (!root.is_object()) {
        Log::error("{}: not a JSON object; the defaults are used", source);
        return settings;
    }
    Reader analytics{source, sectionOf(root, "analytics", source), "analytics"};
    analytics.number("dependencyDelay", settings.analytics.dependencyDelay, 0, AnalyticsSdk::kMaxDependencyDelay);
    analytics.status("dependencyStatus", settings.analytics.dependencyStatus);
    Reader android{source, sectionOf(root, "android", source), "android"};
    android.boolean("simulateAndroid", settings.android.simulateAndroid);
    android.integer("playServicesResult", settings.android.playServicesResult);
    android.texts("installedPackages", settings.android.installedPackages);
    return settings;
}

}  // namespace gemhop::platform
