/*
 * Feeds controller mappings to SDL line by line and counts what became of them. loadUserFile
 * builds the path and logs, loadFile reads the text within a size limit, and loadText does the
 * parsing. Failures travel back as strings in the Result, so a refused line does not stop those
 * after it.
 */
#include "platform/render/ControllerMappings.h"

#include "platform/services/Log.h"
#include "platform/services/RegularFile.h"

#include <SDL.h>

#include <fmt/format.h>

#include <system_error>

namespace gemhop::platform {

namespace {
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}
}  // namespace

ControllerMappings::Result ControllerMappings::loadText(std::string_view text) {
    Result r;
    // The closing comma makes the comparison cover the whole platform name and not just its
    // beginning. A mapping that lacks its last comma gets one below, so it can match as well.
    const std::string here = std::string("platform:") + SDL_GetPlatform() + ",";
    int number = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        // Counted before blank lines and comments are passed over, so reported numbers agree with
        // a text editor's.
        ++number;
        if (line.empty() || line.front() == '#') continue;
        std::string mapping(line);
        if (mapping.back() != ',') mapping += ',';
        // A line that names no platform is handed to SDL.
        if (mapping.find("platform:") != std::string::npos && mapping.find(here) == std::string::npos) {
            ++r.skipped;
            continue;
        }
        int rc = SDL_GameControllerAddMapping(mapping.c_str());
        // SDL returns 1 for a new mapping and 0 for an updated one; both count as added.
        if (rc < 0) r.errors.push_back(fmt::format("line {}: {}", number, SDL_GetError()));
        else r.added += 1;
    }
    return r;
}

ControllerMappings::Result ControllerMappings::loadFile(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code this call does not throw; a path that cannot be examined gives the same
    // empty result as a missing file.
    if (!std::filesystem::exists(file, ec)) return {};
    std::string error;
    std::optional<std::string> text = RegularFile::read(file, error, kFileLimit);
    if (!text) {
        Result r;
        r.errors.push_back(error);
        return r;
    }
    return loadText(*text);
}

ControllerMappings::Result ControllerMappings::loadUserFile(const std::filesystem::path& dataDir) {
    std::filesystem::path file = dataDir / kUserFile;
    Result r = loadFile(file);
    for (const std::string& e : r.errors) Log::warning("{}: {}", file.string(), e);
    if (r.added > 0) Log::info("{} game controller mappings from {}", r.added, file.string());
    return r;
}

}  // namespace gemhop::platform
