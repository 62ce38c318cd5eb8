/*
 * Reads a 16-bit whole number from one data-file line with the given rounding, and reports any
 * problem the reading notes against that file and line.
 */
#include "data/DataNumber.h"

#include <string>

#include "data/DataReport.h"

namespace oppelby {

std::int16_t ReadDataNumber(std::string_view line, Rounding rounding, std::string_view file,
                            int lineNumber) {
    Int16Reading reading = ReadInt16(line, rounding);
    if (reading.problem != NumberProblem::None) {
        ReportDataProblem(
            file, lineNumber,
            '"' + std::string(line) + "\" is " + DescribeNumberProblem(reading.problem));
    }
    // The reading's value is returned whether or not a problem was reported, so loading goes on.
    return reading.value;
}

}  // namespace oppelby
