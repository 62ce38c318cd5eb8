// Knows every screen of the title by name, loads a screen's tree when it is
// first needed, keeps the last few in a small cache, remembers how the child
// left each screen, and writes and reads that memory as the saved progress.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/KeyedList.h"
#include "objects/GameObject.h"
#include "objects/GameObjectMemento.h"
#include "objects/ObjectParent.h"
#include "platform/Surface.h"

namespace oppelby {

struct ScreenInfoEntry {
    std::string m_strScreenName;
    std::string m_strScreenFilePath;  // root-relative, as the screens file writes it
};

struct ScreenCacheEntry {
    GameObjectPtr m_ptrGameObject;
    // Look-ups since this screen was last looked up: the oldest leaves first.
    std::int16_t m_nTimeStamp = 0;
    // Set once the game logic no longer shows the screen, so it may leave the cache.
    bool m_bIsReleased = false;
};

class ScreenKeeper {
public:
    // screenMasterFileName is root-relative ("\Info\screens.txt").
    void InitializeScreenKeeper(std::string_view screenMasterFileName,
                                std::shared_ptr<ObjectParent> logicLayer,
                                std::shared_ptr<Surface> screenSurface);
    // The screen from the cache or newly loaded, or none for an unknown name.
    GameObjectPtr GetScreen(std::string_view name);
    void LoadScreen(const GameObjectPtr& screen);
    void RefreshScreen(const GameObjectPtr& screen);
    void SaveScreen(const GameObjectPtr& screen);
    // A cached screen may now leave the cache; one that is not cached (it
    // starts fresh at every visit) is released at once.
    void FreeToReleaseScreen(const GameObjectPtr& screen);
    void ReleaseScreen(const GameObjectPtr& screen);
    // Every cached screen the game logic no longer shows leaves the cache with
    // its memento kept, so its next visit loads it from its files again (the
    // author's live reload).
    void ReleaseLeftScreens();
    bool DoesScreenExist(std::string_view name) const;
    // Every screen but the two overlays, in the screens file's order.
    void EnumerateScreens(std::vector<std::string>& names) const;
    // fileName is a file of the program directory ("userdata.txt").
    void SaveGame(std::string_view fileName);
    void LoadGame(std::string_view fileName);
    void Release();

    const KeyedList<ScreenInfoEntry>& ScreenInfos() const { return m_cScreenInfos; }
    const KeyedList<std::shared_ptr<ScreenCacheEntry>>& ScreenCache() const {
        return m_cScreenCache;
    }
    const KeyedList<std::shared_ptr<GameObjectMemento>>& Mementos() const { return m_cMementos; }

private:
    void ReadScreenInfo(const std::string& headerPath, const std::string& screensFile, int line);
    void ApplySavedState(const GameObjectPtr& screen);
    void StoreMemento(const GameObjectPtr& screen);
    void DropOneReleasedScreen();
    std::shared_ptr<ScreenCacheEntry> CachedEntryOf(const GameObjectPtr& screen);

    KeyedList<ScreenInfoEntry> m_cScreenInfos;
    KeyedList<std::shared_ptr<ScreenCacheEntry>> m_cScreenCache;
    KeyedList<std::shared_ptr<GameObjectMemento>> m_cMementos;
    std::shared_ptr<ObjectParent> m_ptrLogicLayer;
    std::shared_ptr<Surface> m_ptrScreenSurface;
};

}  // namespace oppelby
