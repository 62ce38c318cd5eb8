/*
 * Maps the game's data paths, which are strings beginning with the data root kept in
 * Settings().g_strAppPath, onto real files through a FileResolver held in the data layer. Every
 * access goes through ResolveDataPath. It refuses paths outside the root, reports link and
 * unwritable-folder problems, and passes each resolved path to any path observer. When the data
 * root is shared, a player folder lies over it: deletions touch only the player's files, written
 * files go to the player folder, and appending to an installed file first copies it there. The
 * resolver is rebuilt lazily whenever the stored root string changes.
 */
#include "data/DataFiles.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/StringFunctions.h"
#include "core/TextCompare.h"
#include "data/DataReport.h"
#include "data/DataState.h"
#include "data/ProcessSettings.h"
#include "platform/Platform.h"
#include "platform/UserFolder.h"
#include "platform/WholeFile.h"

namespace oppelby {
namespace {

std::unique_ptr<FileResolver>& Resolver() {
    return DataLayer().resolver;
}

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

}  // namespace

// Only a shared data root gets a player folder; otherwise the empty path means no player folder is
// used.
void SetDataRoot(const std::filesystem::path& folder) {
    std::filesystem::path userFolder;
    if (DataRootIsShared(folder)) {
        userFolder = PlayerFolder();
        if (userFolder.empty()) {
            ReportWarning(
                "No folder is known for the player's files (neither XDG_DATA_HOME nor "
                "HOME is set); nothing the game writes can be kept");
        }
    }
    SetDataRoot(folder, userFolder);
}

void SetDataRoot(const std::filesystem::path& folder, const std::filesystem::path& userFolder) {
    // Trailing separators are cut, but one character is kept so a bare "/" survives; "/data//"
    // becomes "/data".
    std::string root = folder.lexically_normal().string();
    while (root.size() > 1 && IsSeparator(root.back())) {
        root.pop_back();
    }
    // The root string and the resolver's root are set together, because DataFileResolver compares
    // them to detect a changed root.
    Settings().g_strAppPath = root;
    Resolver() = std::make_unique<FileResolver>(std::filesystem::path(root));
    Resolver()->SetUserFolder(userFolder);
}

FileResolver& DataFileResolver() {
    // Any later change to g_strAppPath makes the next call rebuild the resolver and recompute the
    // player folder. An empty setting falls back to the current directory.
    if (!Resolver() || Resolver()->Root().native() != Settings().g_strAppPath) {
        SetDataRoot(Settings().g_strAppPath.empty()
                        ? std::filesystem::current_path()
                        : std::filesystem::path(Settings().g_strAppPath));
    }
    return *Resolver();
}

std::string DataPath(std::string_view rootRelative) {
    // Plain concatenation: no separator is added, so the relative part must begin with one.
    return Settings().g_strAppPath + std::string(rootRelative);
}

Resolution ResolveDataPath(std::string_view path, FileAccess access) {
    FileResolver& resolver = DataFileResolver();
    const std::string& root = Settings().g_strAppPath;
    // A textual prefix test. A path equal to the root, or the root followed directly by a name,
    // also passes here and is sorted out next.
    bool underRoot = path.substr(0, root.size()) == root;
    if (!underRoot) {
        ReportDataProblem(path, 0, "refused: the path lies outside the data folder " + root);
        return Resolution{{}, ResolveProblem::OutsideRoot};
    }
    std::string_view relative = path.substr(root.size());
    // With root "/game", "/gamefiles/x" passes the prefix test but is treated here as missing,
    // without a report.
    if (!relative.empty() && !IsSeparator(relative.front())) {
        // "<root>name": a sibling of the data folder, which cannot be a data file.
        return Resolution{{}, ResolveProblem::Missing};
    }
    Resolution resolution = resolver.Resolve(relative, access);
    if (resolution.problem == ResolveProblem::OutsideRoot) {
        ReportDataProblem(path, 0, "refused: the path leaves the data folder");
    } else if (resolution.problem == ResolveProblem::Link) {
        ReportDataProblem(path, 0,
                          access == FileAccess::Write
                              ? "refused to write: " + resolution.failure +
                                    " is a link, and the game writes no file through a link"
                              : "refused: " + resolution.failure +
                                    " is a link that leads out of the data folder");
    } else if (resolution.problem == ResolveProblem::Unwritable) {
        // One report for the folder, however many files it fails.
        ReportWarning("The player's files cannot be saved in " + resolver.UserFolder().string() +
                      " (" + resolution.failure + "); the game plays on without keeping them");
    }
    // The observer is told only about paths that resolved.
    if (resolution.Ok() && DataLayer().pathObserver) {
        DataLayer().pathObserver(resolution.path, access);
    }
    return resolution;
}

std::string ShownDataPath(std::string_view path) {
    const std::string& root = Settings().g_strAppPath;
    // Without a player folder, or for a path not under the root, the path is shown as given.
    // Otherwise, when a read would find the player's copy, that copy's real path is shown.
    if (!Resolver() || Resolver()->UserFolder().empty() || !path.starts_with(root)) {
        return std::string(path);
    }
    const Resolution resolution = Resolver()->Resolve(path.substr(root.size()), FileAccess::Read);
    return resolution.inUserFolder ? resolution.path.string() : std::string(path);
}

bool FileExists(std::string_view path) {
    Resolution resolution = ResolveDataPath(path, FileAccess::Read);
    std::error_code error;
    // In the error_code form, a failed status check gives false instead of throwing.
    return resolution.Ok() && std::filesystem::is_regular_file(resolution.path, error);
}

void DeleteFileIfExists(std::string_view path) {
    Resolution resolution = ResolveDataPath(path, FileAccess::Read);
    std::error_code error;
    if (!resolution.Ok() || !std::filesystem::is_regular_file(resolution.path, error)) {
        return;
    }
    // With a player folder, a file found outside it is an installed file and is kept.
    if (!resolution.inUserFolder && !DataFileResolver().UserFolder().empty()) {
        ReportWarning("Could not delete " + resolution.path.string() +
                      ": it belongs to the installed game, which is never changed");
        return;
    }
    // The resolver is told of the deletion only after a successful remove.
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
    // A file that is not found and not to be created is reported to the player in a message box.
    if (!exists && !create) {
        CurrentPlatform().ShowMessageBox(
            kProductCaption, "File " + std::string(path) + " not found", MessageBoxButtons::Ok);
        return nullptr;
    }
    // A path outside the root was already reported by the read resolution and gets no second
    // attempt.
    if (existing.problem == ResolveProblem::OutsideRoot) {
        return nullptr;
    }
    // A file of a shared data folder is read where it lies; what is written
    // goes to the player's folder.
    const bool writesHere = !DataFileResolver().UserFolder().empty() && !existing.inUserFolder &&
                            (mode != TextFileMode::Read || !exists);
    // Anything written is resolved for writing, which passes no link.
    Resolution target = exists && !writesHere && mode == TextFileMode::Read
                            ? existing
                            : ResolveDataPath(path, FileAccess::Write);
    if (!target.Ok()) {
        // A missing folder for the write target gets a warning; other refusals give nothing more
        // here.
        if (target.problem == ResolveProblem::Missing) {
            ReportWarning("Could not create " + std::string(path) + ": its folder does not exist");
        }
        return nullptr;
    }
    // targetExists is taken before opening, so a file that the open creates is noted as created
    // afterwards.
    const bool targetExists = std::filesystem::is_regular_file(target.path, error);
    std::string failure;
    // Appending to an installed file with no player copy yet first copies its bytes into the
    // player folder, so the stream adds to them.
    if (exists && writesHere && mode == TextFileMode::Append && !targetExists) {
        // Appending starts from the installed file's lines.
        const std::optional<std::string> bytes = ReadWholeFile(existing.path, &failure);
        if (!bytes || !ReplaceWholeFile(target.path, *bytes, &failure, target.within)) {
            ReportWarning("Could not open " + std::string(path) + ": " + failure);
            return nullptr;
        }
    }
    std::unique_ptr<TextStream> stream =
        TextStream::Open(target.path, mode, create, &failure, target.within);
    if (!stream) {
        ReportWarning("Could not open " + std::string(path) + ": " + failure);
        return nullptr;
    }
    if (!targetExists) {
        DataFileResolver().NoteCreated(target.path);
    }
    return stream;
}

void RemoveLeftoverTemporaryFiles() {
    FileResolver& resolver = DataFileResolver();
    // Leftover temporary files are cleaned in the player folder when there is one, and in the data
    // root otherwise.
    const std::filesystem::path& top =
        resolver.UserFolder().empty() ? resolver.Root() : resolver.UserFolder();
    std::error_code error;
    // Links are not followed: nothing outside the folder is touched.
    std::filesystem::recursive_directory_iterator entry(top, error);
    // An error in the walk ends it quietly; a failed removal only skips that file.
    for (const std::filesystem::recursive_directory_iterator end; !error && entry != end;
         entry.increment(error)) {
        const std::filesystem::path& path = entry->path();
        std::error_code removeError;
        // is_symlink is tested on the entry itself, so a link to a file is left in place.
        if (!entry->is_symlink(removeError) && entry->is_regular_file(removeError) &&
            IsLeftoverTemporaryFile(path.filename().string()) &&
            std::filesystem::remove(path, removeError)) {
            resolver.NoteDeleted(path);
            ReportWarning("Removed " + path.lexically_relative(top).string() +
                          ", left by a save that was cut short");
        }
    }
}

bool KeepDamagedCopy(std::string_view path, std::string& error) {
    const Resolution source = ResolveDataPath(path, FileAccess::Read);
    const Resolution copy = ResolveDataPath(std::string(path) + ".bad", FileAccess::Write);
    // Both the source and the ".bad" copy must resolve, the copy for writing, before anything is
    // read.
    if (!source.Ok() || !copy.Ok()) {
        error = "the path is refused";
        return false;
    }
    const std::optional<std::string> bytes = ReadWholeFile(source.path, &error);
    if (!bytes || !ReplaceWholeFile(copy.path, *bytes, &error, copy.within)) {
        return false;
    }
    DataFileResolver().NoteCreated(copy.path);
    return true;
}

std::vector<std::string> ListDataFolder(std::string_view folderPath) {
    std::vector<std::string> names;
    Resolution folder = ResolveDataPath(folderPath, FileAccess::Read);
    std::error_code error;
    if (!folder.Ok() || !std::filesystem::is_directory(folder.path, error)) {
        return names;
    }
    // The resolved folder comes first. The installed folder follows it only when the folder
    // resolved into the player folder.
    std::vector<std::filesystem::path> folders = {folder.path};
    if (folder.inUserFolder) {
        // The player's copies lie over the installed files of the same folder.
        const std::string& root = Settings().g_strAppPath;
        Resolution shared = DataFileResolver().ResolveInDataRoot(folderPath.substr(root.size()));
        if (shared.Ok()) {
            folders.push_back(shared.path);
        }
    }
    for (const std::filesystem::path& real : folders) {
        // Names are checked for duplicates only against earlier folders' names, ignoring case, so
        // a player's copy hides the installed file of the same name. A player "A.bmp" and an
        // installed "a.bmp" list "A.bmp" once.
        const auto above = static_cast<std::ptrdiff_t>(names.size());
        for (std::filesystem::directory_iterator entry(real, error), end; !error && entry != end;
             entry.increment(error)) {
            std::string name = entry->path().filename().string();
            const bool listed =
                std::any_of(names.begin(), names.begin() + above,
                            [&name](const auto& known) { return EqualsIgnoreCase(known, name); });
            // Only regular files are listed; subfolders are skipped.
            if (!listed && entry->is_regular_file(error)) {
                names.push_back(std::move(name));
            }
        }
        // The error is cleared so that a failure in one folder does not stop the next.
        error.clear();
    }
    // Sorted by byte value, so the order is case-sensitive: "B.bmp" comes before "a.bmp".
    std::sort(names.begin(), names.end());
    return names;
}

std::string GetObjectDirectory(std::string_view filePath) {
    // Returns what SF_remove leaves, up to and including its last separator, or empty when there
    // is none; "Rooms\\x.dat" gives "Rooms\\".
    std::string relative = SF_remove(filePath, Settings().g_strAppPath);
    std::size_t lastSeparator = relative.find_last_of("\\/");
    return lastSeparator == std::string::npos ? std::string()
                                              : relative.substr(0, lastSeparator + 1);
}

}  // namespace oppelby
