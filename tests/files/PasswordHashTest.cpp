/*
 * Checks how teacher passwords are stored and compared. HashPassword makes an argon2id text with a
 * new salt, and PasswordMatches compares a password with a stored line, which is either such a
 * hash or the clear text of an older file; IsPasswordHash tells the two apart. IsSoundPasswordHash
 * judges form and cost from the text alone, so a damaged or very costly hash can be turned down
 * before any hashing starts.
 */
#include "files/PasswordHash.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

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
    // Only the case of the first letter differs, and that letter is outside ASCII.
    EXPECT_FALSE(PasswordMatches(first, "õpetaja7"));
    EXPECT_FALSE(PasswordMatches(first, ""));
}

TEST(PasswordHash, AnyOtherLineIsAClearTextPasswordOfAnOlderFile)
{
    EXPECT_FALSE(IsPasswordHash("saladus"));
    EXPECT_TRUE(PasswordMatches("saladus", "saladus"));
    // Clear text is compared exactly, capitals included, as it is with a hash.
    EXPECT_FALSE(PasswordMatches("saladus", "Saladus"));
    EXPECT_TRUE(PasswordMatches("", ""));
    EXPECT_FALSE(PasswordMatches("", "x"));
}

// Costs up to twice what the program writes are checked; anything costlier
// or malformed is not sound and never computed.
TEST(PasswordHash, OnlyHashesAtTheWrittenCostWithASmallMarginAreSound)
{
    // What HashPassword writes must lie within the limits, or a password just set could not be
    // used.
    EXPECT_TRUE(IsSoundPasswordHash(HashPassword("x")));
    // Salt and hash are the same in all rows, so only the parameters can decide the result.
    const std::string salt = "$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA";
    struct Case {
        std::string parameters;
        bool sound;
    };
    // Memory may reach 131072 and passes 4, each with p=1; one step more, 131073 or t=5, is
    // refused. Another version, a missing parameter or an additional one is refused too, however
    // low the cost.
    for (const Case& c : std::vector<Case>{
             {"v=19$m=65536,t=2,p=1", true},
             {"v=19$m=8,t=1,p=1", true},  // cheaper is harmless
             {"v=19$m=131072,t=4,p=1", true},
             {"v=19$m=131073,t=2,p=1", false},
             {"v=19$m=65536,t=5,p=1", false},
             {"v=19$m=1048576,t=4,p=1", false},  // the sensitive level: 1 GiB per attempt
             {"v=19$m=65536,t=2,p=2", false},
             {"v=16$m=65536,t=2,p=1", false},
             {"v=19$m=65536,t=2", false},
             {"v=19$m=65536,t=2,p=1,x=1", false},
         }) {
        EXPECT_EQ(IsSoundPasswordHash("$argon2id$" + c.parameters + salt), c.sound) << c.parameters;
    }
    // In turn: an empty hash, no hash at all, an empty salt, a salt with "=" inside it, and a line
    // that is not a hash.
    for (const std::string broken : {"$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$", "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA",
                                     "$argon2id$v=19$m=65536,t=2,p=1$$aGFzaA", "$argon2id$v=19$m=65536,t=2,p=1$c2F=$aGFzaA",
                                     "saladus"}) {
        EXPECT_FALSE(IsSoundPasswordHash(broken)) << broken;
    }
}

TEST(PasswordHash, BrokenOrCostlyHashesOpenNothingAndCostNothing)
{
    const auto start = std::chrono::steady_clock::now();
    // Each text has the hash prefix, so none may fall back to being compared as clear text.
    for (const char* stored : {
             "$argon2id$",
             "$argon2id$v=19$m=65536,t=2,p=1$",
             "$argon2id$v=19$m=4294967295,t=2,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",  // 4 TiB
             "$argon2id$v=19$m=65536,t=4000000000,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",
             "$argon2id$v=19$m=65536,t=2,p=4$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",
             "$argon2id$v=19$m=x,t=2,p=1$c2FsdA$aGFzaA",
             "$argon2id$v=19$m=1048576,t=4,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA",
         }) {
        EXPECT_FALSE(PasswordMatches(stored, "")) << stored;
    }
    // The limit covers all seven texts together. Four thousand million passes alone would take far
    // longer, so staying under it shows that the costs were refused and not computed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace kolvik
