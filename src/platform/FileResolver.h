// The one place that knows where a data file lives. Data files name paths
// with backslashes and in any letter case; the resolver turns a root-relative
// path into a real one on a case-sensitive file system, matching each
// component without regard to case (folder listings are cached), and refuses
// paths that would leave the data root.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace oppelby {

enum class FileAccess {
    Read,   // every component must exist
    Write,  // the folders must exist; the file may not yet (an existing file in another case is
            // reused)
};

enum class ResolveProblem {
    None,
    Missing,      // a component does not exist (or, for writing, a folder is missing)
    OutsideRoot,  // the path climbs above the data root
};

struct Resolution {
    std::filesystem::path path;  // empty unless problem is None
    ResolveProblem problem = ResolveProblem::None;

    bool Ok() const { return problem == ResolveProblem::None; }
};

class FileResolver {
public:
    explicit FileResolver(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }

    // relative: "\Info\Hall\hallobj.txt", "Info/hall", "" (the root itself). Both
    // separators are accepted, empty and "." components are skipped and ".." climbs,
    // but never above the root.
    Resolution Resolve(std::string_view relative, FileAccess access);

    // Tell the cache that a file was created or deleted through the engine.
    void NoteCreated(const std::filesystem::path& realPath);
    void NoteDeleted(const std::filesystem::path& realPath);
    // Forget every cached listing.
    void Invalidate();

private:
    struct FolderListing {
        std::filesystem::file_time_type modified;
        // False while the folder's time was too recent to tell a later change by it:
        // a miss then rescans even though the time looks unchanged.
        bool settled = false;
        // lower-case name -> real names that fold to it, sorted
        std::unordered_map<std::string, std::vector<std::string>> names;
    };

    // The real name in folder matching name without regard to case (an exact match wins).
    std::optional<std::string> FindEntry(const std::filesystem::path& folder,
                                         std::string_view name);
    FolderListing* Listing(const std::filesystem::path& folder, bool refresh);
    static bool Scan(const std::filesystem::path& folder, FolderListing& listing);

    std::filesystem::path m_root;
    std::unordered_map<std::string, FolderListing> m_cListings;
};

}  // namespace oppelby
