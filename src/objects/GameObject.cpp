/*
 * Loads and runs the part that every game object shares. LoadObject records the object's identity
 * and parent, reads the object data file's four named files (states, animation with frames,
 * sounds, script list), sizes the object from its first frame, applies the preferences, and
 * finally loads its children from the children file. TurnOn and TurnOff walk the child tree,
 * ReleaseRecord tears it down, NotifyParent passes messages up, and NotifyChild passes them down
 * by type. Derived() is used wherever the object hands itself to a child or a parent, so that
 * overrides in derived classes are the ones reached. Every walk over the children uses a snapshot,
 * so handlers may add or remove children while the walk is under way.
 */
#include "objects/GameObject.h"

#include <iterator>
#include <optional>

#include "core/NumberRules.h"
#include "core/SplitMessage.h"
#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/RecordReader.h"
#include "objects/AnimationFile.h"
#include "objects/GlobalTables.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectTables.h"
#include "objects/ScriptListFile.h"
#include "objects/SoundFile.h"
#include "objects/StateFile.h"

namespace oppelby {
namespace {

// The size an object gets when it has no frames, so a frameless screen covers the whole screen.
constexpr std::int16_t kScreenWidth = 800;
constexpr std::int16_t kScreenHeight = 600;

// The state, animation, sound and script list files, and a line of no use,
// which the file may lack without losing anything.
constexpr RecordShape kDataFileRecord{5, "the object data file's five lines", false,
                                      "the lines it lacks count as \"nothing\"", 1};

}  // namespace

GameObject::~GameObject() {
    // The destructor uses a non-final release, so a global object keeps its tables when one holder
    // of it goes away.
    ReleaseRecord(false);
}

std::string GameObject::CurrentState() const {
    return m_ptrCurrObjState ? m_ptrCurrObjState->Name : std::string();
}

void GameObject::LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                            std::int16_t& height) {
    // The directory, name and type must be set before any file is read, because
    // LoadCurrentDirectory resolves tokens from them.
    m_strObjectDirectory = GetObjectDirectory(arguments.dataFileName);
    m_ptrDrawingSurface = arguments.DrawingSurfaceNew;
    m_strObjectType = arguments.objType;
    m_strObjectName = arguments.objName;
    m_nXpos = 0;
    m_nYpos = 0;
    m_nDepth = arguments.depth;
    m_ptrParent = arguments.Parent;
    // States, frames, sounds and scripts have to exist before sizing and preferences, because
    // ProcessState and SizeFromFirstFrame use them.
    ReadObjectDataFile(arguments.dataFileName);
    m_strCurrAnimationState.clear();
    SizeFromFirstFrame(width, height);
    ApplyPreferences(arguments.preferences);
    // Children are loaded last, so they are added to an object that is already fully set up.
    LoadChildrenObjects(arguments.Children, arguments.DrawingSurfaceNew);
}

void GameObject::ReadObjectDataFile(std::string_view dataFileName) {
    RecordReader file{std::string(dataFileName)};
    if (!file.IsOpen()) {
        return;
    }
    const Record lines = file.ReadRecord(kDataFileRecord);
    using Reader = void (*)(GameObject&, std::string_view);
    // The array order must match the line order of the data file: states, animation, sounds,
    // script list.
    const Reader readers[] = {&ReadStateFile, &ReadAnimationFile, &ReadSoundFile,
                              &ReadScriptListFile};
    std::string stateFile;
    // Reading stops at the first missing line, so the files it would have named count as
    // "nothing".
    for (std::size_t index = 0; index < std::size(readers) && lines.Has(index); ++index) {
        // An empty line is reported and skipped, whereas "nothing" is skipped without a report.
        if (TrimSpaces(lines[index]).empty()) {
            ReportDataProblem(dataFileName, lines.LineNumber(index),
                              "an empty line stands for \"nothing\"");
            continue;
        }
        const std::string resolved = LoadCurrentDirectory(lines[index]);
        if (!IsNothing(resolved)) {
            readers[index](*this, resolved);
            if (readers[index] == &ReadStateFile) {
                // This path is kept only for CheckStateNames and the messages below.
                stateFile = DataPath(resolved);
            }
        }
    }
    if (!stateFile.empty()) {
        // The state names are checked only after all four files are read, so every table is filled
        // by then.
        CheckStateNames(*this, stateFile);
    }
    // Scripts run only from states: an object with scripts and no state never
    // answers a click (a state file line swapped with another is one way).
    if (m_ptrObjStates.Empty() && !m_ptrScriptStates.Empty()) {
        ReportDataProblem(dataFileName, stateFile.empty() ? lines.LineNumber(0) : 0,
                          stateFile.empty()
                              ? "the object " + m_strObjectName +
                                    " has scripts but no state file, so no script of it ever runs"
                              : "the state file " + stateFile + " of " + m_strObjectName +
                                    " defines no state, so no script of it ever runs");
    }
}

// Uses the first frame in insertion order. For example, a 120x80 frame with no frame-set size
// gives 120x80, but an X line of "stable/200" gives 200 by 0, because the own size is used only
// when both frame-set sizes are 0.
void GameObject::SizeFromFirstFrame(std::int16_t& width, std::int16_t& height) {
    if (m_ptrFrames.Empty()) {
        m_nWidth = kScreenWidth;
        m_nHeight = kScreenHeight;
    } else {
        const AnimationFrame& first = *m_ptrFrames.At(0).value;
        const bool ownSize = first.FrameSetWidth == 0 && first.FrameSetHeight == 0;
        m_nWidth = SaturateInt16(std::int64_t{ownSize ? first.width : first.FrameSetWidth});
        m_nHeight = SaturateInt16(std::int64_t{ownSize ? first.height : first.FrameSetHeight});
    }
    width = m_nWidth;
    height = m_nHeight;
}

std::string GameObject::RootObjectName() const {
    // For example, "lamptool" becomes "lamp".
    return SF_remove(SF_remove(SF_remove(m_strObjectName, "tool"), "cursor"), "object");
}

std::string GameObject::LoadCurrentDirectory(std::string_view fileName) const {
    return ResolveNameTokens(ResolvePathTokens(m_strObjectDirectory, fileName), RootObjectName(),
                             m_strObjectName, m_strObjectType);
}

// Each non-blank line names either a child data file or a global object in its first word; the
// whole line also serves as that child's preferences.
void GameObject::LoadChildrenObjects(std::string_view fileName,
                                     const std::shared_ptr<Surface>& surface) {
    if (IsNothing(fileName)) {
        return;
    }
    RecordReader file(DataPath(fileName));
    const std::string& path = file.Path();
    bool named = false;
    while (const std::optional<DataLine> read = file.NextNonBlankLine()) {
        named = true;
        const std::string line(TrimSpaces(read->text));
        const std::string firstWord = line.substr(0, line.find(' '));
        GameObjectPtr child;
        // The line may contain "GlobalObject" anywhere, in any case; the name is the second piece
        // of the first word.
        if (ContainsIgnoreCase(line, "GlobalObject")) {
            const std::vector<std::string> pieces = SplitMessage(firstWord);
            child = pieces.size() > 1 ? FindGlobalObject(pieces[1]) : nullptr;
            if (!child) {
                ReportDataProblem(path, read->number,
                                  "no global object is named by \"" + firstWord + "\"");
            } else if (Tables().headersInLoad.size() + TreeLevels(child) > kMaxObjectNesting) {
                // Global objects holding one another can nest without a deep load.
                ReportDataProblem(
                    path, read->number,
                    "the global object \"" + firstWord + "\" would nest objects deeper than " +
                        std::to_string(kMaxObjectNesting) + " levels; it is left out");
                child = nullptr;
            }
        } else {
            // This object is passed as the parent, through Derived(), so the child reaches the
            // most derived handler.
            child = CreateGameObject(DataPath(LoadCurrentDirectory(firstWord)), surface, Derived());
        }
        if (!child) {
            continue;
        }
        // Words that are not known preferences, including the first word, are ignored by
        // ApplyPreferences.
        child->ApplyPreferences(line);
        if (m_cChildren.Contains(child->ObjectName())) {
            ReportDataProblem(
                path, read->number,
                "a second child is named \"" + child->ObjectName() + "\"; it is left out");
            // Released, so its own tree does not hold itself alive once dropped.
            child->Release(false);
            continue;
        }
        // Goes through Derived() so that an override such as ScreenObject's can handle the child.
        Derived()->AddChildObject(child);
    }
    // A header names a children file to give children: an empty one is a file
    // that lost its lines, and its screen would show nothing to click.
    if (file.IsOpen() && !named) {
        ReportDataProblem(path, 0,
                          "the children file is empty, so " + m_strObjectName +
                              " has no children (a header names \"nothing\" for none)");
    }
}

// Words are separated by single spaces, and each is split into a keyword and a value. When a
// keyword appears twice, the later one wins. For example, "xpos_12.5" reads as 12 (half to even),
// and a value that is not a clean number is warned about but still applied.
void GameObject::ApplyPreferences(std::string_view preferences) {
    std::string firstState = "default";
    std::string runState;
    bool visibilityGiven = false;
    std::size_t start = 0;
    while (start < preferences.size()) {
        std::size_t end = preferences.find(' ', start);
        if (end == std::string_view::npos) {
            end = preferences.size();
        }
        const std::vector<std::string> pieces =
            SplitMessage(preferences.substr(start, end - start));
        start = end + 1;
        // Two spaces in a row give an empty word, which is skipped here.
        if (pieces.empty()) {
            continue;
        }
        const std::string& keyword = pieces[0];
        const bool known = EqualsIgnoreCase(keyword, "visible") ||
                           EqualsIgnoreCase(keyword, "state") ||
                           EqualsIgnoreCase(keyword, "runstate") ||
                           EqualsIgnoreCase(keyword, "xpos") || EqualsIgnoreCase(keyword, "ypos");
        if (!known) {
            continue;
        }
        if (pieces.size() < 2) {
            ReportWarning("The preference \"" + keyword + "\" of " + m_strObjectName +
                          " has no value");
            // "visible" without a value still counts as given, so the visibility stays as it was
            // instead of being forced on.
            if (EqualsIgnoreCase(keyword, "visible")) {
                visibilityGiven = true;
            }
            continue;
        }
        const std::string& value = pieces[1];
        if (EqualsIgnoreCase(keyword, "visible")) {
            visibilityGiven = true;
            if (EqualsIgnoreCase(value, "on")) {
                m_bVisible = true;
            } else if (EqualsIgnoreCase(value, "off")) {
                m_bVisible = false;
            }
        } else if (EqualsIgnoreCase(keyword, "state")) {
            firstState = value;
        } else if (EqualsIgnoreCase(keyword, "runstate")) {
            runState = value;
        } else {
            const Int16Reading reading = ReadInt16(value, Rounding::HalfEven);
            if (reading.problem != NumberProblem::None) {
                ReportWarning("The preference \"" + keyword + "_" + value + "\" of " +
                              m_strObjectName + ": " + DescribeNumberProblem(reading.problem));
            }
            if (EqualsIgnoreCase(keyword, "xpos")) {
                SetXpos(reading.value);
            } else {
                SetYpos(reading.value);
            }
        }
    }
    // States are applied after the loop, so their place in the line does not matter; the first
    // state is applied before the run state is sent.
    ProcessState(firstState);
    if (!runState.empty()) {
        bool verifyMode = false;
        bool isValid = false;
        // Sent as a message, so the run state takes the same path as a script's runstate and
        // reaches derived overrides.
        HandleMessage("runstate_" + runState, nullptr, verifyMode, isValid);
    }
    if (!visibilityGiven) {
        m_bVisible = true;
    }
}

// The current state is processed again, which restarts whatever it shows or runs.
void GameObject::TurnOn() {
    m_bObjectOn = true;
    ProcessState(CurrentState());
    for (const auto& child : m_cChildren.Snapshot()) {
        // The parent is set again on every turn-on, so a child that another tree also holds, such
        // as a global object, points back to this object while it is on.
        child.value->SetParent(Derived());
        child.value->TurnOn();
    }
}

void GameObject::TurnOff() {
    m_bObjectOn = false;
    // The timer and the last sound are stopped before the return state is processed, so nothing of
    // the old state keeps running.
    KillAnimationTimer();
    if (!m_strLastSoundState.empty()) {
        if (std::shared_ptr<SoundState>* sound = m_ptrSoundStates.Find(m_strLastSoundState)) {
            (*sound)->StopSound();
        }
    }
    m_strCurrAnimationState.clear();
    if (!m_ptrReturnState.empty()) {
        // A copy is taken, because clearing the list would destroy the string that back() refers
        // to. Only the topmost return state is processed; the rest are discarded.
        const std::string returnState = m_ptrReturnState.back();
        m_ptrReturnState.clear();
        ProcessState(returnState);
    }
    for (const auto& child : m_cChildren.Snapshot()) {
        child.value->TurnOff();
    }
}

void GameObject::Release(bool finalRelease) {
    ReleaseRecord(finalRelease);
}

void GameObject::ReleaseRecord(bool finalRelease) {
    // A global object survives any non-final release, and so does its whole subtree.
    if (!finalRelease && IsGlobalObjectName(m_strObjectName)) {
        return;
    }
    // Children are released first. Then every table and the parent pointer are cleared, which
    // breaks the shared_ptr links between parent and child.
    for (const auto& child : m_cChildren.Snapshot()) {
        child.value->Release(false);
    }
    m_ptrParent.reset();
    m_ptrCurrObjState.reset();
    m_ptrObjStates.Clear();
    m_ptrAnimationStates.Clear();
    m_ptrFrames.Clear();
    m_ptrFrameRegions.Clear();
    m_ptrSoundStates.Clear();
    m_ptrScriptStates.Clear();
    m_cChildren.Clear();
    m_ptrCurrentFrames.clear();
    m_ptrReturnState.clear();
    m_ptrDShowObj.reset();
    m_bIsReleased = true;
}

void GameObject::AddChildObject(const GameObjectPtr& newObject) {
    // A null object, or a name already taken, is ignored without a report.
    if (!newObject || !m_cChildren.Add(newObject->ObjectName(), newObject)) {
        return;
    }
    // A child added while this object is on is turned on at once; otherwise the next TurnOn does
    // it.
    if (m_bObjectOn) {
        newObject->TurnOn();
    }
}

void GameObject::RemoveChild(std::string_view Name) {
    GameObjectPtr* found = m_cChildren.Find(Name);
    if (!found) {
        return;
    }
    // The copy keeps the child alive through TurnOff and Remove.
    GameObjectPtr child = *found;
    child->TurnOff();
    m_cChildren.Remove(Name);
}

void GameObject::NotifyParent(const Message& message, bool& verifyMode, bool& isValid) {
    // The local copy keeps the parent alive while it handles the message; the observer sees the
    // message before the parent does.
    if (std::shared_ptr<ObjectParent> parent = m_ptrParent) {
        if (Tables().messageClimbObserver) {
            Tables().messageClimbObserver(*this, *parent, message);
        }
        parent->HandleMessage(message, Derived(), verifyMode, isValid);
    }
}

void GameObject::NotifyChild(const Message& message, std::string_view className) {
    for (const auto& child : m_cChildren.Snapshot()) {
        // Type names are compared case-insensitively. Each child gets fresh flags, and whatever
        // the handlers write to them is discarded.
        if (EqualsIgnoreCase(child.value->ObjectType(), className)) {
            bool verifyMode = false;
            bool isValid = false;
            child.value->HandleMessage(message, Derived(), verifyMode, isValid);
        }
    }
}

void GameObject::EnsureSoundPlayer() {
    // Created once, when first needed; ReleaseRecord resets it, so the next call after a release
    // makes a new one.
    if (!m_ptrDShowObj) {
        m_ptrDShowObj = std::make_shared<DShowObj>();
    }
}

}  // namespace oppelby
