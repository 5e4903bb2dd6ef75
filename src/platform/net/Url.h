#pragma once
// The addresses the game fetches from: http, https and file URLs. Anything else (ftp, data,
// gopher, a bare path) is refused before a request is made. File URLs are turned into paths
// here, and paths into file URLs, with percent escapes both ways, so a file name holding '%',
// '#', '?' or a space reads back as the same file.
#include <filesystem>
#include <string>
#include <string_view>

namespace gemhop::platform {

enum class UrlScheme { Http, Https, File, Unsupported };

class Url {
public:
    // The scheme, compared without regard to case; Unsupported for anything else or no scheme.
    static UrlScheme scheme(std::string_view url);
    static bool isWeb(std::string_view url) {
        UrlScheme s = scheme(url);
        return s == UrlScheme::Http || s == UrlScheme::Https;
    }

    // "file://" + the absolute path, percent-escaped. A relative path is made absolute first.
    static std::string fromPath(const std::filesystem::path& path);
    // The path of a local file URL ("file:///a/b", "file://localhost/a/b"; extra leading
    // slashes are one). False, with `error`, for another scheme, another host, a malformed
    // escape or an escaped NUL.
    static bool toPath(std::string_view url, std::filesystem::path& path, std::string& error);

    // `reference` read against `base`, as a link in a page is: a reference with a scheme stands
    // alone; "/x" keeps the base's scheme and host; anything else replaces the base's last path
    // segment (query and fragment of the base dropped). "." and ".." segments are resolved.
    static std::string resolve(std::string_view base, std::string_view reference);

    // Escapes every byte outside the unreserved set and '/'.
    static std::string escapePath(std::string_view path);
    // Undoes %XX escapes; false on a malformed one.
    static bool unescape(std::string_view text, std::string& out);
};

}  // namespace gemhop::platform
