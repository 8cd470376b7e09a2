#pragma once

#include <string_view>

namespace vireo::bench {

/// Prints figures as rows of a Markdown table, each against its target.
class Report {
public:
    void AtMost(std::string_view what, double value, double limit, std::string_view unit, std::string_view note = "");
    void AtLeast(std::string_view what, double value, double limit, std::string_view unit, std::string_view note = "");
    bool AllMet() const { return m_allMet; }

private:
    void Row(std::string_view what, double value, std::string_view bound, double limit, std::string_view unit, bool met,
             std::string_view note);

    bool m_allMet = true;
};

// Each wants a process of its own, in which nothing has been loaded yet.
void MeasureLaunch(Report& report);
void MeasureScenes(Report& report);
void MeasureTour(Report& report);
void MeasurePopups(Report& report);
void MeasureFrames(Report& report);
void MeasureMemory(Report& report);
void MeasureBoard(Report& report);

}  // namespace vireo::bench
