// The one place that knows where a data file lives. Data files name paths
// with backslashes and in any letter case; the resolver turns a root-relative
// path into a real one on a case-sensitive file system, matching each
// component without regard to case (folder listings are cached), and refuses
// paths that would leave the data root. With a user folder (an installed game,
// whose data root is shared and read-only), that folder lies over the data
// root: reads look there first, and every write goes there, laid out like the
// data root, so the data root itself is never written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace oppelby {

enum class FileAccess {
    Read,   // every component must exist
    Write,  // the folders must exist; the file may not yet (an existing file in another case is
            // reused). With a user folder, its folders are made there as the data root has them.
};

enum class ResolveProblem {
    None,
    Missing,      // a component does not exist (or, for writing, a folder is missing)
    OutsideRoot,  // the path climbs above the data root
    Unwritable,   // a folder of the user folder could not be made
    Link,         // a write would go through a link, or a read through one leading out
};

struct Resolution {
    Resolution() = default;
    Resolution(std::filesystem::path real, ResolveProblem found, bool userCopy = false,
               std::string why = {})
        : path(std::move(real)), problem(found), inUserFolder(userCopy), failure(std::move(why)) {}

    std::filesystem::path path;  // empty unless problem is None
    ResolveProblem problem = ResolveProblem::None;
    bool inUserFolder = false;  // the path lies in the user folder, not the data root
    std::string failure;        // why, for Unwritable; the link, for Link
    // The folder the path lies in: the data root or the user folder. Writers
    // follow no link below it.
    std::filesystem::path within;

    bool Ok() const { return problem == ResolveProblem::None; }
};

class FileResolver {
public:
    explicit FileResolver(std::filesystem::path root);

    const std::filesystem::path& Root() const { return m_root; }
    // Empty when the files the game writes lie in the data root itself.
    const std::filesystem::path& UserFolder() const { return m_userFolder; }
    // The folder need not exist yet: the first write makes it.
    void SetUserFolder(std::filesystem::path folder);

    // relative: "\Info\Hall\hallobj.txt", "Info/hall", "" (the root itself). Both
    // separators are accepted, empty and "." components are skipped and ".." climbs,
    // but never above the root. A read may pass a link only when it leads to a
    // place inside the data root or the user folder; a write passes none.
    Resolution Resolve(std::string_view relative, FileAccess access);
    // Where the path lies in the data root alone, past any copy in the user folder.
    Resolution ResolveInDataRoot(std::string_view relative);

    // Tell the cache that a file was created or deleted through the engine.
    void NoteCreated(const std::filesystem::path& realPath);
    void NoteDeleted(const std::filesystem::path& realPath);
    // Forget every cached listing.
    void Invalidate();

private:
    using Parts = std::vector<std::string_view>;

    struct FolderListing {
        std::filesystem::file_time_type modified;
        // False while the folder's time was too recent to tell a later change by it:
        // a miss then rescans even though the time looks unchanged.
        bool settled = false;
        // lower-case name -> real names that fold to it, sorted
        std::unordered_map<std::string, std::vector<std::string>> names;
        // The real names that are links.
        std::vector<std::string> links;
    };

    Resolution ResolveUnder(const std::filesystem::path& top, const Parts& parts,
                            FileAccess access);
    Resolution ResolveForUser(const Parts& parts);
    // The real name in folder matching name without regard to case (an exact match wins).
    std::optional<std::string> FindEntry(const std::filesystem::path& folder,
                                         std::string_view name);
    bool IsLink(const std::filesystem::path& folder, const std::string& name);
    // Whether a link's target lies inside the data root or the user folder.
    bool LeadsInside(const std::filesystem::path& link) const;
    FolderListing* Listing(const std::filesystem::path& folder, bool refresh);
    static bool Scan(const std::filesystem::path& folder, FolderListing& listing);

    std::filesystem::path m_root;
    std::filesystem::path m_userFolder;
    std::unordered_map<std::string, FolderListing> m_cListings;
};

}  // namespace oppelby
