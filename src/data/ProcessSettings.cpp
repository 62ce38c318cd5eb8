/*
 * Namespace-scope flags with the same names and starting values as ProcessSettings' fields,
 * separate objects from the struct Settings() returns.
 */
#include "data/ProcessSettings.h"

namespace oppelby {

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

}  // namespace oppelby
