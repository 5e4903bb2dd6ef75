/*
 * Classifies, escapes and resolves URLs as plain text, without any network or file contents
 * involved. fromPath and toPath are a pair built on escapePath and unescape, which is how special
 * characters in file names survive the round trip. resolve splits the base into origin and path,
 * joins the reference's path to it, and passes the result through normalizePath.
 */
#include "platform/net/Url.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace gemhop::platform {

namespace {

// Only the text is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Where the scheme ends (the ':'), or npos when the text has no scheme.
size_t schemeEnd(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return std::string_view::npos;
    if (!std::isalpha(static_cast<unsigned char>(url[0]))) return std::string_view::npos;
    // A character that no scheme may hold before the colon means the colon belongs to something
    // else: "a/b:c" and "page?t=1:2" have no scheme.
    for (size_t i = 1; i < colon; ++i) {
        char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return std::string_view::npos;
    }
    return colon;
}

// Removes "." and ".." segments from an absolute path ("/a/./b/../c" is "/a/c").
std::string normalizePath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t i = 0;
    bool trailing = !path.empty() && path.back() == '/';
    // The <= allows a last pass at the very end, where the segment is empty and adds nothing; i
    // then moves past the end and the loop stops.
    while (i <= path.size()) {
        size_t slash = path.find('/', i);
        if (slash == std::string_view::npos) slash = path.size();
        std::string_view part = path.substr(i, slash - i);
        if (part == "..") {
            // At the root there is nothing to drop, so "/../x" becomes "/x".
            if (!parts.empty()) parts.pop_back();
            // A path that ends in ".." names a folder and gets a closing slash: "/a/b/.." becomes
            // "/a/".
            trailing = slash >= path.size();
        } else if (part == ".") {
            trailing = slash >= path.size();
        } else if (!part.empty()) {
            parts.push_back(part);
        }
        i = slash + 1;
    }
    std::string out;
    for (auto p : parts) {
        out += '/';
        out += p;
    }
    if (out.empty() || trailing) out += '/';
    return out;
}

}  // namespace

UrlScheme Url::scheme(std::string_view url) {
    if (startsWithNoCase(url, "https://")) return UrlScheme::Https;
    if (startsWithNoCase(url, "http://")) return UrlScheme::Http;
    if (startsWithNoCase(url, "file://")) return UrlScheme::File;
    return UrlScheme::Unsupported;
}

std::string Url::escapePath(std::string_view path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (unsigned char c : path) {
        // '/' stays so that the path keeps its segments, while '%' is escaped so that unescape
        // restores it: "a b%" becomes "a%20b%25".
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool Url::unescape(std::string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two digits must follow the '%'. "%41" passes and gives 4 * 16 + 1 = 65, an 'A'; "%4" is
        // refused. On failure, out keeps what was decoded so far.
        if (i + 2 >= text.size()) return false;
        int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

std::string Url::fromPath(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::path absolute = path.is_absolute() ? path : std::filesystem::absolute(path, ec);
    return "file://" + escapePath(absolute.generic_string());
}

bool Url::toPath(std::string_view url, std::filesystem::path& path, std::string& error) {
    if (scheme(url) != UrlScheme::File) {
        error = "not a file URL";
        return false;
    }
    std::string_view rest = url.substr(7);
    // "file://localhost/x" and "file:///x" name the same file; any other host is another machine.
    if (startsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
    if (rest.empty() || rest[0] != '/') {
        error = "a file URL must name a file on this machine";
        return false;
    }
    // The query and fragment are cut before decoding, so an escaped '?' stays part of the name:
    // "/a%3Fb?x" gives "/a?b".
    size_t end = rest.find_first_of("?#");
    if (end != std::string_view::npos) rest = rest.substr(0, end);
    std::string decoded;
    if (!unescape(rest, decoded)) {
        error = "the file URL has a malformed % escape";
        return false;
    }
    // System calls end a path at the first NUL, so the file opened would not be the one the URL
    // spells out.
    if (decoded.find('\0') != std::string::npos) {
        error = "the file URL holds a NUL";
        return false;
    }
    size_t slashes = decoded.find_first_not_of('/');
    path = slashes == std::string::npos ? std::filesystem::path("/") : std::filesystem::path("/" + decoded.substr(slashes));
    return true;
}

std::string Url::resolve(std::string_view base, std::string_view reference) {
    if (reference.empty()) return std::string(base);
    // A reference with its own scheme is returned untouched, without resolving its dot segments.
    if (schemeEnd(reference) != std::string_view::npos) return std::string(reference);
    size_t colon = schemeEnd(base);
    if (colon == std::string_view::npos) return std::string(reference);
    // The base's authority ends at the first '/' after "scheme://".
    size_t authorityStart = base.compare(colon, 3, "://") == 0 ? colon + 3 : colon + 1;
    size_t pathStart = base.find('/', authorityStart);
    std::string_view origin = base.substr(0, pathStart == std::string_view::npos ? base.size() : pathStart);
    std::string_view basePath = pathStart == std::string_view::npos ? std::string_view("/") : base.substr(pathStart);
    size_t cut = basePath.find_first_of("?#");
    if (cut != std::string_view::npos) basePath = basePath.substr(0, cut);
    if (reference.substr(0, 2) == "//") return std::string(base.substr(0, colon + 1)) + std::string(reference);

    std::string_view refPath = reference;
    std::string_view suffix;
    // The reference's query and fragment are set aside so that slashes and dots in them are not
    // treated as path segments.
    size_t q = reference.find_first_of("?#");
    if (q != std::string_view::npos) {
        refPath = reference.substr(0, q);
        suffix = reference.substr(q);
    }
    std::string joined;
    if (!refPath.empty() && refPath[0] == '/') {
        joined = std::string(refPath);
    } else {
        std::string_view dir = basePath.substr(0, basePath.rfind('/') + 1);
        joined = std::string(dir) + std::string(refPath);
    }
    return std::string(origin) + normalizePath(joined) + std::string(suffix);
}

}  // namespace gemhop::platform
