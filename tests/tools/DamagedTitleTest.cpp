// Damaged copies of the fixture title, made with a fixed seed, one damage a
// copy, each checked with --check-data's own check. The check must end every
// time, and must report every damage of the kinds that always leave wrong
// data: a file emptied, deleted or overwritten with binary junk, and in a
// text file lines ended by CR alone, a long junk line among its first four
// lines and a path that climbs out of the data folder. The other
// kinds can leave data that is wrong only in meaning, which no checker can
// see, so only their counts are kept: a file cut at or inside a line (a list
// one entry shorter, "120" cut to "12"), two lines swapped (two children or
// two numbers trading places), a byte flipped (a letter of a message), a huge
// number (it may land on a line no reader uses), and any damage inside a
// picture's pixels or a sound's samples (a decoder shows what is left).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/DataCheckRun.h"
#include "app/EngineScope.h"
#include "support/TempDataRoot.h"
#include "tools/DataCheck.h"

namespace oppelby {
namespace {

using testing::TempDataRoot;
namespace fs = std::filesystem;

enum class Damage {
    Emptied,
    Deleted,
    Garbage,
    CrOnly,
    LongLine,
    ClimbingPath,
    HugeNumber,
    CutAtLine,
    CutInLine,
    Swapped,
    Flipped
};

constexpr const char* kDamageNames[] = {
    "emptied",     "deleted",       "garbage",       "CR-only", "long line", "climbing path",
    "huge number", "cut at a line", "cut in a line", "swapped", "flipped"};

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class DamagedTitle {
public:
    DamagedTitle() : m_random(20240611u) {
        m_root.CopyFixtureTree("title");
        for (const auto& entry : fs::recursive_directory_iterator(m_root.Path())) {
            const std::string relative = fs::relative(entry.path(), m_root.Path()).string();
            if (entry.is_regular_file() && relative.starts_with("Info/")) {
                m_cFiles.push_back(relative);
            }
        }
    }

    std::size_t Below(std::size_t limit) {
        return limit == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, limit - 1)(m_random);
    }

    const TempDataRoot& Root() const { return m_root; }
    const std::vector<std::string>& Files() const { return m_cFiles; }

    // The damaged bytes, or none when the damage leaves the file as it was.
    std::optional<std::string> Damaged(const std::string& bytes, Damage damage) {
        std::string out = bytes;
        std::vector<std::string> lines = Lines(bytes);
        switch (damage) {
            case Damage::Emptied:
                out.clear();
                break;
            case Damage::Deleted:
                return std::nullopt;
            case Damage::Garbage:
                out.clear();
                for (int byte = 0; byte < 200; ++byte) {
                    out.push_back(static_cast<char>(1 + Below(255)));
                }
                break;
            case Damage::ClimbingPath: {
                // A path that would leave the data folder.
                const auto path = std::find_if(
                    lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find('\\') != std::string::npos; });
                if (path == lines.end()) {
                    return std::nullopt;
                }
                *path = "\\..\\..\\..\\..\\..\\etc\\passwd\r";
                out = Join(lines);
                break;
            }
            case Damage::CrOnly:
                std::erase(out, '\n');
                break;
            case Damage::LongLine: {
                // Among the first four lines, which every reader reads: a line
                // after those a reader uses (the fifth of an object's data
                // file, the end of a header) would change nothing.
                const std::size_t at = Below(std::min<std::size_t>(lines.size(), 4));
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at),
                             std::string(4'000, 'y') + "\r");
                out = Join(lines);
                break;
            }
            case Damage::HugeNumber: {
                std::vector<std::size_t> numbers;
                for (std::size_t i = 0; i < lines.size(); ++i) {
                    if (IsNumberLine(lines[i])) {
                        numbers.push_back(i);
                    }
                }
                if (numbers.empty()) {
                    return std::nullopt;
                }
                lines[numbers[Below(numbers.size())]] = "99999999999999999999\r";
                out = Join(lines);
                break;
            }
            case Damage::CutAtLine:
                lines.resize(Below(lines.size()));
                out = Join(lines);
                break;
            case Damage::CutInLine:
                out.resize(Below(out.size()));
                break;
            case Damage::Swapped:
                if (lines.size() > 1) {
                    std::swap(lines[Below(lines.size())], lines[Below(lines.size())]);
                }
                out = Join(lines);
                break;
            case Damage::Flipped:
                if (!out.empty()) {
                    char& byte = out[Below(out.size())];
                    byte = static_cast<char>(static_cast<unsigned char>(byte) ^ (1 + Below(255)));
                }
                break;
        }
        return out;
    }

private:
    static std::string Join(const std::vector<std::string>& lines) {
        std::string bytes;
        for (const std::string& line : lines) {
            bytes += line + "\n";
        }
        return bytes;
    }
    static bool IsNumberLine(const std::string& line) {
        const std::string text = line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
        return !text.empty() && text.find_first_not_of("0123456789-") == std::string::npos;
    }

    TempDataRoot m_root;
    std::vector<std::string> m_cFiles;
    std::mt19937 m_random;
};

bool MustBeReported(Damage damage, const std::string& file) {
    switch (damage) {
        case Damage::Emptied:
        case Damage::Deleted:
        case Damage::Garbage:
            return true;
        case Damage::CrOnly:
        case Damage::LongLine:
        case Damage::ClimbingPath:
            return file.ends_with(".txt");
        default:
            return false;
    }
}

TEST(DamagedTitle, EveryDamageThatLeavesWrongDataIsReported) {
    const EngineScope scope;
    DamagedTitle title;
    // Per kind: copies made, copies reported.
    std::map<std::string, std::pair<int, int>> tally;
    constexpr int kCopies = 300;
    for (int copy = 0; copy < kCopies; ++copy) {
        const std::string& file = title.Files()[title.Below(title.Files().size())];
        const Damage damage = static_cast<Damage>(title.Below(std::size(kDamageNames)));
        const std::string bytes = title.Root().ReadFile(file);
        const std::optional<std::string> damaged = title.Damaged(bytes, damage);
        if (damage == Damage::Deleted) {
            fs::remove(title.Root().Path() / file);
        } else if (!damaged || *damaged == bytes) {
            continue;
        } else {
            title.Root().WriteFile(file, *damaged);
        }
        const DataCheckResult result = RunDataCheck(title.Root().Path());
        EXPECT_TRUE(result.ExitStatus() == 0 || result.ExitStatus() == 1);
        const std::string kind = kDamageNames[static_cast<int>(damage)];
        const bool reported = !result.problems.empty();
        if (MustBeReported(damage, file)) {
            EXPECT_TRUE(reported) << kind << " " << file << " (copy " << copy << ")";
        }
        auto& [made, told] = tally[kind];
        ++made;
        told += reported ? 1 : 0;
        title.Root().WriteFile(file, bytes);
    }
    for (const auto& [kind, counts] : tally) {
        std::printf("%s: %d copies, %d reported\n", kind.c_str(), counts.first, counts.second);
    }
}

}  // namespace
}  // namespace oppelby
