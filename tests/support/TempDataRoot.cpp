/*
 * Makes a uniquely named folder in the system temporary directory for one test's data and removes
 * it on destruction. In between it writes, copies and reads files by paths relative to that
 * folder.
 */
#include "support/TempDataRoot.h"

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace oppelby::testing {

TempDataRoot::TempDataRoot() {
    // The process id and a counter shared by all instances in the process keep names apart, e.g.
    // marrowick-test-4242-3 for the third root in process 4242. Any leftover folder with that name
    // is removed first.
    static std::atomic<int> counter{0};
    m_path = std::filesystem::temp_directory_path() /
             ("marrowick-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

TempDataRoot::~TempDataRoot() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TempDataRoot::WriteFile(std::string_view relative,
                                              std::string_view bytes) const {
    std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode and truncation write the bytes exactly as given, CRLF included, replacing any
    // earlier content.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::filesystem::path TempDataRoot::CopyFixture(std::string_view fixture,
                                                std::string_view relative) const {
    std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(std::filesystem::path(MARROWICK_FIXTURES_DIR) / fixture, file,
                               std::filesystem::copy_options::overwrite_existing);
    return file;
}

void TempDataRoot::CopyFixtureTree(std::string_view fixtureFolder) const {
    std::filesystem::copy(std::filesystem::path(MARROWICK_FIXTURES_DIR) / fixtureFolder, m_path,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
}

std::string TempDataRoot::ReadFile(std::string_view relative) const {
    std::ifstream in(m_path / relative, std::ios::binary);
    if (!in) {
        // A missing file reads as the text "<missing>", not as an empty string, so tests can tell
        // the two apart.
        return "<missing>";
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace oppelby::testing
