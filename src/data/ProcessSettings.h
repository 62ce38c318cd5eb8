// The settings and flags of a run: set during start-up, read everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace oppelby {

inline constexpr std::int16_t kMarrowickTitleId = 10;

struct ProcessSettings {
    // The data root: the program's folder (or the folder given with --root),
    // without a trailing separator. Data paths are this followed by a
    // root-relative path.
    std::string g_strAppPath;
    bool g_bPersonalize = false;
    std::string g_strDifficulty = "normal";
    std::int16_t g_nBitDepth = 32;
    bool g_bSafeMode = false;
    std::int16_t g_nTitleId = kMarrowickTitleId;
    bool g_bUseDirectX = true;
    bool g_bFullScreen = true;
    bool g_bUseDirect3D = false;
    bool g_bAppActive = false;
    bool g_bReleasing = false;
    bool g_bHarderPuzzles = false;
};

// The settings of the installed engine scope.
ProcessSettings& Settings();

// The title's product name: the windows' caption and the program's title.
inline constexpr const char* kProductCaption = "Marrowick";
// The engine's fixed caption of its warning and error boxes, the same in every title.
inline constexpr const char* kEngineMessageCaption = "Tallowin";

}  // namespace oppelby
