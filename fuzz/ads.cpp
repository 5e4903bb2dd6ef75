// The simulated ad networks' configuration (--ads FILE, data/ads/networks.json).
#include "platform/core/DataLoader.h"
#include "platform/sdk/AdNetworkConfig.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

using namespace gemhop::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::json document;
    try {
        document = DataLoader::parseJson({reinterpret_cast<const char*>(data), size}, "networks.json");
    } catch (const std::exception&) {
        // Text that is not JSON ends here as a normal run.
        return 0;
    }
    std::string error;
    // One document is read in both modes and the results are dropped. This call is outside the
    // try, so an exception escaping it stops the fuzzer.
    for (bool headless : {true, false}) AdNetworkConfig::parse(document, headless, error);
    return 0;
}
