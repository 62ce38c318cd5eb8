/*
 * Saves and restores a tree of object states as text: begin, name, state, X, Y, True or False, the
 * children, end. MementoReader reads one record of five values, then child mementos until end,
 * reporting each problem and marking the load damaged; LoadFromFile succeeds only when the whole
 * tree was read without any.
 */
#include "objects/GameObjectMemento.h"

#include <optional>
#include <string>

#include "core/TextWords.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

// Deeper than any screen's tree; a damaged saved file must not nest without end.
constexpr int kMaxDepth = 32;

// The name, the state, X, Y and the visibility; the children and the closing
// "end" follow.
constexpr RecordShape kMementoRecord{5, "the saved state", true, "what was read is kept"};

class MementoReader {
public:
    MementoReader(TextStream& file, std::string_view fileName)
        : m_file(file, std::string(fileName)) {}

    // False when the file ended inside the memento; the caller stops then too.
    bool Read(GameObjectMemento& memento, int depth) {
        const Record values = m_file.ReadRecord(kMementoRecord);
        // Values the record lacks leave the memento's own values in place.
        if (values.Has(0)) {
            memento.m_strObjectName = values[0];
        }
        if (values.Has(1)) {
            memento.m_strCurrentState = values[1];
        }
        std::int16_t* const numbers[] = {&memento.m_nCurrentX, &memento.m_nCurrentY};
        // X and Y are read rounding half to even; a number that does not read cleanly as 16 bits
        // marks the load damaged, while the value from ReadDataNumber is still kept.
        for (std::size_t index = 2; index < 4 && values.Has(index); ++index) {
            *numbers[index - 2] = ReadDataNumber(values[index], Rounding::HalfEven, m_file.Path(),
                                                 values.LineNumber(index));
            m_bDamaged = m_bDamaged || ReadInt16(values[index], Rounding::HalfEven).problem !=
                                           NumberProblem::None;
        }
        // A record cut short by the end of the file ends the whole read.
        if (values.CutShort()) {
            m_bDamaged = true;
            return false;
        }
        ReadVisibility(memento, values[4], values.LineNumber(4));
        return ReadChildren(memento, values, depth);
    }

    bool Damaged() const { return m_bDamaged; }

private:
    void Problem(int line, const std::string& message) {
        m_bDamaged = true;
        ReportDataProblem(m_file.Path(), line, message);
    }

    void ReadVisibility(GameObjectMemento& memento, const std::string& line, int lineNumber) {
        if (IsWord(line, "True") || IsWord(line, "False")) {
            memento.m_bIsVisible = IsWord(line, "True");
            return;
        }
        // Shown rather than hidden: a child can use what it sees, not what it cannot find.
        memento.m_bIsVisible = true;
        Problem(lineNumber,
                "\"" + line + "\" is neither \"True\" nor \"False\"; the object is shown");
    }

    bool ReadChildren(GameObjectMemento& memento, const Record& values, int depth) {
        // Any line other than end opens a child; one that is not begin is reported and still read
        // as one, so the lines stay in step.
        while (const std::optional<DataLine> line = m_file.NextLine()) {
            if (IsWord(line->text, "end")) {
                return true;
            }
            const int beginLine = line->number;
            if (!IsWord(line->text, "begin")) {
                Problem(beginLine,
                        "\"" + line->text + "\" is read as the \"begin\" of a saved state");
            }
            // The top memento is depth 0, so a child that would sit at depth 32 is skipped along
            // with all it holds.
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
            // A duplicate child name keeps the first memento; the second was still read through,
            // so reading goes on after it.
            if (!memento.m_ptrMementoChildren.Add(child->m_strObjectName, child)) {
                Problem(beginLine, "a second saved state of \"" + child->m_strObjectName +
                                       "\" in \"" + memento.m_strObjectName +
                                       "\"; the first is kept");
            }
            if (!complete) {
                return false;
            }
        }
        // The file ended before this memento's end.
        m_bDamaged = true;
        m_file.ReportEndsInside(values, kMementoRecord);
        return false;
    }

    // Passes over one memento and all it holds without building it, so the
    // lines after it are read in step. False when the file ends first.
    bool SkipMemento() {
        // open counts mementos not yet closed: after each one's five values, an end closes one and
        // any other line opens a nested one. One child with one grandchild reads five values,
        // begin, five values, end, end.
        int open = 1;
        while (open > 0) {
            for (int value = 0; value < 5; ++value) {
                if (!m_file.NextLine()) {
                    return false;
                }
            }
            for (;;) {
                const std::optional<DataLine> line = m_file.NextLine();
                if (!line) {
                    return false;
                }
                if (!IsWord(line->text, "end")) {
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

    RecordReader m_file;
    bool m_bDamaged = false;
};

}  // namespace

void GameObjectMemento::SaveToFile(TextStream& savedFile) const {
    savedFile.WriteLine("begin");
    savedFile.WriteLine(m_strObjectName);
    savedFile.WriteLine(m_strCurrentState);
    savedFile.WriteLine(std::to_string(m_nCurrentX));
    savedFile.WriteLine(std::to_string(m_nCurrentY));
    // Written as the exact words ReadVisibility accepts.
    savedFile.WriteLine(m_bIsVisible ? "True" : "False");
    // Each child writes its own begin and end, which ReadChildren and SkipMemento step by.
    for (const auto& child : m_ptrMementoChildren) {
        child.value->SaveToFile(savedFile);
    }
    savedFile.WriteLine("end");
}

bool GameObjectMemento::LoadFromFile(TextStream& savedFile, std::string_view fileName) {
    MementoReader reader(savedFile, fileName);
    // A tree read to its end but with any reported problem still counts as a failed load.
    return reader.Read(*this, 0) && !reader.Damaged();
}

}  // namespace oppelby
