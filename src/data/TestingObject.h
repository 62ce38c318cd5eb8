// The event log: messages of an event class reach that class's text file in
// the program folder when their severity reaches the class's threshold. Each
// message is one line, exactly its text. The start-up registers "general"
// ("general.txt", threshold 10), which takes the engine's warnings.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/KeyedList.h"
#include "platform/TextStream.h"

namespace oppelby {

inline constexpr const char* kGeneralEventClass = "General";

class TestingObject {
public:
    // Creates or empties eventFile (a name in the program folder) and registers it
    // with its threshold under eventId. Writes nothing. False when the file cannot be made.
    bool Initialize(std::string_view eventId, std::string_view eventFile,
                    std::int16_t severityThreshold);
    // The same for a further class; its first line is "Initializing the Event Log".
    void RegisterNewEventFile(std::string_view eventId, std::string_view eventFile,
                              std::int16_t severityThreshold);
    void LogEvent(std::string_view message, std::int16_t severity, std::string_view eventId);

private:
    bool OpenEventFile(std::string_view eventId, std::string_view eventFile,
                       std::int16_t severityThreshold);

    KeyedList<std::shared_ptr<TextStream>> m_cStreams;
    KeyedList<std::int16_t> m_cThresholds;
    bool m_bWriteToFile = true;
};

}  // namespace oppelby
