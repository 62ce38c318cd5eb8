/*
 * Reads an object's animation file: the first line names the picture sheet, the second the frame
 * file, and the rest is a run of blocks, each a head (name, interval, loop line, directive line)
 * followed by frame lines up to "statedone". ReadAnimationFile reads the picture and the frame
 * file, then passes the same RecordReader to StateBlockReader, which goes on from where it
 * stopped. The frame file must be read before the blocks, because each frame name in a track is
 * checked against object.Frames(). Each block becomes an AnimationState added to the object under
 * its name; problems are reported and reading goes on.
 */
#include "objects/AnimationFile.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "objects/AnimationState.h"
#include "objects/FrameFile.h"
#include "objects/GameObject.h"
#include "render/ObjectPicture.h"

namespace oppelby {
namespace {

// The name, the interval, the loop line and the directive line, then the
// frame lines up to "statedone".
constexpr RecordShape kStateHead{4, "the animation state", true, "what was read is kept"};

// Holds references to the object and to the reader, so it must not outlive either; every block it
// reads moves the shared reader forward.
class StateBlockReader {
public:
    StateBlockReader(GameObject& object, RecordReader& file) : m_object(object), m_file(file) {}

    // False once the file has no further block.
    bool ReadBlock() {
        // Blank lines between blocks would otherwise shift every later block.
        const std::optional<Record> head = m_file.NextRecord(kStateHead);
        // No head means no further block, so the loop in ReadAnimationFile stops.
        if (!head) {
            return false;
        }
        const std::string& name = (*head)[0];
        auto state = std::make_shared<AnimationState>();
        state->Name = name;
        // The body comes before the check, because CheckState needs the track count and interval
        // that the body fills in.
        const bool complete = ReadBody(*head, *state);
        CheckState(*head, *state, complete);
        // A duplicate's lines have already been consumed, so later blocks still start in the right
        // place; only the state itself is dropped.
        if (m_object.AnimationStates().Contains(name)) {
            ReportDataProblem(
                m_file.Path(), head->FirstLine(),
                "a second animation state is named \"" + name + "\"; the first one is kept");
        } else {
            m_object.AddAnimationState(std::move(state), name);
        }
        // An incomplete block means the file has ended, so it also ends the reading.
        return complete;
    }

private:
    // False when the file ends before "statedone".
    bool ReadBody(const Record& head, AnimationState& state) {
        // Without an interval line, Interval stays 0, and StepIntervalMs raises that to 10 ms.
        if (head.Has(1)) {
            state.Interval =
                ReadDataNumber(head[1], Rounding::HalfEven, m_file.Path(), head.LineNumber(1));
        }
        if (head.Has(2)) {
            // The loop flag must be set before any track is added, because AddFrameSet copies the
            // flag as it stands at that moment.
            state.SetLoopState(TrimSpaces(head[2]));
        }
        // The head itself lacked lines, so the file ended before any frame line.
        if (head.CutShort()) {
            return false;
        }
        // Every line up to "statedone" (any case, spaces trimmed) becomes one track, and these
        // tracks are shown as layers at once.
        while (std::optional<DataLine> line = m_file.NextLine()) {
            if (EqualsIgnoreCase(TrimSpaces(line->text), "statedone")) {
                return true;
            }
            AddTrack(state, *line);
        }
        // The loop ends here only when the file has run out before "statedone".
        m_file.ReportEndsInside(head, kStateHead);
        return false;
    }

    void AddTrack(AnimationState& state, const DataLine& line) {
        const int lineNumber = line.number;
        std::vector<std::string> names = SplitWords(line.text);
        if (names.empty()) {
            ReportDataProblem(m_file.Path(), lineNumber, "an empty frame line is left out");
            return;
        }
        for (const std::string& frameName : names) {
            // An unknown name is reported but still kept in the track, so its step shows nothing.
            if (!m_object.Frames().Contains(frameName)) {
                ReportDataProblem(
                    m_file.Path(), lineNumber,
                    "no frame is named \"" + frameName + "\"; the animation shows nothing for it");
            }
        }
        state.AddFrameSet(std::move(names));
    }

    void CheckState(const Record& head, const AnimationState& state, bool complete) {
        // Only complete blocks are checked, because a cut-short block has already been reported by
        // ReportEndsInside.
        if (complete && state.TrackCount() == 0) {
            ReportDataProblem(m_file.Path(), head.FirstLine(),
                              "the animation state \"" + state.Name +
                                  "\" has no frame lines; it ends at its first step");
        }
        // The interval matters only when there is a second frame to step to.
        if (head.Has(1) && state.Interval < AnimationState::kShortestIntervalMs &&
            state.GetNumFrames() >= 2) {
            ReportDataProblem(m_file.Path(), head.LineNumber(1),
                              "the interval " + std::to_string(state.Interval) +
                                  " is too short; the animation steps every " +
                                  std::to_string(state.StepIntervalMs()) + " ms");
        }
    }

    GameObject& m_object;
    RecordReader& m_file;
};

}  // namespace

void ReadAnimationFile(GameObject& object, std::string_view rootRelativePath) {
    RecordReader file(DataPath(rootRelativePath));
    // A file that cannot be opened leaves the object as it was, with no report from here.
    if (!file.IsOpen()) {
        return;
    }
    const std::optional<DataLine> pictureLine = file.NextLine();
    if (!pictureLine) {
        ReportDataProblem(file.Path(), 0, "the animation file is empty; the object has no picture");
        object.SetPictureName("nothing");
        object.SetNoPicture(true);
        return;
    }
    // Path tokens are resolved first, then "<rootobjectname>" is replaced; for an object named
    // "lamptool", "<rootobjectname>.png" becomes "lamp.png".
    const std::string picture = SF_replace(object.LoadCurrentDirectory(pictureLine->text),
                                           "<rootobjectname>", object.RootObjectName());
    object.SetPictureName(picture);
    // With no picture, the frame file and state blocks are not read at all.
    if (IsNothing(picture)) {
        object.SetNoPicture(true);
        return;
    }
    ObjectPicture loaded = LoadObjectPicture(picture);
    object.SetPictureSurface(std::move(loaded.surface));
    // The loader's picture name replaces the name set just before it.
    object.SetPictureName(std::move(loaded.pictureName));

    const std::optional<DataLine> frameFile = file.NextLine();
    if (!frameFile) {
        ReportDataProblem(file.Path(), file.LineNumber(),
                          "the file ends before the line naming the frame file");
        return;
    }
    // A "nothing" frame line skips the frames; states are still read, but each frame name in them
    // is then reported as unknown.
    if (!IsNothing(TrimSpaces(frameFile->text))) {
        ReadFrameFile(object, object.LoadCurrentDirectory(frameFile->text));
    }

    StateBlockReader blocks(object, file);
    while (blocks.ReadBlock()) {
    }
}

}  // namespace oppelby
