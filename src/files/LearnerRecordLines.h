#pragma once

// What the learner's error records and help records share in their lines:
// the kind first, then the rule, the input mode, the task index and the
// problem id, then the kind's own lines.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "files/DateTimeText.h"
#include "files/FileLines.h"
#include "files/SolutionLines.h"

namespace kolvik {

// The rule, mode, task index and problem id after the kind. A problem id of
// -1 is accepted: a record made while no task was active carries it.
template <class TFields>
void ReadLearnerRecordHead(TLahLineReader& in, TFields& fields)
{
    fields.RuleId = in.IntOrNone(0, 53);
    fields.Mode = in.IntOrNone(0, 2);
    fields.TaskIndex = in.Int();
    fields.ProblemId = in.IntOrNone(0, 60);
}

template <class TFields>
void AppendLearnerRecordHead(std::string& text, int32_t kind, const TFields& fields)
{
    AppendLine(text, kind);
    AppendLine(text, fields.RuleId);
    AppendLine(text, fields.Mode);
    AppendLine(text, fields.TaskIndex);
    AppendLine(text, fields.ProblemId);
}

// One record from the front of the text: its kind (0 to lastKind), its
// common fields read by readFields(in, charset, time), and the record of
// that kind built by readKind(kind, fields, in), which reads the kind's own
// lines. The charset and time read are kept on the record.
template <class TRecord, class FReadFields, class FReadKind>
std::unique_ptr<TRecord> ReadLearnerRecord(std::string_view& text, int32_t lastKind, FReadFields readFields,
                                           FReadKind readKind)
{
    return ReadRecordLines(text, [&](TLahLineReader& in) {
        const int32_t kind = in.Int(0, lastKind);
        int32_t charset = 0;
        TDateTime time;
        std::unique_ptr<TRecord> record = readKind(kind, readFields(in, charset, time), in);
        record->Charset = charset;
        record->Time = time;
        return record;
    });
}

}  // namespace kolvik
