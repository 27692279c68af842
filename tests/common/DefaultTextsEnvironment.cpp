// The programs install the built-in texts when their main window is first
// shown; the core's tests install them once before any test runs, so that
// messages carry their texts.
#include <gtest/gtest.h>

#include "texts/keeled.h"

namespace {

class DefaultTextsEnvironment : public testing::Environment {
public:
    void SetUp() override { kolvik::SetDefaultTexts(); }
};

const testing::Environment* const kEnvironment =
    testing::AddGlobalTestEnvironment(new DefaultTextsEnvironment);

}  // namespace
