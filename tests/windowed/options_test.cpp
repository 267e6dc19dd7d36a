#include <gtest/gtest.h>
#include "platform/sdl/options.h"
