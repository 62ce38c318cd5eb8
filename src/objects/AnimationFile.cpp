#include "objects/AnimationFile.h"

#include <memory>
#include <string>
#include <vector>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "objects/AnimationState.h"
#include "objects/FrameFile.h"
#include "objects/GameObject.h"
#include "render/ObjectPicture.h"

namespace oppelby {
namespace {

class StateBlockReader {
public:
    StateBlockReader(GameObject& object, TextStream& stream, std::string file)
        : m_object(object), m_stream(stream), m_strFile(std::move(file)) {}

    // False once the file has no further block.
    bool ReadBlock() {
        std::string name;
        while (name.empty() && !m_stream.AtEndOfStream()) {
            std::string line = m_stream.ReadLine();
            // Blank lines between blocks would otherwise shift every later block.
            if (!TrimSpaces(line).empty()) {
                name = std::move(line);
            }
        }
        if (name.empty()) {
            return false;
        }
        const int nameLine = m_stream.LineNumber();
        auto state = std::make_shared<AnimationState>();
        state->Name = name;
        const bool complete = ReadBody(*state);
        CheckState(*state, nameLine, complete);
        if (m_object.AnimationStates().Contains(name)) {
            ReportDataProblem(
                m_strFile, nameLine,
                "a second animation state is named \"" + name + "\"; the first one is kept");
        } else {
            m_object.AddAnimationState(std::move(state), name);
        }
        return complete;
    }

private:
    // False when the file ends before "statedone".
    bool ReadBody(AnimationState& state) {
        m_nIntervalLine = 0;
        if (m_stream.AtEndOfStream()) {
            return false;
        }
        state.Interval = ReadDataNumber(m_stream.ReadLine(), Rounding::HalfEven, m_strFile,
                                        m_stream.LineNumber());
        m_nIntervalLine = m_stream.LineNumber();
        if (m_stream.AtEndOfStream()) {
            return false;
        }
        state.SetLoopState(TrimSpaces(m_stream.ReadLine()));
        if (m_stream.AtEndOfStream()) {
            return false;
        }
        m_stream.ReadLine();  // the directive line
        while (!m_stream.AtEndOfStream()) {
            const std::string line = m_stream.ReadLine();
            if (EqualsIgnoreCase(TrimSpaces(line), "statedone")) {
                return true;
            }
            AddTrack(state, line);
        }
        return false;
    }

    void AddTrack(AnimationState& state, std::string_view line) {
        const int lineNumber = m_stream.LineNumber();
        std::vector<std::string> names = SplitWords(line);
        if (names.empty()) {
            ReportDataProblem(m_strFile, lineNumber, "an empty frame line is left out");
            return;
        }
        for (const std::string& frameName : names) {
            if (!m_object.Frames().Contains(frameName)) {
                ReportDataProblem(
                    m_strFile, lineNumber,
                    "no frame is named \"" + frameName + "\"; the animation shows nothing for it");
            }
        }
        state.AddFrameSet(std::move(names));
    }

    void CheckState(const AnimationState& state, int nameLine, bool complete) {
        const std::string quoted = "\"" + state.Name + "\"";
        if (!complete) {
            ReportDataProblem(m_strFile, nameLine,
                              "the file ends inside the animation state " + quoted +
                                  " before \"statedone\"; what was read is kept");
        } else if (state.TrackCount() == 0) {
            ReportDataProblem(
                m_strFile, nameLine,
                "the animation state " + quoted + " has no frame lines; it ends at its first step");
        }
        // The interval matters only when there is a second frame to step to.
        if (m_nIntervalLine != 0 && state.Interval < AnimationState::kShortestIntervalMs &&
            state.GetNumFrames() >= 2) {
            ReportDataProblem(m_strFile, m_nIntervalLine,
                              "the interval " + std::to_string(state.Interval) +
                                  " is too short; the animation steps every " +
                                  std::to_string(state.StepIntervalMs()) + " ms");
        }
    }

    GameObject& m_object;
    TextStream& m_stream;
    std::string m_strFile;
    int m_nIntervalLine = 0;
};

}  // namespace

void ReadAnimationFile(GameObject& object, std::string_view rootRelativePath) {
    std::unique_ptr<TextStream> stream =
        OpenTextFile(DataPath(rootRelativePath), TextFileMode::Read, false);
    if (!stream) {
        return;
    }
    const std::string file = DataPath(rootRelativePath);
    if (stream->AtEndOfStream()) {
        ReportDataProblem(file, 0, "the animation file is empty; the object has no picture");
        object.SetPictureName("nothing");
        object.SetNoPicture(true);
        return;
    }
    const std::string picture = SF_replace(object.LoadCurrentDirectory(stream->ReadLine()),
                                           "<rootobjectname>", object.RootObjectName());
    object.SetPictureName(picture);
    if (EqualsIgnoreCase(picture, "nothing")) {
        object.SetNoPicture(true);
        return;
    }
    ObjectPicture loaded = LoadObjectPicture(picture);
    object.SetPictureSurface(std::move(loaded.surface));
    object.SetPictureName(std::move(loaded.pictureName));

    if (stream->AtEndOfStream()) {
        ReportDataProblem(file, stream->LineNumber(),
                          "the file ends before the line naming the frame file");
        return;
    }
    const std::string frameFile = stream->ReadLine();
    if (!EqualsIgnoreCase(TrimSpaces(frameFile), "nothing")) {
        ReadFrameFile(object, object.LoadCurrentDirectory(frameFile));
    }

    StateBlockReader blocks(object, *stream, file);
    while (blocks.ReadBlock()) {
    }
}

}  // namespace oppelby
