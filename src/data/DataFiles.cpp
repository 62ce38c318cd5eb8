#include "data/DataFiles.h"

#include <algorithm>
#include <system_error>

#include "core/StringFunctions.h"
#include "data/DataReport.h"
#include "data/DataState.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"

namespace oppelby {
namespace {

std::unique_ptr<FileResolver>& Resolver() {
    return DataLayer().resolver;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

void SetDataRoot(const std::filesystem::path& folder) {
    std::string root = folder.lexically_normal().string();
    while (root.size() > 1 && IsSeparator(root.back())) {
        root.pop_back();
    }
    Settings().g_strAppPath = root;
    Resolver() = std::make_unique<FileResolver>(std::filesystem::path(root));
}

FileResolver& DataFileResolver() {
    if (!Resolver() || Resolver()->Root().native() != Settings().g_strAppPath) {
        SetDataRoot(Settings().g_strAppPath.empty()
                        ? std::filesystem::current_path()
                        : std::filesystem::path(Settings().g_strAppPath));
    }
    return *Resolver();
}

std::string DataPath(std::string_view rootRelative) {
    return Settings().g_strAppPath + std::string(rootRelative);
}

Resolution ResolveDataPath(std::string_view path, FileAccess access) {
    FileResolver& resolver = DataFileResolver();
    const std::string& root = Settings().g_strAppPath;
    bool underRoot = path.substr(0, root.size()) == root;
    if (!underRoot) {
        ReportWarning("Refused the path " + std::string(path) +
                      ": it lies outside the data folder " + root);
        return Resolution{{}, ResolveProblem::OutsideRoot};
    }
    std::string_view relative = path.substr(root.size());
    if (!relative.empty() && !IsSeparator(relative.front())) {
        // "<root>name": a sibling of the data folder, which cannot be a data file.
        return Resolution{{}, ResolveProblem::Missing};
    }
    Resolution resolution = resolver.Resolve(relative, access);
    if (resolution.problem == ResolveProblem::OutsideRoot) {
        ReportWarning("Refused the path " + std::string(path) + ": it leaves the data folder");
    }
    return resolution;
}

bool FileExists(std::string_view path) {
    Resolution resolution = ResolveDataPath(path, FileAccess::Read);
    std::error_code error;
    return resolution.Ok() && std::filesystem::is_regular_file(resolution.path, error);
}

void DeleteFileIfExists(std::string_view path) {
    Resolution resolution = ResolveDataPath(path, FileAccess::Read);
    std::error_code error;
    if (!resolution.Ok() || !std::filesystem::is_regular_file(resolution.path, error)) {
        return;
    }
    if (std::filesystem::remove(resolution.path, error)) {
        DataFileResolver().NoteDeleted(resolution.path);
    } else {
        ReportWarning("Could not delete " + resolution.path.string() + ": " + error.message());
    }
}

std::unique_ptr<TextStream> OpenTextFile(std::string_view path, TextFileMode mode, bool create) {
    Resolution existing = ResolveDataPath(path, FileAccess::Read);
    std::error_code error;
    bool exists = existing.Ok() && std::filesystem::is_regular_file(existing.path, error);
    if (!exists && !create) {
        CurrentPlatform().ShowMessageBox(
            kProductCaption, "File " + std::string(path) + " not found", MessageBoxButtons::Ok);
        return nullptr;
    }
    if (existing.problem == ResolveProblem::OutsideRoot) {
        return nullptr;
    }
    Resolution target = exists ? existing : ResolveDataPath(path, FileAccess::Write);
    if (!target.Ok()) {
        ReportWarning("Could not create " + std::string(path) + ": its folder does not exist");
        return nullptr;
    }
    std::string failure;
    std::unique_ptr<TextStream> stream = TextStream::Open(target.path, mode, create, &failure);
    if (!stream) {
        ReportWarning("Could not open " + std::string(path) + ": " + failure);
        return nullptr;
    }
    if (!exists) {
        DataFileResolver().NoteCreated(target.path);
    }
    return stream;
}

std::vector<std::string> ListDataFolder(std::string_view folderPath) {
    std::vector<std::string> names;
    Resolution folder = ResolveDataPath(folderPath, FileAccess::Read);
    std::error_code error;
    if (!folder.Ok() || !std::filesystem::is_directory(folder.path, error)) {
        return names;
    }
    for (std::filesystem::directory_iterator entry(folder.path, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            names.push_back(entry->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string GetObjectDirectory(std::string_view filePath) {
    std::string relative = SF_remove(filePath, Settings().g_strAppPath);
    std::size_t lastSeparator = relative.find_last_of("\\/");
    return lastSeparator == std::string::npos ? std::string()
                                              : relative.substr(0, lastSeparator + 1);
}

}  // namespace oppelby
