// The SDK stand-ins' settings (sdk.json in the data directory: analytics and Android answers).
#include "platform/sdk/SdkSettings.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gemhop::platform::SdkSettings::parse({reinterpret_cast<const char*>(data), size}, "sdk.json");
    return 0;
}
