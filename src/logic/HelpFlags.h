// The one-time help the doctor gives (first visit of the hall, a patient room,
// the tool room, the elevator, the first tool found), remembered across runs
// in "HelpSys.txt": five lines of "True" or "False" in that order.
#pragma once

namespace oppelby {

struct HelpFlags {
    bool m_bHelpMedicalBook = false;
    bool m_bHelpPatientRoom = false;
    bool m_bHelpToolRoom = false;
    bool m_bHelpElevator = false;
    bool m_bHelpToolItem = false;
};

// A missing file gives all five unset; a line that is neither word is
// reported and counts as unset.
HelpFlags ReadHelpFlags();
void WriteHelpFlags(const HelpFlags& flags);

}  // namespace oppelby
