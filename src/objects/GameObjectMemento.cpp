#include "objects/GameObjectMemento.h"

#include <string>

#include "core/TextWords.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"

namespace oppelby {
namespace {

// Deeper than any screen's tree; a damaged saved file must not nest without end.
constexpr int kMaxDepth = 32;

class MementoReader {
public:
    MementoReader(TextStream& file, std::string_view fileName)
        : m_file(file), m_fileName(fileName) {}

    // False when the file ended inside the memento; the caller stops then too.
    bool Read(GameObjectMemento& memento, int depth) {
        std::string* const texts[] = {&memento.m_strObjectName, &memento.m_strCurrentState};
        for (std::string* text : texts) {
            if (EndsEarly(memento)) {
                return false;
            }
            *text = m_file.ReadLine();
        }
        std::int16_t* const numbers[] = {&memento.m_nCurrentX, &memento.m_nCurrentY};
        for (std::int16_t* number : numbers) {
            if (EndsEarly(memento)) {
                return false;
            }
            const std::string line = m_file.ReadLine();
            *number = ReadDataNumber(line, Rounding::HalfEven, m_fileName, m_file.LineNumber());
            m_bDamaged =
                m_bDamaged || ReadInt16(line, Rounding::HalfEven).problem != NumberProblem::None;
        }
        if (EndsEarly(memento)) {
            return false;
        }
        ReadVisibility(memento);
        return ReadChildren(memento, depth);
    }

    bool Damaged() const { return m_bDamaged; }

private:
    void Problem(int line, const std::string& message) {
        m_bDamaged = true;
        ReportDataProblem(m_fileName, line, message);
    }

    bool EndsEarly(const GameObjectMemento& memento) {
        if (!m_file.AtEndOfStream()) {
            return false;
        }
        const std::string whose = memento.m_strObjectName.empty()
                                      ? std::string("a saved state")
                                      : "the saved state of \"" + memento.m_strObjectName + "\"";
        Problem(m_file.LineNumber() + 1, whose + " is cut off; what was read is kept");
        return true;
    }

    void ReadVisibility(GameObjectMemento& memento) {
        const std::string line = m_file.ReadLine();
        if (IsWord(line, "True") || IsWord(line, "False")) {
            memento.m_bIsVisible = IsWord(line, "True");
            return;
        }
        // Shown rather than hidden: a child can use what it sees, not what it cannot find.
        memento.m_bIsVisible = true;
        Problem(m_file.LineNumber(),
                "\"" + line + "\" is neither \"True\" nor \"False\"; the object is shown");
    }

    bool ReadChildren(GameObjectMemento& memento, int depth) {
        while (!EndsEarly(memento)) {
            const std::string line = m_file.ReadLine();
            if (IsWord(line, "end")) {
                return true;
            }
            const int beginLine = m_file.LineNumber();
            if (!IsWord(line, "begin")) {
                Problem(beginLine, "\"" + line + "\" is read as the \"begin\" of a saved state");
            }
            if (depth + 1 >= kMaxDepth) {
                Problem(beginLine, "saved states nest deeper than " + std::to_string(kMaxDepth) +
                                       " levels; the deeper ones are left out");
                if (!SkipMemento()) {
                    return false;
                }
                continue;
            }
            auto child = std::make_shared<GameObjectMemento>();
            const bool complete = Read(*child, depth + 1);
            if (!memento.m_ptrMementoChildren.Add(child->m_strObjectName, child)) {
                Problem(beginLine, "a second saved state of \"" + child->m_strObjectName +
                                       "\" in \"" + memento.m_strObjectName +
                                       "\"; the first is kept");
            }
            if (!complete) {
                return false;
            }
        }
        return false;
    }

    // Passes over one memento and all it holds without building it, so the
    // lines after it are read in step. False when the file ends first.
    bool SkipMemento() {
        int open = 1;
        while (open > 0) {
            for (int value = 0; value < 5; ++value) {
                if (m_file.AtEndOfStream()) {
                    return false;
                }
                m_file.ReadLine();
            }
            for (;;) {
                if (m_file.AtEndOfStream()) {
                    return false;
                }
                if (!IsWord(m_file.ReadLine(), "end")) {
                    ++open;
                    break;
                }
                if (--open == 0) {
                    return true;
                }
            }
        }
        return true;
    }

    TextStream& m_file;
    std::string_view m_fileName;
    bool m_bDamaged = false;
};

}  // namespace

void GameObjectMemento::SaveToFile(TextStream& savedFile) const {
    savedFile.WriteLine("begin");
    savedFile.WriteLine(m_strObjectName);
    savedFile.WriteLine(m_strCurrentState);
    savedFile.WriteLine(std::to_string(m_nCurrentX));
    savedFile.WriteLine(std::to_string(m_nCurrentY));
    savedFile.WriteLine(m_bIsVisible ? "True" : "False");
    for (const auto& child : m_ptrMementoChildren) {
        child.value->SaveToFile(savedFile);
    }
    savedFile.WriteLine("end");
}

bool GameObjectMemento::LoadFromFile(TextStream& savedFile, std::string_view fileName) {
    MementoReader reader(savedFile, fileName);
    return reader.Read(*this, 0) && !reader.Damaged();
}

}  // namespace oppelby
