/*
 * Keeps track of the game's screens and the saved state of each one. InitializeScreenKeeper must
 * run first: it stores the surface and parent for later loads and reads every screen header named
 * in the screens file, keyed by the name in the header. GetScreen returns a cached screen or
 * builds one from its header, and applies any saved memento to it. Screens shown again age the
 * cache's time stamps, and released screens leave the cache with their memento stored. SaveGame
 * and LoadGame move the mementos, keyed by object name, to and from a file.
 */
#include "logic/ScreenKeeper.h"

#include <optional>
#include <utility>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/RecordReader.h"
#include "objects/ObjectFactory.h"
#include "objects/SavedProgress.h"

namespace oppelby {
namespace {

// Kept while a screen that may leave is there to make room.
constexpr std::size_t kCacheSize = 5;
// The lines of a screen's header read here: its object type and its name.
constexpr RecordShape kScreenHeadRecord{2, "the screen header", false, "the screen is left out"};

// These two are never dropped to make room and are left out of EnumerateScreens.
bool IsOverlay(std::string_view name) {
    return EqualsIgnoreCase(name, "tools") || EqualsIgnoreCase(name, "cursors");
}

// Sub-games and tutorials start fresh at every visit.
bool StartsFresh(const GameObject& screen) {
    return EqualsIgnoreCase(screen.ObjectType(), "subgame") ||
           ContainsIgnoreCase(screen.ObjectName(), "tutorial");
}

}  // namespace

void ScreenKeeper::InitializeScreenKeeper(std::string_view screenMasterFileName,
                                          std::shared_ptr<ObjectParent> logicLayer,
                                          std::shared_ptr<Surface> screenSurface) {
    m_ptrLogicLayer = std::move(logicLayer);
    m_ptrScreenSurface = std::move(screenSurface);
    // Each non-blank line of the screens file is the root-relative path of one screen header.
    RecordReader file(DataPath(screenMasterFileName));
    while (const std::optional<DataLine> line = file.NextNonBlankLine()) {
        ReadScreenInfo(std::string(TrimSpaces(line->text)), file.Path(), line->number);
    }
}

void ScreenKeeper::ReadScreenInfo(const std::string& headerPath, const std::string& screensFile,
                                  int line) {
    const std::string header = DataPath(headerPath);
    if (!FileExists(header)) {
        ReportDataProblem(screensFile, line,
                          "the screen header " + headerPath + " does not exist; it is left out");
        return;
    }
    RecordReader file(header);
    if (!file.IsOpen()) {
        return;
    }
    // The header's first line is its object type and its second line is its name; only the name is
    // kept.
    const Record typeAndName = file.ReadRecord(kScreenHeadRecord);
    if (typeAndName.CutShort()) {
        return;
    }
    // The screen is keyed by the name in its header, not by its path; the path is resolved by
    // DataPath only when the screen is built.
    ScreenInfoEntry entry{std::string(TrimSpaces(typeAndName[1])), headerPath};
    const std::string name = entry.m_strScreenName;
    if (!m_cScreenInfos.Add(name, std::move(entry))) {
        ReportDataProblem(screensFile, line,
                          "a second screen is named \"" + name + "\"; the first is kept");
    }
}

GameObjectPtr ScreenKeeper::GetScreen(std::string_view name) {
    GameObjectPtr found;
    for (const auto& entry : m_cScreenCache.Snapshot()) {
        ScreenCacheEntry& cached = *entry.value;
        // The !found test means only the first matching entry is taken if two share a name.
        if (!found && cached.m_ptrGameObject &&
            EqualsIgnoreCase(cached.m_ptrGameObject->ObjectName(), name)) {
            found = cached.m_ptrGameObject;
            ApplySavedState(found);
            cached.m_bIsReleased = false;
            // The stamp of the found entry is reset before the aging below, so it ends at 1. For
            // example, stamps 3 and 0 become 1 and 1 when the first is looked up.
            cached.m_nTimeStamp = 0;
        }
        // The stamp saturates at the int16 maximum instead of wrapping, so a long-unused screen
        // stays the oldest.
        cached.m_nTimeStamp = SaturateInt16(std::int64_t{cached.m_nTimeStamp} + 1);
    }
    if (found) {
        return found;
    }
    const ScreenInfoEntry* info = m_cScreenInfos.Find(name);
    if (!info) {
        ReportWarning("There is no screen named \"" + std::string(name) + "\"");
        return nullptr;
    }
    GameObjectPtr screen =
        CreateGameObject(DataPath(info->m_strScreenFilePath), m_ptrScreenSurface, m_ptrLogicLayer);
    if (!screen) {
        return nullptr;
    }
    ApplySavedState(screen);
    // Such screens are never cached, so each visit builds a new tree. FreeToReleaseScreen releases
    // them directly.
    if (StartsFresh(*screen)) {
        return screen;
    }
    // Room is made only from released non-overlay screens. If there is none, nothing is dropped
    // and the cache grows past kCacheSize.
    if (m_cScreenCache.Count() >= kCacheSize) {
        DropOneReleasedScreen();
    }
    auto entry = std::make_shared<ScreenCacheEntry>();
    entry->m_ptrGameObject = screen;
    // If the add fails, the screen is still returned but stays uncached.
    if (!m_cScreenCache.Add(screen->ObjectName(), entry)) {
        // A header naming a screen other than its screens-file name, already cached under it.
        ReportWarning("The screen \"" + screen->ObjectName() + "\" is loaded twice");
    }
    return screen;
}

void ScreenKeeper::DropOneReleasedScreen() {
    std::shared_ptr<ScreenCacheEntry> oldest;
    for (const auto& entry : m_cScreenCache) {
        const ScreenCacheEntry& cached = *entry.value;
        if (!cached.m_bIsReleased || IsOverlay(entry.key)) {
            continue;
        }
        // The highest stamp is the screen looked up least recently. Because the test is strict,
        // the earliest entry in the list wins a tie.
        if (!oldest || cached.m_nTimeStamp > oldest->m_nTimeStamp) {
            oldest = entry.value;
        }
    }
    if (oldest) {
        ReleaseScreen(oldest->m_ptrGameObject);
    }
}

void ScreenKeeper::LoadScreen(const GameObjectPtr& screen) {
    ApplySavedState(screen);
}

void ScreenKeeper::RefreshScreen(const GameObjectPtr& screen) {
    ApplySavedState(screen);
}

void ScreenKeeper::ApplySavedState(const GameObjectPtr& screen) {
    if (!screen) {
        return;
    }
    // The memento is found by the screen's current name, the same key StoreMemento uses.
    if (const std::shared_ptr<GameObjectMemento>* memento =
            m_cMementos.Find(screen->ObjectName())) {
        // Held: applying it may change the screen's name, and with it the key.
        const std::shared_ptr<GameObjectMemento> held = *memento;
        screen->LoadMemento(*held);
    }
}

std::shared_ptr<ScreenCacheEntry> ScreenKeeper::CachedEntryOf(const GameObjectPtr& screen) {
    if (!screen) {
        return nullptr;
    }
    std::shared_ptr<ScreenCacheEntry>* entry = m_cScreenCache.Find(screen->ObjectName());
    // Both the name and the pointer must match, so a separately built screen with a cached name
    // never touches the cached entry.
    return entry && (*entry)->m_ptrGameObject == screen ? *entry : nullptr;
}

void ScreenKeeper::StoreMemento(const GameObjectPtr& screen) {
    auto memento = std::make_shared<GameObjectMemento>();
    screen->CreateMemento(*memento);
    // Removing first lets the new memento replace an older one under the same name.
    m_cMementos.Remove(memento->m_strObjectName);
    m_cMementos.Add(memento->m_strObjectName, memento);
}

void ScreenKeeper::SaveScreen(const GameObjectPtr& screen) {
    // Only cached screens that do not start fresh have their state stored here.
    if (CachedEntryOf(screen) && !StartsFresh(*screen)) {
        StoreMemento(screen);
    }
}

void ScreenKeeper::FreeToReleaseScreen(const GameObjectPtr& screen) {
    if (std::shared_ptr<ScreenCacheEntry> entry = CachedEntryOf(screen)) {
        entry->m_bIsReleased = true;
    } else if (screen) {
        // A screen that starts fresh is never cached: nothing else will release
        // it, and its tree would keep itself alive.
        screen->Release(false);
    }
}

void ScreenKeeper::ReleaseScreen(const GameObjectPtr& screen) {
    std::shared_ptr<ScreenCacheEntry> entry = CachedEntryOf(screen);
    if (!entry) {
        return;
    }
    // Held: emptying the entry must not end the screen while it is released.
    const GameObjectPtr held = screen;
    // Subgame screens leave no memento, so a later load shows them as their files define them.
    if (!EqualsIgnoreCase(held->ObjectType(), "subgame")) {
        StoreMemento(held);
    }
    const std::string name = held->ObjectName();
    held->Release(false);
    // The entry is emptied as well as removed, so anyone still holding it sees no screen; SaveGame
    // and ReleaseLeftScreens skip entries like that.
    entry->m_ptrGameObject.reset();
    m_cScreenCache.Remove(name);
}

void ScreenKeeper::ReleaseLeftScreens() {
    // A snapshot is walked because ReleaseScreen removes entries from the cache during the loop.
    for (const auto& entry : m_cScreenCache.Snapshot()) {
        if (entry.value->m_bIsReleased && entry.value->m_ptrGameObject) {
            ReleaseScreen(entry.value->m_ptrGameObject);
        }
    }
}

bool ScreenKeeper::DoesScreenExist(std::string_view name) const {
    return m_cScreenInfos.Contains(name);
}

void ScreenKeeper::EnumerateScreens(std::vector<std::string>& names) const {
    // Any names already in the vector are discarded first.
    names.clear();
    for (const auto& entry : m_cScreenInfos) {
        if (!IsOverlay(entry.value.m_strScreenName)) {
            names.push_back(entry.value.m_strScreenName);
        }
    }
}

void ScreenKeeper::SaveGame(std::string_view fileName) {
    // Every cached screen, released or not, has its memento refreshed. The file then gets all
    // mementos, including those of screens that already left the cache.
    for (const auto& entry : m_cScreenCache.Snapshot()) {
        if (entry.value->m_ptrGameObject) {
            StoreMemento(entry.value->m_ptrGameObject);
        }
    }
    WriteSavedProgress(fileName, m_cMementos);
}

void ScreenKeeper::LoadGame(std::string_view fileName) {
    // Loaded mementos replace ones with the same name and leave the others in place. They take
    // effect the next time a screen with that name is fetched, loaded or refreshed.
    for (const auto& entry : ReadSavedProgress(fileName)) {
        m_cMementos.Remove(entry.key);
        m_cMementos.Add(entry.key, entry.value);
    }
}

// Every map and shared pointer is emptied, so InitializeScreenKeeper must run again before
// GetScreen can load anything.
void ScreenKeeper::Release() {
    for (const auto& entry : m_cScreenCache.Snapshot()) {
        if (entry.value->m_ptrGameObject) {
            entry.value->m_ptrGameObject->Release(false);
        }
    }
    m_cScreenCache.Clear();
    m_cScreenInfos.Clear();
    m_cMementos.Clear();
    m_ptrLogicLayer.reset();
    m_ptrScreenSurface.reset();
}

}  // namespace oppelby
