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

namespace oppelby {
namespace {

constexpr int kHeaderLines = 9;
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

// Reads the header's lines in order; once the file runs out the rest keep
// their defaults, and the first missing line is reported.
class HeaderReader {
public:
    HeaderReader(TextStream& stream, std::string_view path) : m_stream(stream), m_strPath(path) {}

    bool Next(std::string& line) {
        ++m_nLine;
        if (m_stream.AtEndOfStream()) {
            if (!m_bShortReported) {
                ReportDataProblem(m_strPath, m_nLine,
                                  "line missing; an object header has " +
                                      std::to_string(kHeaderLines) + " lines");
                m_bShortReported = true;
            }
            return false;
        }
        line = m_stream.ReadLine();
        return true;
    }

    void Number(std::int16_t& value) {
        std::string line;
        if (Next(line)) {
            value = ReadDataNumber(line, Rounding::Down, m_strPath, m_nLine);
        }
    }

private:
    TextStream& m_stream;
    std::string_view m_strPath;
    int m_nLine = 0;
    bool m_bShortReported = false;
};

bool ReadObjectHeader(std::string_view path, ObjectHeader& header) {
    std::unique_ptr<TextStream> stream = OpenTextFile(path, TextFileMode::Read, false);
    if (!stream) {
        return false;
    }
    const std::string directory = GetObjectDirectory(path);
    HeaderReader reader(*stream, path);
    reader.Next(header.type);
    reader.Next(header.name);
    reader.Number(header.depth);
    std::int16_t unused = 0;
    reader.Number(unused);
    reader.Number(header.width);
    reader.Number(header.height);
    if (reader.Next(header.dataFile)) {
        header.dataFile = ResolvePathTokens(directory, header.dataFile);
    }
    if (reader.Next(header.childrenFile)) {
        header.childrenFile = ResolvePathTokens(directory, header.childrenFile);
    }
    reader.Next(header.preferences);
    return true;
}

std::vector<std::filesystem::path>& HeadersInLoad() {
    return Tables().headersInLoad;
}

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

GameObjectPtr CreateGameObject(std::string_view headerFilePath,
                               const std::shared_ptr<Surface>& drawingSurface,
                               const std::shared_ptr<ObjectParent>& parent) {
    // The real file, so that spellings in other cases or through ".." are one header.
    const Resolution real = ResolveDataPath(headerFilePath, FileAccess::Read);
    if (real.Ok() && IsInLoad(real.path)) {
        ReportDataProblem(headerFilePath, 0,
                          "a children file names this object inside itself; it is not loaded "
                          "there again");
        return nullptr;
    }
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
    arguments.dataFileName = DataPath(header.dataFile);
    arguments.depth = header.depth;
    arguments.Parent = parent;
    arguments.width = header.width;
    arguments.height = header.height;
    arguments.Children = header.childrenFile;
    arguments.preferences = header.preferences;
    arguments.DrawingSurfaceNew = drawingSurface;
    std::int16_t width = header.width;
    std::int16_t height = header.height;
    object->LoadObject(arguments, width, height);
    return object;
}

}  // namespace oppelby
