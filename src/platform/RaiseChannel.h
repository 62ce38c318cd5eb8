// How a second start of the game on a data folder brings the running game
// forward: the running game listens on a local socket named after the
// folder's lock file, in the abstract namespace so nothing is written to
// any folder, and a second start asks it to come forward there. Any local
// program may ask; all the running game does is show itself.
#pragma once

#include <filesystem>
#include <memory>

namespace oppelby {

class RaiseChannel {
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    // The running game's end; nothing when the socket cannot be made.
    static std::unique_ptr<RaiseChannel> Listen(const std::filesystem::path& lockFile);
    // A second start's ask; false when no running game took it.
    static bool AskToRaise(const std::filesystem::path& lockFile);

    RaiseChannel(PassKey, int descriptor) : m_nDescriptor(descriptor) {}
    ~RaiseChannel();
    RaiseChannel(const RaiseChannel&) = delete;
    RaiseChannel& operator=(const RaiseChannel&) = delete;

    // Whether anyone asked since the last call; never waits.
    bool TakeRequest();

private:
    int m_nDescriptor = -1;
};

}  // namespace oppelby
