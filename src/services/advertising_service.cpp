/*
 * Reads the advertising key from the environment and returns it only if its length and characters
 * fit, so a caller has just the empty string to check for.
 */
#include "services/advertising_service.h"

#include <algorithm>
#include <cstdlib>

#include "engine/log.h"

namespace engine {

std::string AdAppKeyFromEnvironment() {
    const char* value = std::getenv("INDUSTRY_AD_APP_KEY");
    if (value == nullptr || *value == '\0') {
        return {};
    }
    const std::string key(value);
    // Upper-case digits fail the test, and a stray space or newline fails it too.
    const bool wellFormed = key.size() == 48 && std::all_of(key.begin(), key.end(), [](char c) {
                                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                            });
    if (!wellFormed) {
        // The value itself stays out of the log: it is a credential.
        Log::Warning("INDUSTRY_AD_APP_KEY is not 48 lower-case hexadecimal characters and is ignored");
        return {};
    }
    return key;
}

}  // namespace engine
