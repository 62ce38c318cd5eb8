// Process-wide settings and flags: set during start-up, read everywhere.
#pragma once

#include <cstdint>
#include <string>

namespace oppelby {

// The data root: the program's folder (or the folder given with --root), without
// a trailing separator. Data paths are this followed by a root-relative path.
extern std::string g_strAppPath;
extern bool g_bPersonalize;
extern std::string g_strDifficulty;
extern std::int16_t g_nBitDepth;
extern bool g_bSafeMode;
extern std::int16_t g_nTitleId;
extern bool g_bUseDirectX;
extern bool g_bFullScreen;
extern bool g_bUseDirect3D;
extern bool g_bAppActive;
extern bool g_bReleasing;
extern bool g_bHarderPuzzles;

// The title's product name: the windows' caption and the program's title.
inline constexpr const char* kProductCaption = "Marrowick";
// The engine's fixed caption of its warning and error boxes, the same in every title.
inline constexpr const char* kEngineMessageCaption = "Tallowin";
inline constexpr std::int16_t kMarrowickTitleId = 10;

}  // namespace oppelby
