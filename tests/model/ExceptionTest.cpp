/*
 * Throws an EInvalidCast and catches it as Exception, whose Message() and what() must both give
 * the text thrown.
 */
#include "model/Exception.h"

#include <gtest/gtest.h>

namespace kolvik {
namespace {

TEST(Exception, InternalErrorsAreCaughtAsTheCommonBase)
{
    try {
        throw EInvalidCast("node is not a number");
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "node is not a number");
        EXPECT_STREQ(e.what(), "node is not a number");
    }
}

}  // namespace
}  // namespace kolvik
