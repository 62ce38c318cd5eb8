// A fresh, empty data root in the temporary folder for one test, removed
// afterwards, with helpers to lay files in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace oppelby::testing {

class TempDataRoot {
public:
    TempDataRoot();
    ~TempDataRoot();
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Writes bytes to a file under the root (forward slashes), making its folders.
    std::filesystem::path WriteFile(std::string_view relative, std::string_view bytes) const;
    // Copies a file of tests/fixtures to a file under the root, making its folders.
    std::filesystem::path CopyFixture(std::string_view fixture, std::string_view relative) const;
    // Copies a folder of tests/fixtures, with everything in it, into the root.
    void CopyFixtureTree(std::string_view fixtureFolder) const;
    // The bytes of a file under the root, or "<missing>".
    std::string ReadFile(std::string_view relative) const;

private:
    std::filesystem::path m_path;
};

}  // namespace oppelby::testing
