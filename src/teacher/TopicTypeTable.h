#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kolvik {

// The problem types the task editor offers per topic: row = topic index
// (into TOPIC_TEKST), entry = the problem type at that position of the type
// list, -1 = no entry. The entries of a row are contiguous from position 0.
// The test type 0 stands in no row, so it cannot be chosen.
inline constexpr int TopicCount = 7;
inline constexpr int TopicTypePositions = 21;
extern const std::array<std::array<int32_t, TopicTypePositions>, TopicCount> TopicTypeTable;

// The type at `position` of `topic`'s list; -1 when either is out of range or
// the place is empty.
int32_t TopicProblemType(int topic, int position);
// The first position of `type` in `topic`'s list; -1 when absent.
int TopicTypePosition(int topic, int32_t type);
// The types of `topic`'s list in order (empty for a topic out of range).
std::vector<int32_t> TopicProblemTypes(int topic);
// The topic under which the task page shows a task of `type` stored with
// `storedTopic`: the stored one when its list holds the type, else the first
// topic whose list does (a file may store any topic, 0 above all, the value
// a task has before the teacher program chooses one); the stored one, or -1
// when it is out of range, for a type no list holds.
int TaskTopic(int storedTopic, int32_t type);

}  // namespace kolvik
