#pragma once

#include <memory>

#include "analytics/analitics.h"
#include "services/analytics_service.h"

namespace testing_support {

// Sends the current engine's analytics events into memory, where the test reads them.
inline std::shared_ptr<engine::RecordingAnalyticsService> RecordAnalytics() {
    auto recorder = std::make_shared<engine::RecordingAnalyticsService>();
    game::Analitics::Instance().SetService(recorder);
    return recorder;
}

}  // namespace testing_support
