#include "platform/FileResolver.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <system_error>

#include "core/TextCompare.h"

namespace oppelby {
namespace {

namespace fs = std::filesystem;

// Folder times only move in steps of a clock tick (two seconds on some file
// systems), so a change soon after a scan can leave the time as it was.
constexpr std::chrono::seconds kSettleTime{3};

// One spelling per folder, so cache keys built from the root and paths handed
// back by the engine meet.
fs::path Tidy(const fs::path& path) {
    fs::path tidy = path.lexically_normal();
    if (!tidy.has_filename() && tidy != tidy.root_path()) {
        tidy = tidy.parent_path();
    }
    return tidy;
}

// The components of a root-relative path. ".." is settled on the text alone,
// before any component is looked up, so a path cannot reach outside through a
// folder that happens to be missing; nothing when it would climb above the top.
std::optional<std::vector<std::string_view>> SplitRelative(std::string_view relative) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("\\/", start);
        if (end == std::string_view::npos) {
            end = relative.size();
        }
        std::string_view part = relative.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") {
            continue;
        }
        if (part == "..") {
            if (parts.empty()) {
                return std::nullopt;
            }
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    return parts;
}

}  // namespace

FileResolver::FileResolver(fs::path root) : m_root(Tidy(root)) {}

void FileResolver::SetUserFolder(fs::path folder) {
    m_userFolder = folder.empty() ? fs::path() : Tidy(folder);
}

Resolution FileResolver::Resolve(std::string_view relative, FileAccess access) {
    const std::optional<Parts> parts = SplitRelative(relative);
    if (!parts) {
        return {{}, ResolveProblem::OutsideRoot};
    }
    if (m_userFolder.empty()) {
        return ResolveUnder(m_root, *parts, access);
    }
    if (access == FileAccess::Write) {
        return ResolveForUser(*parts);
    }
    Resolution mine = ResolveUnder(m_userFolder, *parts, FileAccess::Read);
    std::error_code error;
    // The data root itself is found in the user folder only once that exists.
    if (mine.Ok() && (!parts->empty() || fs::is_directory(m_userFolder, error))) {
        mine.inUserFolder = true;
        return mine;
    }
    return ResolveUnder(m_root, *parts, FileAccess::Read);
}

Resolution FileResolver::ResolveInDataRoot(std::string_view relative) {
    const std::optional<Parts> parts = SplitRelative(relative);
    if (!parts) {
        return {{}, ResolveProblem::OutsideRoot};
    }
    return ResolveUnder(m_root, *parts, FileAccess::Read);
}

Resolution FileResolver::ResolveUnder(const fs::path& top, const Parts& parts, FileAccess access) {
    fs::path real = top;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::optional<std::string> entry = FindEntry(real, parts[i]);
        if (entry) {
            const bool link = IsLink(real, *entry);
            real /= *entry;
            if (link && (access == FileAccess::Write || !LeadsInside(real))) {
                return {{}, ResolveProblem::Link, false, real.string()};
            }
            continue;
        }
        bool newFile = access == FileAccess::Write && i + 1 == parts.size();
        // A miss has just listed the folder when it exists, so the cache tells
        // a missing folder from a missing file.
        if (!newFile || m_cListings.find(real.native()) == m_cListings.end()) {
            return {{}, ResolveProblem::Missing};
        }
        real /= parts[i];
    }
    Resolution found{real, ResolveProblem::None};
    found.within = top;
    return found;
}

// A write in the user folder: an existing copy there is written again; else
// the new file takes the data root's spelling, so the user folder is laid out
// like the data root, and its folders are made as the data root has them.
Resolution FileResolver::ResolveForUser(const Parts& parts) {
    std::error_code error;
    if (!fs::is_directory(m_userFolder, error)) {
        fs::create_directories(m_userFolder, error);
        if (error) {
            return {{}, ResolveProblem::Unwritable, false, error.message()};
        }
        // Only the player reads what the game keeps for them.
        fs::permissions(m_userFolder, fs::perms::owner_all, error);
        Invalidate();
    }
    fs::path mine = m_userFolder;
    std::optional<fs::path> shared = m_root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::optional<std::string> sharedName;
        if (shared) {
            sharedName = FindEntry(*shared, parts[i]);
            shared = sharedName ? std::optional<fs::path>(*shared / *sharedName) : std::nullopt;
        }
        if (std::optional<std::string> entry = FindEntry(mine, parts[i])) {
            const bool link = IsLink(mine, *entry);
            mine /= *entry;
            if (link) {
                return {{}, ResolveProblem::Link, false, mine.string()};
            }
            continue;
        }
        if (i + 1 == parts.size()) {
            mine /= sharedName ? *sharedName : std::string(parts[i]);
            break;
        }
        if (!shared || !fs::is_directory(*shared, error)) {
            return {{}, ResolveProblem::Missing};
        }
        mine /= *sharedName;
        if (!fs::create_directory(mine, error) && error) {
            return {{}, ResolveProblem::Unwritable, false, mine.string() + ": " + error.message()};
        }
        NoteCreated(mine);
    }
    Resolution found{mine, ResolveProblem::None, true};
    found.within = m_userFolder;
    return found;
}

bool FileResolver::IsLink(const fs::path& folder, const std::string& name) {
    const FolderListing* listing = Listing(folder, false);
    return listing != nullptr &&
           std::binary_search(listing->links.begin(), listing->links.end(), name);
}

bool FileResolver::LeadsInside(const fs::path& link) const {
    std::error_code error;
    const fs::path target = fs::canonical(link, error);
    if (error) {
        return false;
    }
    for (const fs::path& top : {m_root, m_userFolder}) {
        if (top.empty()) {
            continue;
        }
        const fs::path real = fs::canonical(top, error);
        if (error) {
            continue;
        }
        const fs::path relative = target.lexically_relative(real);
        if (!relative.empty() && *relative.begin() != "..") {
            return true;
        }
    }
    return false;
}

void FileResolver::NoteCreated(const fs::path& realPath) {
    fs::path file = Tidy(realPath);
    auto found = m_cListings.find(file.parent_path().native());
    if (found == m_cListings.end()) {
        return;
    }
    std::string name = file.filename().string();
    std::vector<std::string>& names = found->second.names[ToLowerAscii(name)];
    auto at = std::lower_bound(names.begin(), names.end(), name);
    if (at == names.end() || *at != name) {
        names.insert(at, std::move(name));
    }
}

void FileResolver::NoteDeleted(const fs::path& realPath) {
    fs::path file = Tidy(realPath);
    auto found = m_cListings.find(file.parent_path().native());
    if (found != m_cListings.end()) {
        std::string name = file.filename().string();
        auto group = found->second.names.find(ToLowerAscii(name));
        if (group != found->second.names.end()) {
            std::erase(group->second, name);
            std::erase(found->second.links, name);
            if (group->second.empty()) {
                found->second.names.erase(group);
            }
        }
    }
    // A deleted folder takes its listings, and those of the folders in it, along.
    const std::string& folder = file.native();
    std::erase_if(m_cListings, [&folder](const auto& listing) {
        const std::string& key = listing.first;
        return key.starts_with(folder) &&
               (key.size() == folder.size() || key[folder.size()] == '/');
    });
}

void FileResolver::Invalidate() {
    m_cListings.clear();
}

std::optional<std::string> FileResolver::FindEntry(const fs::path& folder, std::string_view name) {
    std::string key = ToLowerAscii(name);
    // A hit in the cached listing is trusted as it is; only a miss asks the
    // file system whether the folder has changed since.
    for (bool refresh : {false, true}) {
        FolderListing* listing = Listing(folder, refresh);
        if (listing == nullptr) {
            return std::nullopt;
        }
        auto group = listing->names.find(key);
        if (group != listing->names.end() && !group->second.empty()) {
            const std::vector<std::string>& names = group->second;
            if (std::binary_search(names.begin(), names.end(), name)) {
                return std::string(name);
            }
            return names.front();
        }
    }
    return std::nullopt;
}

FileResolver::FolderListing* FileResolver::Listing(const fs::path& folder, bool refresh) {
    auto found = m_cListings.find(folder.native());
    if (found != m_cListings.end()) {
        if (!refresh) {
            return &found->second;
        }
        std::error_code error;
        fs::file_time_type modified = fs::last_write_time(folder, error);
        if (!error && found->second.settled && modified == found->second.modified) {
            return &found->second;
        }
    }
    FolderListing fresh;
    if (!Scan(folder, fresh)) {
        if (found != m_cListings.end()) {
            m_cListings.erase(found);
        }
        return nullptr;
    }
    FolderListing& slot = m_cListings[folder.native()];
    slot = std::move(fresh);
    return &slot;
}

bool FileResolver::Scan(const fs::path& folder, FolderListing& listing) {
    std::error_code error;
    // Taken before listing, so a change made while listing shows as a newer time.
    listing.modified = fs::last_write_time(folder, error);
    if (error) {
        return false;
    }
    listing.settled = fs::file_time_type::clock::now() - listing.modified > kSettleTime;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::string name = entries->path().filename().string();
        std::error_code linkError;
        if (entries->is_symlink(linkError)) {
            listing.links.push_back(name);
        }
        listing.names[ToLowerAscii(name)].push_back(std::move(name));
    }
    if (error) {
        return false;
    }
    std::sort(listing.links.begin(), listing.links.end());
    for (auto& [lower, names] : listing.names) {
        std::sort(names.begin(), names.end());
    }
    return true;
}

}  // namespace oppelby
