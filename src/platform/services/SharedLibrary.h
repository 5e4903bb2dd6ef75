#pragma once
// A system library opened while the game runs (dlopen) instead of linked to the program: for
// libraries that most runs never use but that would cost every start their loading time and
// memory (FFmpeg alone brings a hundred more libraries, ~20 MiB resident).
//
// Made of: the library's handle. Life: open() loads the library and everything it needs; the
// handle is never closed (libraries that start threads or register exit handlers cannot be
// unloaded safely), so the functions looked up stay valid for the rest of the run, and a
// SharedLibrary can be dropped once its functions are found.
#include <mutex>
#include <optional>
#include <string>

namespace gemhop::platform {

class SharedLibrary {
public:
    // The library by its file name (e.g. "libnotify.so.4"); nothing, and the loader's reason
    // in `error`, when it is not installed or cannot be loaded.
    static std::optional<SharedLibrary> open(const std::string& fileName, std::string& error);

    // Points `function` at the library's symbol `name` (found in the library or in the
    // libraries it loaded); false, and the reason added to `error`, when there is none.
    template <class Function>
    bool find(Function& function, const char* name, std::string& error) const {
        function = reinterpret_cast<Function>(symbol(name, error));
        return function != nullptr;
    }

    // A table of functions filled once per run by `fill(table, error)` (which opens what it
    // needs and finds every function, true when all were found), on any thread. The table, or
    // nullptr with the same reason in `error` on every call.
    template <class Table, class Fill>
    static const Table* loadOnce(Fill fill, std::string& error) {
        struct Result {
            Table table;
            bool complete = false;
            std::string error;
        };
        static std::once_flag once;
        static Result* result = nullptr;  // kept to the end of the run, as the libraries are
        std::call_once(once, [&] {
            result = new Result;
            result->complete = fill(result->table, result->error);
        });
        if (result->complete) return &result->table;
        error = result->error;
        return nullptr;
    }

private:
    SharedLibrary(std::string fileName, void* handle) : fileName_(std::move(fileName)), handle_(handle) {}
    void* symbol(const char* name, std::string& error) const;

    std::string fileName_;
    void* handle_ = nullptr;
};

}  // namespace gemhop::platform
