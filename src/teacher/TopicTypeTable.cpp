/*
 * Maps topics to the problem types offered under them and back. All lookups go through
 * TopicProblemType, which does the range checks and answers -1, so the other functions accept any
 * topic without checking it themselves.
 */
#include "teacher/TopicTypeTable.h"

namespace kolvik {

namespace {

// Places not listed stay -1. A list must not be longer than TopicTypePositions, as the copy loop
// does not check.
constexpr std::array<int32_t, TopicTypePositions> Row(std::initializer_list<int32_t> types)
{
    std::array<int32_t, TopicTypePositions> row{};
    row.fill(-1);
    int i = 0;
    for (int32_t type : types)
        row[static_cast<std::size_t>(i++)] = type;
    return row;
}

}  // namespace

// A type may stand in several rows, as 6 does in rows 2, 5 and 6, so a type alone does not settle
// its topic.
const std::array<std::array<int32_t, TopicTypePositions>, TopicCount> TopicTypeTable = {
    Row({46, 47, 48, 50}),
    Row({1, 2, 17, 18, 19, 20, 21, 25, 26, 37, 38, 39, 43, 44, 45, 58}),
    Row({60, 6, 12, 3, 7, 4, 8, 10, 11, 57}),
    Row({35, 34, 29, 27, 28, 30, 33, 31, 32}),
    Row({56, 40, 41, 42}),
    Row({51, 52, 53, 54, 55, 6, 22, 23, 24, 49}),
    Row({6, 5, 9, 13, 14, 15, 16, 36, 59}),
};

int32_t TopicProblemType(int topic, int position)
{
    if (topic < 0 || topic >= TopicCount || position < 0 || position >= TopicTypePositions)
        return -1;
    return TopicTypeTable[static_cast<std::size_t>(topic)][static_cast<std::size_t>(position)];
}

int TopicTypePosition(int topic, int32_t type)
{
    for (int i = 0; i < TopicTypePositions; ++i) {
        const int32_t entry = TopicProblemType(topic, i);
        // Testing the entry first keeps a type of -1 from matching an empty place.
        if (entry >= 0 && entry == type)
            return i;
    }
    return -1;
}

int TaskTopic(int storedTopic, int32_t type)
{
    if (TopicTypePosition(storedTopic, type) >= 0)
        return storedTopic;
    // The lowest matching topic wins: type 6 stored with topic 0 gives 2, while stored with topic
    // 5 it stays 5 through the check above.
    for (int topic = 0; topic < TopicCount; ++topic)
        if (TopicTypePosition(topic, type) >= 0)
            return topic;
    return storedTopic >= 0 && storedTopic < TopicCount ? storedTopic : -1;
}

std::vector<int32_t> TopicProblemTypes(int topic)
{
    std::vector<int32_t> types;
    for (int i = 0; i < TopicTypePositions; ++i) {
        const int32_t entry = TopicProblemType(topic, i);
        if (entry >= 0 && entry <= 60)
            types.push_back(entry);
    }
    return types;
}

}  // namespace kolvik
