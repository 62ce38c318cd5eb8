/*
 * Builds game objects from header files through a table of keyword creators kept in ObjectTables.
 * CreateGameObject resolves the header's real path and refuses it if it is already being loaded
 * higher up or if the load stack is full. Otherwise it pushes the header for the length of the
 * call, reads the nine header lines, asks the registered creator for an object and hands the
 * header's values to LoadObject. LoadObject may reach CreateGameObject again for children, so the
 * stack of headers in load is what stops a chain of children files from looping. TreeLevels
 * measures a built tree without recursion.
 */
#include "objects/ObjectFactory.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/KeyedList.h"
#include "core/TextCompare.h"
#include "data/DataFiles.h"
#include "data/DataNumber.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/RecordReader.h"

namespace oppelby {
namespace {

// A keyword of the data that deliberately makes no object.
constexpr std::string_view kNoObjectKeyword = "playareasquare";

KeyedList<ObjectCreator>& ObjectTypes() {
    return Tables().objectTypes;
}

struct ObjectHeader {
    std::string type;
    std::string name;
    std::int16_t depth = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::string dataFile = "nothing";
    std::string childrenFile = "nothing";
    std::string preferences;
};

// The type, name, depth, an unused number, width, height, the data file, the
// children file and the preferences.
constexpr RecordShape kHeaderRecord{9, "the object header of 9 lines", false,
                                    "the lines it lacks keep their defaults"};

// Gives false only when the file cannot be opened. A short record still succeeds, and each line it
// lacks keeps the field's default: a header of six lines keeps "nothing" for both files and an
// empty preferences string.
bool ReadObjectHeader(std::string_view path, ObjectHeader& header) {
    RecordReader file{std::string(path)};
    if (!file.IsOpen()) {
        return false;
    }
    const Record lines = file.ReadRecord(kHeaderRecord);
    const auto read = [&lines](std::size_t index, std::string& text) {
        if (lines.Has(index)) {
            text = lines[index];
        }
    };
    // Numbers are rounded down, and the header path and the number's own line go along with the
    // text. The fourth line is read the same way and then discarded.
    const auto number = [&lines, path](std::size_t index, std::int16_t& value) {
        if (lines.Has(index)) {
            value = ReadDataNumber(lines[index], Rounding::Down, path, lines.LineNumber(index));
        }
    };
    read(0, header.type);
    read(1, header.name);
    number(2, header.depth);
    std::int16_t unused = 0;
    number(3, unused);
    number(4, header.width);
    number(5, header.height);
    // Only the data and children lines are resolved with the header's folder; the type, name and
    // preferences are kept as written.
    const std::string directory = GetObjectDirectory(path);
    if (lines.Has(6)) {
        header.dataFile = ResolvePathTokens(directory, lines[6]);
    }
    if (lines.Has(7)) {
        header.childrenFile = ResolvePathTokens(directory, lines[7]);
    }
    read(8, header.preferences);
    return true;
}

std::vector<std::filesystem::path>& HeadersInLoad() {
    return Tables().headersInLoad;
}

// Pushes on construction and pops on destruction, so every return from CreateGameObject, early or
// not, shrinks the stack. Nested loads therefore see exactly the headers above them.
class HeaderInLoad {
public:
    explicit HeaderInLoad(std::filesystem::path header) {
        HeadersInLoad().push_back(std::move(header));
    }
    ~HeaderInLoad() { HeadersInLoad().pop_back(); }
    HeaderInLoad(const HeaderInLoad&) = delete;
    HeaderInLoad& operator=(const HeaderInLoad&) = delete;
};

bool IsInLoad(const std::filesystem::path& header) {
    const std::vector<std::filesystem::path>& headers = HeadersInLoad();
    return std::find(headers.begin(), headers.end(), header) != headers.end();
}

// The no-object keyword gives none before the table is consulted, so a creator registered under it
// is never called; an unknown keyword also gives none.
GameObjectPtr CreateObjectOfType(std::string_view keyword) {
    if (EqualsIgnoreCase(keyword, kNoObjectKeyword)) {
        return nullptr;
    }
    const ObjectCreator* create = ObjectTypes().Find(keyword);
    return create ? (*create)() : nullptr;
}

}  // namespace

void RegisterObjectType(std::string_view keyword, ObjectCreator create) {
    ObjectTypes().Add(keyword, std::move(create));
}

void ClearObjectTypes() {
    ObjectTypes().Clear();
}

// Walks depth first with an explicit stack of (object, level) pairs, the root at level 1. A root
// with one child and one grandchild gives 3; a null root gives 0.
std::size_t TreeLevels(const GameObjectPtr& root) {
    std::size_t deepest = 0;
    std::vector<std::pair<const GameObject*, std::size_t>> pending;
    if (root) {
        pending.emplace_back(root.get(), 1);
    }
    while (!pending.empty()) {
        const auto [object, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        // Once an object past kMaxObjectNesting is reached, the walk stops before pushing its
        // children. Every level seen so far is at most one more than the limit, so the result
        // never exceeds kMaxObjectNesting + 1.
        if (level > kMaxObjectNesting) {
            break;
        }
        for (const auto& child : object->Children()) {
            pending.emplace_back(child.value.get(), level + 1);
        }
    }
    return deepest;
}

GameObjectPtr CreateGameObject(std::string_view headerFilePath,
                               const std::shared_ptr<Surface>& drawingSurface,
                               const std::shared_ptr<ObjectParent>& parent) {
    // The real file, so that spellings in other cases or through ".." are one header.
    const Resolution real = ResolveDataPath(headerFilePath, FileAccess::Read);
    // Comparing resolved paths catches a header reached again under another spelling. If A's
    // children name B and B's name A, A and then B load, and the second A is refused.
    if (real.Ok() && IsInLoad(real.path)) {
        ReportDataProblem(headerFilePath, 0,
                          "a children file names this object inside itself; it is not loaded "
                          "there again");
        return nullptr;
    }
    // Checked before the push, so at most kMaxObjectNesting headers are ever in load at once and
    // the next nested call is refused.
    if (HeadersInLoad().size() >= kMaxObjectNesting) {
        ReportDataProblem(headerFilePath, 0,
                          "objects nest deeper than " + std::to_string(kMaxObjectNesting) +
                              " levels through their children files; this one is left out");
        return nullptr;
    }
    // Pushed before the header is read, so every object that LoadObject creates beneath this one
    // sees this header as in load.
    const HeaderInLoad inLoad(real.path);
    ObjectHeader header;
    if (!ReadObjectHeader(headerFilePath, header)) {
        return nullptr;
    }
    GameObjectPtr object = CreateObjectOfType(header.type);
    if (!object) {
        ReportDataProblem(headerFilePath, 1,
                          "Could not identify the object \"" + header.type + "\"");
        return nullptr;
    }
    ObjectLoadArguments arguments;
    arguments.objType = header.type;
    arguments.objName = header.name;
    // Only the data file becomes a data path here; the children file goes on as the header gave
    // it, or "nothing" when the line is absent.
    arguments.dataFileName = DataPath(header.dataFile);
    arguments.depth = header.depth;
    arguments.Parent = parent;
    arguments.width = header.width;
    arguments.height = header.height;
    arguments.Children = header.childrenFile;
    arguments.preferences = header.preferences;
    arguments.DrawingSurfaceNew = drawingSurface;
    // Width and height go in again as separate locals, which are not read after the call.
    std::int16_t width = header.width;
    std::int16_t height = header.height;
    object->LoadObject(arguments, width, height);
    return object;
}

}  // namespace oppelby
