/*
 * Loads the program-wide tables at start-up and empties them at shutdown. LoadGlobalReferences
 * reads, in this order, global sounds, scripts, pictures, undo slots, pens, stamps, game objects
 * and hotspot objects. It calls the progress tick between steps, and after each sound and each
 * object line. Each loader reads its table file one record or line at a time, reports bad or
 * duplicate entries against the file and line, and keeps the first entry under a name.
 * ReleaseGlobalReferences releases the global objects and then clears every table.
 */
#include "objects/GlobalReferences.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/CanvasFiles.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/ProcessSettings.h"
#include "data/RecordReader.h"
#include "objects/ObjectFactory.h"
#include "objects/ObjectTables.h"
#include "render/GlobalPictures.h"
#include "render/GraphicsMode.h"
#include "render/GraphicsState.h"
#include "render/PenTexture.h"
#include "script/ScriptFile.h"
#include "script/ScriptTables.h"

namespace oppelby {

namespace {

// Records of the table files: a name line and the lines after it. A record
// cut short keeps it: its missing lines are empty.
RecordShape TableRecord(std::size_t lines, std::string_view kind) {
    return RecordShape{lines, kind, true, "the lines it lacks are empty"};
}

// The path line of a record, with its tokens resolved against its own folder.
std::string ResolveGlobalPath(std::string_view line) {
    // The folder is taken from the line's own path, so the line's tokens resolve against the
    // folder it names.
    return ResolvePathTokens(GetObjectDirectory(line), line);
}

void ReportDuplicate(const std::string& path, int line, std::string_view kind,
                     std::string_view name) {
    ReportDataProblem(path, line,
                      "a second " + std::string(kind) + " is named \"" + std::string(name) +
                          "\"; the first is kept");
}

// An empty callback is allowed; every tick in this file goes through here.
void Tick(const ProgressTick& tick) {
    if (tick) {
        tick();
    }
}

}  // namespace

void LoadGlobalSoundStates(const ProgressTick& tick) {
    RecordReader file(DataPath(kSoundStatesFile));
    const std::string& path = file.Path();
    while (std::optional<Record> record = file.NextRecord(TableRecord(4, "the global sound"))) {
        const std::string& name = (*record)[0];
        // Checked before anything is made, so a record that names no file never reaches the table.
        if ((*record)[1].empty()) {
            ReportDataProblem(path, record->FirstLine(),
                              "the sound \"" + name + "\" names no file; it is left out");
            continue;
        }
        auto sound = std::make_shared<SoundState>();
        sound->Name = name;
        sound->Initialize(DataPath(ResolveGlobalPath((*record)[1])), true);
        sound->SetLoopState((*record)[2]);
        // A missing file is reported, but the sound is still added, so its name still resolves.
        if (!sound->IsAvailable()) {
            ReportDataProblem(path, record->LineNumber(1),
                              "the sound file " + sound->Sound + " does not exist");
        }
        // When Add returns false, the name is already taken: the first sound stays and this one is
        // dropped.
        if (!Tables().g_cGlobalSoundStates.Add(name, sound)) {
            ReportDuplicate(path, record->FirstLine(), "global sound", name);
        }
        Tick(tick);
    }
}

void LoadGlobalScripts() {
    RecordReader file(DataPath(kScriptStatesFile));
    const std::string& path = file.Path();
    while (std::optional<Record> record = file.NextRecord(TableRecord(3, "the global script"))) {
        const std::string& name = (*record)[0];
        if ((*record)[1].empty()) {
            ReportDataProblem(path, record->FirstLine(),
                              "the script \"" + name + "\" names no file; it is left out");
            continue;
        }
        // Unlike sounds, duplicates are caught before parsing, so a duplicate's script file is
        // never read.
        if (Scripts().g_cGlobalScripts.Contains(name)) {
            ReportDuplicate(path, record->FirstLine(), "global script", name);
            continue;
        }
        auto script = std::make_shared<ScriptState>();
        script->Name = name;
        // ReadScriptFile receives ResolveGlobalPath as its resolver.
        script->Parse(ReadScriptFile(ResolveGlobalPath((*record)[1]), ResolveGlobalPath));
        Scripts().g_cGlobalScripts.Add(name, script);
    }
}

void LoadGlobalPictures() {
    RecordReader file(DataPath(kPicturesFile));
    const std::string& path = file.Path();
    while (std::optional<Record> record = file.NextRecord(TableRecord(3, "the global picture"))) {
        const std::string& name = (*record)[0];
        if (Graphics().g_cGlobalPictures.Contains(name)) {
            ReportDuplicate(path, record->FirstLine(), "global picture", name);
            continue;
        }
        auto picture = std::make_shared<PictureReference>();
        picture->m_strName = name;
        picture->m_strObjectPicture = ResolveGlobalPath((*record)[1]);
        // A picture that cannot be loaded keeps its record, so objects naming
        // it are drawn without it instead of being reported again.
        std::string error = "the file does not exist";
        // When the path does not resolve, Surface::Load is never called, and error keeps its
        // preset text.
        const Resolution resolution =
            ResolveDataPath(DataPath(picture->m_strObjectPicture), FileAccess::Read);
        if (resolution.Ok()) {
            picture->m_ptrPictureDD =
                Surface::Load(resolution.path, Graphics().g_backSurfaceFormat, &error);
        }
        if (picture->m_ptrPictureDD) {
            // Each loaded picture takes the shared colour key.
            picture->m_ptrPictureDD->SetColorKey(Graphics().g_nColorKey);
        } else {
            ReportDataProblem(
                path, record->LineNumber(1),
                "the picture " + picture->m_strObjectPicture + " cannot be loaded: " + error);
        }
        Graphics().g_cGlobalPictures.Add(name, picture);
    }
}

void LoadUndoBuffers() {
    PenTexture blank;
    std::string error;
    if (!LoadPenTextureBitmap(blank, DataPath(kCanvasBitmap), error)) {
        // Undo works without the file: its slots are only ever drawn into.
        ReportDataProblem(
            DataPath(kCanvasBitmap), 0,
            "the blank canvas cannot be loaded: " + error + "; the undo slots start blank");
        // Fallback: a canvas-sized surface filled with the transparent colour and keyed on it.
        blank.m_ptrPenTextureDD = Surface::Create(kCanvasSide, kCanvasSide, PixelFormat::Xrgb8888);
        blank.m_ptrPenTextureDD->Fill(blank.m_ptrPenTextureDD->MapRgb(kTransparentColor));
        blank.m_ptrPenTextureDD->SetColorKey(blank.m_ptrPenTextureDD->MapRgb(kTransparentColor));
        blank.m_nWidth = blank.m_nHeight = kCanvasSide;
    }
    // Each slot gets its own surface: undo snapshots are drawn into them.
    for (std::shared_ptr<PenTexture>& slot : Graphics().g_aUndoBuffers) {
        // The copy shares blank's surface pointer until the next line replaces it with a clone.
        slot = std::make_shared<PenTexture>(blank);
        slot->m_ptrPenTextureDD = blank.m_ptrPenTextureDD->Clone(PixelFormat::Xrgb8888);
    }
}

void LoadPenTextures(std::string_view dataFile) {
    const std::string path = DataPath(dataFile);
    // Pens and stamps are optional: a title without them has no canvas.
    if (!FileExists(path)) {
        ReportDataProblem(path, 0, "the file does not exist, so it adds no pens or stamps");
        return;
    }
    RecordReader file(path);
    const std::string folder = GetObjectDirectory(path);
    bool anyLine = false;
    while (std::optional<DataLine> line = file.NextLine()) {
        // A line names a pen and its bitmap. Two words make a stamp and three or more make a pen,
        // so "eraser e.bmp soft" is a pen marked as an eraser.
        const std::vector<std::string> words = SplitWords(line->text);
        if (words.empty()) {
            continue;
        }
        anyLine = true;
        if (words.size() < 2) {
            ReportDataProblem(path, line->number,
                              "the pen \"" + words[0] + "\" names no bitmap; it is left out");
            continue;
        }
        auto pen = std::make_shared<PenTexture>();
        pen->m_strName = words[0];
        pen->m_bIsStamp = words.size() < 3;
        pen->m_bIsEraser = EqualsIgnoreCase(words[0], "eraser");
        std::string error;
        // The bitmap path is taken relative to the pen file's own folder.
        if (!LoadPenTextureBitmap(*pen, DataPath(folder + words[1]), error)) {
            ReportDataProblem(path, line->number,
                              "the bitmap " + folder + words[1] + " cannot be loaded: " + error +
                                  "; the pen \"" + words[0] + "\" is left out");
            continue;
        }
        Graphics().g_aPenTextures.push_back(std::move(pen));
    }
    // Blank lines do not count, so a file holding only blank lines is reported as empty.
    if (!anyLine) {
        ReportDataProblem(path, 0, "the file is empty, so it adds no pens or stamps");
    }
}

void LoadGlobalObjects(std::string_view tableFile, const std::shared_ptr<Surface>& drawingSurface,
                       const std::shared_ptr<ObjectParent>& gameLogicLayer,
                       const ProgressTick& tick) {
    RecordReader file(DataPath(tableFile));
    const std::string& path = file.Path();
    while (std::optional<DataLine> line = file.NextNonBlankLine()) {
        // Each non-blank line is the path of one object file, and every object gets the same
        // drawing surface and game logic layer.
        GameObjectPtr object =
            CreateGameObject(DataPath(line->text), drawingSurface, gameLogicLayer);
        if (!object) {
            ReportDataProblem(path, line->number,
                              "no object is made from " + line->text + "; it is left out");
        } else if (!Tables().g_cGlobalObjects.Add(object->ObjectName(), object)) {
            ReportDuplicate(path, line->number, "global object", object->ObjectName());
            // The duplicate object is released and not kept.
            object->Release(true);
        }
        Tick(tick);
    }
}

void LoadGlobalReferences(const std::shared_ptr<Surface>& drawingSurface,
                          const GameLogicLayerMaker& makeGameLogicLayer, const ProgressTick& tick) {
    LoadGlobalSoundStates(tick);
    Tick(tick);
    // Made after the sounds and before any object loader receives it.
    const std::shared_ptr<ObjectParent> gameLogicLayer = makeGameLogicLayer();
    LoadGlobalScripts();
    Tick(tick);
    LoadGlobalPictures();
    Tick(tick);
    LoadUndoBuffers();
    LoadPenTextures(kPenDataFile);
    LoadPenTextures(kStampDataFile);
    LoadGlobalObjects(kGameObjectsFile, drawingSurface, gameLogicLayer, tick);
    // Looked up between the two object files, so only an object from the game objects file can
    // become the canvas.
    Tables().g_ptrGlobalCanvas = FindGlobalObject("GlobalCanvas");
    Tick(tick);
    LoadGlobalObjects(kHotspotObjectsFile, drawingSurface, gameLogicLayer, tick);
}

void LoadGlobalReferences(const std::shared_ptr<Surface>& drawingSurface,
                          const std::shared_ptr<ObjectParent>& gameLogicLayer,
                          const ProgressTick& tick) {
    // Wraps an existing layer in a maker that returns it.
    LoadGlobalReferences(
        drawingSurface, [&gameLogicLayer] { return gameLogicLayer; }, tick);
}

void ReleaseGlobalReferences() {
    Settings().g_bReleasing = true;
    // Iterates a snapshot, so the table can change during Release.
    for (const auto& entry : Tables().g_cGlobalObjects.Snapshot()) {
        entry.value->Release(true);
    }
    // Still releasing while the objects go: their destructors ask whether they are global.
    Tables().g_ptrGlobalCanvas.reset();
    Tables().g_cGlobalObjects.Clear();
    Settings().g_bReleasing = false;
    // The remaining tables are cleared after the flag is reset.
    Tables().g_cGlobalSoundStates.Clear();
    Scripts().g_cGlobalScripts.Clear();
    Graphics().g_cGlobalPictures.Clear();
    Graphics().g_aPenTextures.clear();
    // The slots are nulled, but the array keeps its size.
    Graphics().g_aUndoBuffers.fill(nullptr);
}

}  // namespace oppelby
