#include "files/PasswordHash.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace kolvik {
namespace {

TEST(PasswordHash, AHashIsSaltedArgon2idAndOpensOnlyWithItsPassword)
{
    const std::string first = HashPassword("Õpetaja7");
    const std::string second = HashPassword("Õpetaja7");
    EXPECT_TRUE(first.starts_with("$argon2id$"));
    EXPECT_TRUE(IsPasswordHash(first));
    EXPECT_NE(first, second);  // a new salt each time
    EXPECT_EQ(first.find("Õpetaja7"), std::string::npos);
    EXPECT_TRUE(PasswordMatches(first, "Õpetaja7"));
    EXPECT_TRUE(PasswordMatches(second, "Õpetaja7"));
    EXPECT_FALSE(PasswordMatches(first, "õpetaja7"));
    EXPECT_FALSE(PasswordMatches(first, ""));
}

TEST(PasswordHash, AnyOtherLineIsAClearTextPasswordOfAnOlderFile)
{
    EXPECT_FALSE(IsPasswordHash("saladus"));
    EXPECT_TRUE(PasswordMatches("saladus", "saladus"));
    EXPECT_FALSE(PasswordMatches("saladus", "Saladus"));
    EXPECT_TRUE(PasswordMatches("", ""));
    EXPECT_FALSE(PasswordMatches("", "x"));
}

TEST(PasswordHash, BrokenOrCostlyHashesOpenNothingAndCostNothing)
{
    const auto start = std::chrono::steady_clock::now();
    for (const char* stored : {
             "$argon2id$",
             "$argon2id$v=19$m=65536,t=2,p=1$",
             "$argon2id$v=19$m=4294967295,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",  // 4 TiB
             "$argon2id$v=19$m=65536,t=4000000000,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",
             "$argon2id$v=19$m=65536,t=2,p=4$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",
             "$argon2id$v=19$m=x,t=2,p=1$c2FsdA$aGFzaA",
         }) {
        EXPECT_FALSE(PasswordMatches(stored, "")) << stored;
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace kolvik
