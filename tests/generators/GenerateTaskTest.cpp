/*
 * Tests the retry loop of GenerateTask with a scripted generator and validator in place of random
 * tasks and real type rules. Both fakes record their calls, so a test can check how often and with
 * what each was called, besides the text returned. An empty text stands for failure, whatever its
 * cause. One test puts the real validation behind the fake generator, and the last covers the
 * registry alone.
 */
#include "generators/GenerateTask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/Exception.h"

namespace kolvik {
namespace {

// A fake generator that records its calls and hands out prepared texts.
struct FakeGenerator {
    explicit FakeGenerator(std::vector<std::string> prepared, bool raising = false)
        : texts(std::move(prepared)), raises(raising)
    {
    }
    std::vector<std::string> texts;  // the last one repeats
    bool raises;
    std::vector<int32_t> levels;

    // The registered function holds a pointer to this object, so the fake must outlive the
    // registry and stay where it is. Levels add up over all registries made from the same fake.
    TGeneratorRegistry Registry(int32_t type)
    {
        TGeneratorRegistry registry;
        registry.Register(type, [this](int32_t level) -> std::string {
            // Recorded before a possible throw, so a raising call is counted too.
            levels.push_back(level);
            if (raises)
                throw std::runtime_error("generator failure");
            // The call just recorded makes the size at least 1. With two texts, calls 1, 2 and 3
            // use index 0, 1 and 1. The list must not be empty, or the subtraction would wrap.
            const std::size_t at = std::min(levels.size(), texts.size()) - 1;
            return texts[at];
        });
        return registry;
    }
};

// Accepts a task whose expression is "ok" and records what it was given.
struct FakeValidator {
    std::vector<std::string> expressions;
    std::vector<TTStrings> parameters;

    TTaskValidator Function()
    {
        // Returning normally means acceptance and throwing means refusal. Both lists are filled
        // before the decision, so refused tasks stay in them, at the same index in each.
        return [this](int32_t, const TGeneratedTask& task) {
            expressions.push_back(task.Expression);
            parameters.push_back(task.Parameters);
            if (task.Expression != "ok")
                throw std::runtime_error("not a task");
        };
    }
};

TEST(GenerateTask, LevelOutsideTheTableCallsNoGenerator)
{
    FakeGenerator generator({"ok"});
    FakeValidator validator;
    struct Case {
        int32_t type, levelIndex;
    };
    // Type 39 has a generator here, so its empty result comes from the level index: 1 is its
    // highest, as the next test uses it.
    for (const Case& c : std::vector<Case>{{39, 2}, {39, -1}, {0, 0}, {61, 0}, {-1, 0}}) {
        EXPECT_EQ(GenerateTask(c.type, c.levelIndex, generator.Registry(c.type), validator.Function()), "")
            << c.type << " " << c.levelIndex;
    }
    EXPECT_TRUE(generator.levels.empty());
}

TEST(GenerateTask, CallsTheGeneratorWithTheOneBasedLevel)
{
    FakeGenerator generator({"ok"});
    FakeValidator validator;
    EXPECT_EQ(GenerateTask(39, 1, generator.Registry(39), validator.Function()), "ok");
    EXPECT_EQ(generator.levels, (std::vector<int32_t>{2}));
    EXPECT_EQ(GenerateTask(26, 28, generator.Registry(26), validator.Function()), "ok");  // the highest level
    // The same fake served both calls and its list still starts with the first level, hence the
    // look at the last entry.
    EXPECT_EQ(generator.levels.back(), 29);
}

TEST(GenerateTask, RetriesUntilATextPasses)
{
    FakeGenerator generator({"bad;?1?", "bad", "ok;?3?"});
    FakeValidator validator;
    EXPECT_EQ(GenerateTask(12, 0, generator.Registry(12), validator.Function()), "ok;?3?");
    EXPECT_EQ(generator.levels.size(), 3u);
    // The text is split at the first ";", the parameters are the box contents.
    EXPECT_EQ(validator.expressions, (std::vector<std::string>{"bad", "bad", "ok"}));
    EXPECT_EQ(validator.parameters[0], TTStrings{"1"});
    EXPECT_EQ(validator.parameters[2], TTStrings{"3"});
}

TEST(GenerateTask, GivesUpAfterElevenAttempts)
{
    FakeGenerator generator({"bad"});
    FakeValidator validator;
    EXPECT_EQ(GenerateTask(5, 0, generator.Registry(5), validator.Function()), "");
    // The single text repeats and is refused each time, so the count is the limit on attempts.
    EXPECT_EQ(generator.levels.size(), 11u);
}

TEST(GenerateTask, StopsAtOnceWhenTheGeneratorRaises)
{
    FakeGenerator generator({"ok"}, true);
    FakeValidator validator;
    EXPECT_EQ(GenerateTask(5, 0, generator.Registry(5), validator.Function()), "");
    // An exception from the generator ends the run after one call, unlike a refusal by the
    // validator, which leads to another attempt. It does not reach the caller.
    EXPECT_EQ(generator.levels.size(), 1u);
    EXPECT_TRUE(validator.expressions.empty());
}

TEST(GenerateTask, TypeWithoutGeneratorGivesNothing)
{
    FakeValidator validator;
    EXPECT_EQ(GenerateTask(5, 0, TGeneratorRegistry(), validator.Function()), "");
    EXPECT_TRUE(validator.expressions.empty());
}

// With the real validation a text that does not parse (or a type whose row
// is not built) never passes.
TEST(GenerateTask, RealValidationRefusesAndNeverRaises)
{
    FakeGenerator generator({"2x+(("});
    EXPECT_EQ(GenerateTask(5, 0, generator.Registry(5), &ValidateGeneratedTask), "");
    EXPECT_EQ(generator.levels.size(), 11u);
    // Called directly, the validation lets its exception out; inside GenerateTask the same refusal
    // only used up attempts.
    EXPECT_THROW(ValidateGeneratedTask(0, SplitGeneratedTask("2x+((")), Exception);
    EXPECT_NO_THROW(ValidateGeneratedTask(0, SplitGeneratedTask("2x+3")));  // the test type accepts any task
}

TEST(GeneratorRegistry, RegistersPerType)
{
    TGeneratorRegistry registry;
    EXPECT_EQ(registry.Find(5), nullptr);
    registry.Register(5, [](int32_t) { return std::string("x"); });
    ASSERT_NE(registry.Find(5), nullptr);
    EXPECT_EQ((*registry.Find(5))(1), "x");
    registry.Register(61, [](int32_t) { return std::string("y"); });  // ignored
    EXPECT_EQ(registry.Find(61), nullptr);
    // Registering an empty function takes the earlier generator away, so Find gives null again.
    registry.Register(5, {});
    EXPECT_EQ(registry.Find(5), nullptr);
}

}  // namespace
}  // namespace kolvik
