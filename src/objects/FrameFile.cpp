/*
 * Reads an object's frame file: records of nine lines, each giving a frame's name, region file, X
 * and Y lines, texture x and y, and width and height, with the ninth line ignored.
 * ParseFrameCoordinate turns an X or Y line into a position in the encoding of
 * AnimationFrame::ScreenX, plus an optional frame-set size. ResolveFrameCoordinate later turns
 * that encoding back into a real coordinate against the object's own position. Frames go into
 * object.Frames() and their regions into object.FrameRegions(), both keyed by frame name. Faulty
 * lines are reported and read as best they can be; the one exception is "stable+0" on an X line,
 * which ends the program through EndProgramForDataError.
 */
#include "objects/FrameFile.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "data/ProcessSettings.h"
#include "data/RecordReader.h"
#include "objects/AnimationFrame.h"
#include "objects/GameObject.h"
#include "objects/RegionFile.h"
#include "platform/Platform.h"

namespace oppelby {
namespace {

// Matched case-insensitively anywhere in a part, so "Stable" and " stable " both count.
constexpr std::string_view kStable = "stable";
// The encoding of "the object's own position"; a value of -N below it means an offset of N from
// that position.
constexpr std::int32_t kStablePosition = -1;
// The name, region file, X, Y, texture x and y, width, height, and an ignored
// line, which the last block of a file may lack without losing anything.
constexpr RecordShape kFrameRecord{9, "the frame", true, "it is left out", 1};

// A line with several faulty parts is reported for its first.
std::int32_t ReadPart(std::string_view text, NumberProblem& problem) {
    // The value is returned even when there is a problem, while only the first problem on the line
    // is kept.
    const Int16Reading reading = ReadInt16(text, Rounding::HalfEven);
    if (problem == NumberProblem::None) {
        problem = reading.problem;
    }
    return reading.value;
}

// Handles "position\size" and "position/size" lines. Spaces are removed first, so "stable / 40"
// becomes "stable/40" and gives position -1 with frame-set size 40.
FrameCoordinate PositionWithSize(std::string_view line, std::string_view separator) {
    const std::string joined = SF_remove(line, " ");
    const std::string first = SF_splitLeft(joined, separator);
    FrameCoordinate coordinate;
    coordinate.position =
        ContainsIgnoreCase(first, kStable) ? kStablePosition : ReadPart(first, coordinate.problem);
    coordinate.frameSetSize = ReadPart(SF_splitRight(joined, separator), coordinate.problem);
    return coordinate;
}

// "stable+N" is stored as -N; for example "stable+5" gives -5, which ResolveFrameCoordinate turns
// into the object's position plus 5.
FrameCoordinate StableOffset(std::string_view line, bool isXLine) {
    FrameCoordinate coordinate;
    const Int16Reading offset = ReadInt16(SF_splitRight(line, "+"), Rounding::HalfEven);
    coordinate.problem = offset.problem;
    // A non-numeric offset such as "stable+x" falls back to the object's own position, and the
    // caller still reports the problem.
    if (offset.problem == NumberProblem::NotANumber) {
        coordinate.position = kStablePosition;
        return coordinate;
    }
    // Negating 0 would give 0, which reads as position 0 in the parent rather than an offset. This
    // check is made only for X lines; on a Y line an offset of 0 gives position 0.
    if (isXLine && offset.value == 0) {
        CurrentPlatform().ShowMessageBox(kProductCaption, "Error: Cannot have the line 'stable+0'",
                                         MessageBoxButtons::Ok);
        // This returns only while the data checker collects reports; loading then goes on with the
        // object's own position.
        EndProgramForDataError();
        coordinate.position = kStablePosition;
        return coordinate;
    }
    coordinate.position = -std::int32_t{offset.value};
    return coordinate;
}

void ReportCoordinate(std::string_view file, int lineNumber, std::string_view line,
                      const FrameCoordinate& coordinate) {
    // The message states the value that will actually be used, so whoever fixes the data can see
    // the effect.
    std::string message = '"' + std::string(line) + "\" is not a position the frame file knows (" +
                          DescribeNumberProblem(coordinate.problem) + "); it is read as " +
                          std::to_string(coordinate.position);
    if (coordinate.frameSetSize != 0) {
        message += " with the size " + std::to_string(coordinate.frameSetSize);
    }
    ReportDataProblem(file, lineNumber, message);
}

// The frame's regions: none for "virtual" and "nothing", else a region file
// (read with the regions) under the frame's own name.
void ReadRegionLine(GameObject& object, std::string_view line, AnimationFrame& frame,
                    std::string_view file, int lineNumber) {
    const std::string_view region = TrimSpaces(line);
    // A virtual frame gets no regions, and its RegionName stays "nothing".
    if (EqualsIgnoreCase(region, "virtual")) {
        frame.IsVirt = true;
    } else if (region.empty()) {
        ReportDataProblem(
            file, lineNumber,
            "no region file is given; the frame \"" + frame.Name + "\" has no regions");
    } else if (!IsNothing(region)) {
        frame.RegionFile = object.LoadCurrentDirectory(region);
        // Regions are keyed by the frame's own name, so the frame and its regions find each other
        // under one key.
        frame.RegionName = frame.Name;
        // A second frame of the same name is left out, and so are its regions.
        object.FrameRegions().Add(frame.Name, ReadRegionFile(frame.RegionFile));
    }
}

// lines[0] (the name) is handled by the caller, and lines[8] is never read.
AnimationFrame ReadFrameBlock(GameObject& object, std::string name, const Record& lines,
                              std::string_view file) {
    AnimationFrame frame;
    frame.Name = std::move(name);
    frame.SourceFile = file;
    frame.SourceLine = lines.FirstLine();
    ReadRegionLine(object, lines[1], frame, file, lines.LineNumber(1));

    // Only the X line is parsed with isXLine true, so "stable+0" is fatal only there.
    const FrameCoordinate x = ParseFrameCoordinate(lines[2], true);
    if (x.problem != NumberProblem::None) {
        ReportCoordinate(file, lines.LineNumber(2), lines[2], x);
    }
    const FrameCoordinate y = ParseFrameCoordinate(lines[3], false);
    if (y.problem != NumberProblem::None) {
        ReportCoordinate(file, lines.LineNumber(3), lines[3], y);
    }
    frame.ScreenX = x.position;
    frame.FrameSetWidth = x.frameSetSize;
    frame.ScreenY = y.position;
    frame.FrameSetHeight = y.frameSetSize;

    // ReadDataNumber reports its own problems, so these lines need no check of their own.
    frame.textureX = ReadDataNumber(lines[4], Rounding::HalfEven, file, lines.LineNumber(4));
    frame.textureY = ReadDataNumber(lines[5], Rounding::HalfEven, file, lines.LineNumber(5));
    frame.width = ReadDataNumber(lines[6], Rounding::HalfEven, file, lines.LineNumber(6));
    frame.height = ReadDataNumber(lines[7], Rounding::HalfEven, file, lines.LineNumber(7));
    // The first bad value is reported, width before height, and the frame is still kept.
    if (frame.width <= 0 || frame.height <= 0) {
        ReportDataProblem(file, lines.LineNumber(frame.width <= 0 ? 6 : 7),
                          "the frame \"" + frame.Name + "\" is " + std::to_string(frame.width) +
                              " x " + std::to_string(frame.height) +
                              " pixels; a frame without width or height shows nothing");
    }
    return frame;
}

}  // namespace

// For example, with an object value of 50: a frame value of -1 gives 50, -7 gives 57, and 30 gives
// 30.
std::int32_t ResolveFrameCoordinate(std::int32_t frameValue, std::int32_t objectValue) {
    if (frameValue == kStablePosition) {
        return objectValue;
    }
    return frameValue < kStablePosition ? objectValue - frameValue : frameValue;
}

// The separators are tried in the order backslash, slash, plus, so a line holding more than one is
// split at the first kind found.
FrameCoordinate ParseFrameCoordinate(std::string_view line, bool isXLine) {
    if (line.find('\\') != std::string_view::npos) {
        return PositionWithSize(line, "\\");
    }
    if (line.find('/') != std::string_view::npos) {
        return PositionWithSize(line, "/");
    }
    if (line.find('+') != std::string_view::npos) {
        if (ContainsIgnoreCase(SF_splitLeft(line, "+"), kStable)) {
            return StableOffset(line, isXLine);
        }
        const std::string joined = SF_remove(line, " ");
        FrameCoordinate coordinate;
        const std::int32_t first = ReadPart(SF_splitLeft(joined, "+"), coordinate.problem);
        // A plain sum with no "stable"; for example "100 + 20" gives 120. The two 16-bit parts are
        // added in 32 bits, so the result can lie outside the 16-bit range.
        coordinate.position = first + ReadPart(SF_splitRight(joined, "+"), coordinate.problem);
        return coordinate;
    }
    FrameCoordinate coordinate;
    coordinate.position =
        ContainsIgnoreCase(line, kStable) ? kStablePosition : ReadPart(line, coordinate.problem);
    return coordinate;
}

void ReadFrameFile(GameObject& object, std::string_view rootRelativePath) {
    RecordReader file(DataPath(rootRelativePath));
    while (std::optional<Record> record = file.NextRecord(kFrameRecord)) {
        // A record lacking lines beyond the optional ninth is dropped, and reading stops there.
        if (record->CutShort()) {
            return;
        }
        const std::string name(TrimSpaces((*record)[0]));
        auto frame =
            std::make_shared<AnimationFrame>(ReadFrameBlock(object, name, *record, file.Path()));
        // Add refuses a name that is already present. By this point the duplicate's region file
        // has already been read, but FrameRegions also keeps the first entry.
        if (!object.Frames().Add(name, std::move(frame))) {
            ReportDataProblem(file.Path(), record->FirstLine(),
                              "a second frame is named \"" + name + "\"; the first one is kept");
        }
    }
}

void EndProgramForDataError() {
    // The data checker has the error from the message box and reads on.
    if (DataProblemsGoToSink()) {
        return;
    }
    // Output streams are flushed first, because std::exit would otherwise lose reports still in
    // buffers.
    std::fflush(nullptr);
    std::exit(1);
}

}  // namespace oppelby
