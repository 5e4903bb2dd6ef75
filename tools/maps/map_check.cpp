// map_check MAP...: checks level maps as the game loads them (tools/check_maps runs it on
// every map); prints each problem and exits with 1 when there is one.
// map_check --types: prints every component type with its fields (what each holds and its
// value in a new component) as JSON, for tools/make_tiled.py's property types.
#include "MapCheck.h"

#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

namespace {

nlohmann::json componentTypes() {
    using namespace gemhop::platform;
    nlohmann::json out = nlohmann::json::object();
    for (const TypeInfo* type : TypeRegistry::all()) {
        std::unique_ptr<Component> fresh = type->factory ? type->factory() : nullptr;
        nlohmann::json fields = nlohmann::json::object();
        type->forEachField([&](const FieldInfo& f) {
            nlohmann::json d = f.describe ? f.describe() : nlohmann::json::object();
            if (fresh) d["default"] = f.write(*fresh);
            fields[f.name] = d;
        });
        out[type->name] = {{"base", type->base() ? type->base()->name : ""}, {"fields", fields}};
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace gemhop;
    if (argc == 2 && std::string(argv[1]) == "--types") {
        std::cout << componentTypes().dump(1) << "\n";
        return 0;
    }
    if (argc < 2) {
        std::cerr << "usage: map_check MAP...\n";
        return 2;
    }
    platform::Log::setConsoleOutput(false);
    std::string pattern = (fs::temp_directory_path() / "gemhop-mapcheck-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::cerr << "map_check: cannot make a temporary data folder\n";
        return 2;
    }
    int failed = 0, maps = 0;
    {
        platform::EngineConfig config;
        config.headless = true;
        config.userDataDir = pattern;
        platform::Engine engine(config);
        maps::MapCheck check(engine);
        for (int i = 1; i < argc; ++i, ++maps) {
            auto problems = check.check(argv[i]);
            for (auto& p : problems) std::cout << p.text() << "\n";
            failed += !problems.empty();
        }
    }
    std::error_code ec;
    fs::remove_all(pattern, ec);
    std::cout << (maps - failed) << " of " << maps << " maps have no problems\n";
    return failed ? 1 : 0;
}
