/*
 * Keeps one append stream and one threshold per event id, in two keyed lists under the same id.
 * Opening a class empties its file, reopens it for appending and registers both entries. LogEvent
 * writes a line only when the id has both entries and the severity reaches the threshold.
 */
#include "data/TestingObject.h"

#include <cstdio>
#include <string>

#include "data/DataFiles.h"

namespace oppelby {

bool TestingObject::OpenEventFile(std::string_view eventId, std::string_view eventFile,
                                  std::int16_t severityThreshold) {
    const std::string path = DataPath('\\' + std::string(eventFile));
    // Emptied through a whole-file write, then appended to line by line, so the
    // lines of a run that crashes are kept.
    std::unique_ptr<TextStream> emptied = OpenTextFile(path, TextFileMode::Write, true);
    if (!emptied || !emptied->Close()) {
        std::fprintf(stderr, "warning: the event log %s could not be created\n", path.c_str());
        return false;
    }
    std::shared_ptr<TextStream> stream = OpenTextFile(path, TextFileMode::Append, true);
    if (!stream) {
        return false;
    }
    // The file has already been emptied when Add refuses the id; the threshold is then not
    // registered.
    if (!m_cStreams.Add(eventId, stream)) {
        return false;
    }
    m_cThresholds.Add(eventId, severityThreshold);
    return true;
}

bool TestingObject::Initialize(std::string_view eventId, std::string_view eventFile,
                               std::int16_t severityThreshold) {
    return OpenEventFile(eventId, eventFile, severityThreshold);
}

void TestingObject::RegisterNewEventFile(std::string_view eventId, std::string_view eventFile,
                                         std::int16_t severityThreshold) {
    // Find cannot miss here, since OpenEventFile returns true only after adding the stream.
    if (OpenEventFile(eventId, eventFile, severityThreshold)) {
        (*m_cStreams.Find(eventId))->WriteLine("Initializing the Event Log");
    }
}

void TestingObject::LogEvent(std::string_view message, std::int16_t severity,
                             std::string_view eventId) {
    const std::int16_t* threshold = m_cThresholds.Find(eventId);
    std::shared_ptr<TextStream>* stream = m_cStreams.Find(eventId);
    // An equal severity passes: with threshold 10, severity 10 is written and 9 is not.
    if (m_bWriteToFile && threshold && stream && severity >= *threshold) {
        (*stream)->WriteLine(message);
    }
}

}  // namespace oppelby
