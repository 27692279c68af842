#pragma once

// A bar's reports as a work gives them, each noted with the units the work
// had spent when it came, and what the bar showed over the work: where it
// ended, whether it went back, and the longest stretch of the work over
// which it stood still at one place of the progress window's thousand; and
// a session's host that notes its bar.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/BarReport.h"
#include "model/WorkBound.h"
#include "session/SessionPorts.h"

namespace kolvik::test {

class TBarReadings {
public:
    struct TReading {
        uint64_t Done = 0;
        uint64_t Total = 0;
        uint64_t Spent = 0;
        double Share() const { return static_cast<double>(Done) / static_cast<double>(std::max<uint64_t>(Total, 1)); }
    };

    void Start()
    {
        Readings.clear();
        Work = 0;
        start_ = TWorkBound::SpentOnThread();
    }
    TWorkReport Report()
    {
        return [this](uint64_t done, uint64_t total) {
            Readings.push_back({done, total, TWorkBound::SpentOnThread() - start_});
        };
    }
    void End() { Work = TWorkBound::SpentOnThread() - start_; }

    std::vector<TReading> Readings;
    uint64_t Work = 0;  // the units the work spent

private:
    uint64_t start_ = 0;
};

// Runs a session's work here and now, as the student window runs it on its
// thread, noting the bar's reports.
class TBarHost : public TSessionHost {
public:
    void RunSessionWork(const std::function<void(const TWorkReport& report)>& work) override
    {
        Bar.Start();
        work(Bar.Report());
        Bar.End();
    }

    TBarReadings Bar;
};

// What the bar showed over its work. It stands still where its place (of
// the window's BarPlaces) does not change: from the start of the work at
// place 0 until a report moves it, between two moves, and from its last
// move to the end of the work.
struct TBarCourse {
    double Last = 0;            // the last report's share
    bool Back = false;          // a report stood as a smaller share than the one before it
    std::size_t BackAt = 0;     // the first such report
    uint64_t Work = 0;          // the units the work spent
    uint64_t StillFrom = 0;     // the longest stretch standing still, in units
    uint64_t StillTo = 0;
    double StillPlace = 0;      // the share it stood at meanwhile
    double AtNineTenths = 0;    // the share it showed when nine tenths of the work were spent
    double AtLastTwentieth = 0; // and when nineteen twentieths were

    double LongestStill() const
    {
        return Work == 0 ? 0 : static_cast<double>(StillTo - StillFrom) / static_cast<double>(Work);
    }    std::string Text() const
    {
        char text[240];
        std::snprintf(text, sizeof text,
                      "last %.3f (%.3f at 9/10 of the work, %.3f at 19/20), %s, still %.0f %% of %.1f M units (at %.3f "
                      "from %.1f M)",
                      Last, AtNineTenths, AtLastTwentieth, Back ? "goes back" : "never back", 100 * LongestStill(),
                      static_cast<double>(Work) / 1e6, StillPlace, static_cast<double>(StillFrom) / 1e6);
        return text;
    }
};

// A work shorter than this (a hundredth of a second or two) has ended
// before its bar could be seen to stand: its standing still is not judged.
inline constexpr uint64_t MinJudgedUnits = 1000000;

// What a bar is held to at its end. A work that knows or estimates what it
// will spend (a solving, the teacher's check alone, with its answer and
// with its steps page) is held to what the person sees of its end (Seen).
// One that stopped short of its answer is not held to its end (NotHeld);
// a file's opening, whose bar counts its tasks, each a check whose share
// of the whole is known only once it has ended, only to its last report
// (LastReport).
enum class TBarEnd { Seen, LastReport, NotHeld };

// Where the bar failed its work, in words; empty when it followed it: it
// never went back, ended at nine tenths or more (as `end` holds it) and,
// over a work of MinJudgedUnits or more, never stood still for more than a
// fifth of the work. What the person sees of the end of such a work is
// where the bar stood when nineteen twentieths of it were spent: the
// progress window looks at the bar every 40 ms, a twentieth of a work of
// 0.8 s, and what it last shows before the work ends is the bar's end (a
// bar that jumps from 0.85 to its top with the last report is seen to end
// at 0.85). A shorter work is over before the window shows: its last
// report is its end.
inline std::string BarFault(const TBarCourse& course, TBarEnd end = TBarEnd::Seen)
{
    std::string fault;
    const auto add = [&fault](const std::string& what) { fault += (fault.empty() ? "" : "; ") + what; };
    if (course.Back)
        add("goes back at report " + std::to_string(course.BackAt));
    const bool judged = course.Work >= MinJudgedUnits;
    const bool seen = judged && end == TBarEnd::Seen;
    const double share = seen ? course.AtLastTwentieth : course.Last;
    if (end != TBarEnd::NotHeld && course.Work > 0 && share < 0.9) {
        char text[80];
        std::snprintf(text, sizeof text, seen ? "ends at %.3f (at 19/20 of the work)" : "ends at %.3f", share);
        add(text);
    }
    if (judged && course.LongestStill() > 0.2) {
        char text[80];
        std::snprintf(text, sizeof text, "stands still %.0f %% of its work at %.3f", 100 * course.LongestStill(),
                      course.StillPlace);
        add(text);
    }
    return fault;
}

inline TBarCourse CourseOf(const TBarReadings& bar)
{
    TBarCourse course;
    course.Work = bar.Work;
    const auto placeOf = [](double share) {
        return std::min<int64_t>(static_cast<int64_t>(share * BarPlaces), BarPlaces - 1);
    };
    int64_t place = 0;
    uint64_t since = 0;
    double sinceShare = 0;
    const auto stood = [&](uint64_t until) {
        if (until - since > course.StillTo - course.StillFrom) {
            course.StillFrom = since;
            course.StillTo = until;
            course.StillPlace = sinceShare;
        }
    };
    for (std::size_t i = 0; i < bar.Readings.size(); ++i) {
        const TBarReadings::TReading& reading = bar.Readings[i];
        if (i > 0 && reading.Share() < bar.Readings[i - 1].Share() && !course.Back) {
            course.Back = true;
            course.BackAt = i;
        }
        if (10 * reading.Spent <= 9 * bar.Work)
            course.AtNineTenths = reading.Share();
        if (20 * reading.Spent <= 19 * bar.Work)
            course.AtLastTwentieth = reading.Share();
        if (placeOf(reading.Share()) != place) {
            stood(std::min(reading.Spent, bar.Work));
            place = placeOf(reading.Share());
            since = std::min(reading.Spent, bar.Work);
            sinceShare = reading.Share();
        }
    }
    stood(bar.Work);
    course.Last = bar.Readings.empty() ? 0 : bar.Readings.back().Share();
    return course;
}

}  // namespace kolvik::test
