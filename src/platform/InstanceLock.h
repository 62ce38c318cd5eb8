// One game per data folder: an advisory lock on a file in the folder, held
// while the game runs. The system drops the lock when the process ends in
// any way, so a crash never leaves the folder locked out.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace oppelby {

class InstanceLock {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    enum class Outcome { Held, TakenByAnother, Failed };

    // Takes the lock on the file at realPath, making the file when it is
    // missing. A second taker finds the lock taken and writes nothing: it
    // opens an existing file for reading only.
    static std::unique_ptr<InstanceLock> Acquire(const std::filesystem::path& realPath,
                                                 Outcome* outcome, std::string* error = nullptr);

    InstanceLock(PassKey, int descriptor) : m_nDescriptor(descriptor) {}
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    int m_nDescriptor = -1;
};

}  // namespace oppelby
