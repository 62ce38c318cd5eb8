// Where each layer's state is reached from. A layer keeps what the whole engine
// shares (settings, tables, services) in one struct of its own; an engine scope
// owns one instance of each and installs them for as long as it lives, so two
// games in one process (a test and a data check, two checks) never share state.
// Reaching a layer's state while no scope is installed is a programming error.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

namespace oppelby {

template <typename State>
class InstalledState {
public:
    static State& Get() {
        if (s_pCurrent == nullptr) {
            std::fprintf(stderr, "internal error: %s used with no engine scope installed\n",
                         typeid(State).name());
            std::abort();
        }
        return *s_pCurrent;
    }
    static bool IsInstalled() { return s_pCurrent != nullptr; }

private:
    template <typename>
    friend class StateInstallation;
    static inline State* s_pCurrent = nullptr;
};

// Installs a state for its own lifetime and puts back the one it replaced, so
// scopes nest.
template <typename State>
class StateInstallation {
public:
    explicit StateInstallation(State& state) : m_pPrevious(InstalledState<State>::s_pCurrent) {
        InstalledState<State>::s_pCurrent = &state;
    }
    ~StateInstallation() { InstalledState<State>::s_pCurrent = m_pPrevious; }
    StateInstallation(const StateInstallation&) = delete;
    StateInstallation& operator=(const StateInstallation&) = delete;

private:
    State* m_pPrevious;
};

}  // namespace oppelby
