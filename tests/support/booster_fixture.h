#pragma once

#include <gtest/gtest.h>

#include "boosters/global_timer.h"

namespace testing_support {

// The booster countdowns are class-wide and outlive a test; a fixture built on this one starts and
// ends every test with both boosters idle.
class IdleBoosters : public testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset() {
        game::GlobalTimer::ostalosVremeni = 0;
        game::GlobalTimer::ostalosVremeniMoneyBoost = 0;
    }
};

}  // namespace testing_support
