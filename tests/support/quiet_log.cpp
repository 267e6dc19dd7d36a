#include <gtest/gtest.h>

#include "platform/log.h"

namespace {

// Tests read the log back; echoing every line to stderr would only bury the failures.
class QuietLog : public testing::Environment {
public:
    void SetUp() override { engine::Log::SetEcho(false); }
};

const auto* const kQuietLog = testing::AddGlobalTestEnvironment(new QuietLog);

}  // namespace
