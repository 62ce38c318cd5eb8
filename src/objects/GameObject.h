// The node of every screen's tree and the interface every object type offers.
// A game object is built from text data: its header (read by the factory),
// its data file naming states, animations, sounds and scripts, and its
// children file. Object types derive from it and override what their kind
// does differently; the object hands itself (so the most derived behaviour)
// to its children as their parent and to its state changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/DShowObj.h"
#include "audio/SoundOwner.h"
#include "audio/SoundState.h"
#include "core/KeyedList.h"
#include "objects/AnimationFrame.h"
#include "objects/AnimationState.h"
#include "objects/ObjState.h"
#include "objects/ObjectParent.h"
#include "objects/Region.h"
#include "platform/Surface.h"
#include "platform/TimerQueue.h"
#include "script/ScriptState.h"
#include "script/ScriptTarget.h"

namespace oppelby {

class GameObject;
class GameObjectMemento;
class PuzzlePieceMemento;
using GameObjectPtr = std::shared_ptr<GameObject>;
using ObjectList = KeyedList<GameObjectPtr>;

// What the factory hands to an object's load.
struct ObjectLoadArguments {
    std::string objType;
    std::string objName;
    std::string dataFileName;  // a data path: the data root followed by the file
    std::int16_t depth = 0;
    std::shared_ptr<ObjectParent> Parent;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::string Children = "nothing";  // root-relative children file, or "nothing"
    std::string preferences;
    std::shared_ptr<Surface> DrawingSurfaceNew;
};

class GameObject : public ObjectParent,
                   public SoundOwner,
                   public ScriptTarget,
                   public std::enable_shared_from_this<GameObject> {
public:
    GameObject() = default;
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Properties.
    const std::string& ObjectName() const { return m_strObjectName; }
    void SetObjectName(std::string name) { m_strObjectName = std::move(name); }
    const std::string& ObjectType() const { return m_strObjectType; }
    void SetObjectType(std::string type) { m_strObjectType = std::move(type); }
    std::int16_t xpos() const { return m_nXpos; }
    virtual void SetXpos(std::int16_t xval) { m_nXpos = xval; }
    std::int16_t ypos() const { return m_nYpos; }
    virtual void SetYpos(std::int16_t yval) { m_nYpos = yval; }
    std::int16_t width() const { return m_nWidth; }
    void SetWidth(std::int16_t WidthValue) { m_nWidth = WidthValue; }
    std::int16_t height() const { return m_nHeight; }
    void SetHeight(std::int16_t heightVal) { m_nHeight = heightVal; }
    bool Visible() const { return m_bVisible; }
    void SetVisible(bool visible) { m_bVisible = visible; }
    bool ObjectOn() const { return m_bObjectOn; }
    void SetObjectOn(bool on) { m_bObjectOn = on; }
    const std::shared_ptr<ObjectParent>& Parent() const { return m_ptrParent; }
    void SetParent(std::shared_ptr<ObjectParent> parent) { m_ptrParent = std::move(parent); }
    ObjectList& Children() { return m_cChildren; }
    const ObjectList& Children() const { return m_cChildren; }
    TimerId TimerID() const { return m_nTimerID; }
    void SetTimerID(TimerId id) { m_nTimerID = id; }
    // The current state's name; empty while there is none.
    std::string CurrentState() const;
    const std::string& PictureName() const { return m_strPictureName; }
    void SetPictureName(std::string name) { m_strPictureName = std::move(name); }
    const std::shared_ptr<Surface>& DrawingSurface() const { return m_ptrDrawingSurface; }
    void SetDrawingSurface(std::shared_ptr<Surface> surface) {
        m_ptrDrawingSurface = std::move(surface);
    }
    std::int32_t CurrentTextureXCoord() const { return m_nCurrentTextureXCoord; }
    std::int32_t CurrentTextureYCoord() const { return m_nCurrentTextureYCoord; }
    // The puzzle values of a puzzle piece; none until first set. Setting copies
    // every value but the piece keyword into the object's own memento.
    const std::shared_ptr<PuzzlePieceMemento>& PuzzlePieceInfo() const {
        return m_ptrPuzzlePieceInfo;
    }
    void SetPuzzlePieceInfo(const PuzzlePieceMemento& info);

    // Loading.
    // Builds the object from its files; width and height come back with its real size.
    virtual void LoadObject(const ObjectLoadArguments& arguments, std::int16_t& width,
                            std::int16_t& height);
    // A data file path with this object's path tokens resolved (root-relative).
    virtual std::string LoadCurrentDirectory(std::string_view fileName) const;
    virtual void LoadChildrenObjects(std::string_view fileName,
                                     const std::shared_ptr<Surface>& surface);
    // Applies a preferences string ("state_open xpos_120 visible_off ...").
    void ApplyPreferences(std::string_view preferences);
    // The name with the first "tool", then "cursor", then "object" removed.
    std::string RootObjectName() const;
    const std::string& ObjectDirectory() const { return m_strObjectDirectory; }

    // The tree.
    virtual void TurnOn();
    virtual void TurnOff();
    virtual void Release(bool finalRelease);
    virtual void AddChildObject(const GameObjectPtr& newObject);
    virtual void RemoveChild(std::string_view Name);
    virtual void NotifyParent(const Message& message, bool& verifyMode, bool& isValid);
    virtual void NotifyChild(const Message& message, std::string_view className);
    void HandleMessage(const Message& message, const GameObjectPtr& child, bool& verifyMode,
                       bool& isValid) override;

    // States.
    // Makes state the current state; always answers "nothing".
    virtual std::string ProcessState(std::string_view state);
    void RunSoundState(std::string_view name);
    void RunAnimationState(std::string_view name);
    void KillAnimationTimer();
    void OnStateDone();
    void RunTemporaryState(std::string_view name);
    static std::string GetIncrementedState(std::string_view current);
    std::string GetCurrentRootState() const;

    // Animation.
    virtual void UpdateAnimationState();
    virtual void AddAnimationState(std::shared_ptr<AnimationState> state, std::string_view key);
    void SetCurrentFrames(const std::vector<std::string>& frameNames);
    const std::vector<std::shared_ptr<AnimationFrame>>& CurrentFrames() const {
        return m_ptrCurrentFrames;
    }
    const std::string& CurrentAnimationState() const { return m_strCurrAnimationState; }
    bool NoPicture() const { return m_bNoPicture; }
    void SetNoPicture(bool noPicture) { m_bNoPicture = noPicture; }
    const std::shared_ptr<Surface>& PictureSurface() const { return m_ptrPictureSurface; }
    void SetPictureSurface(std::shared_ptr<Surface> surface) {
        m_ptrPictureSurface = std::move(surface);
    }

    // User actions and regions.
    // Whether the point (in the parent's coordinates) is on an opaque pixel of a frame shown.
    virtual bool AreWeOnTheObject(std::int16_t x, std::int16_t y);
    // The region under the point, or empty; remembered as the current region.
    std::string FindRegionAt(std::int16_t x, std::int16_t y);
    // A user event at (x, y) in the parent's coordinates; (-1, -1) is a direct action.
    virtual void UpdateGameObject(std::int16_t x, std::int16_t y, std::string_view action);
    const std::string& CurrentRegion() const { return m_strCurrentRegion; }
    const std::string& CurrActionState() const { return m_strCurrActionState; }
    bool ActionsDisabled() const { return m_bActionsDisabled; }
    void SetActionsDisabled(bool disabled) { m_bActionsDisabled = disabled; }
    KeyedList<std::shared_ptr<RegionList>>& FrameRegions() { return m_ptrFrameRegions; }

    // Scripts.
    void Interpret(const std::string& statement, bool& verifyMode, bool& isValid) override;
    // Runs the current state's script with the action.
    void RunStateScript(std::string_view action);
    // Runs the named script with the action "nothing".
    void RunScriptByName(std::string_view name);
    KeyedList<std::shared_ptr<ScriptState>>& ScriptStates() { return m_ptrScriptStates; }

    // Drawing: the object and its subtree onto the back surface, each child
    // offset by this object's position only (offsets do not add up). The keyed
    // back-end clips to the screen, keys out and stretches; the plain window
    // back-end copies each frame unchanged.
    virtual void RefreshDirectXDD(Surface& surface, std::int32_t offsetX, std::int32_t offsetY);
    virtual void Refresh(Surface& surface, std::int32_t offsetX, std::int32_t offsetY);

    // Mementos.
    virtual void CreateMemento(GameObjectMemento& memento);
    virtual void LoadMemento(const GameObjectMemento& memento);

    // Sound.
    virtual std::shared_ptr<DShowObj> GetDShowObj() { return m_ptrDShowObj; }
    std::shared_ptr<DShowObj> SoundPlayer() override { return m_ptrDShowObj; }
    // Made when the object's sound file is read.
    void EnsureSoundPlayer();
    const std::string& LastSoundState() const { return m_strLastSoundState; }

    // The record's keyed lists, filled by the readers of its files.
    KeyedList<std::shared_ptr<ObjState>>& ObjStates() { return m_ptrObjStates; }
    KeyedList<std::shared_ptr<AnimationState>>& AnimationStates() { return m_ptrAnimationStates; }
    KeyedList<std::shared_ptr<AnimationFrame>>& Frames() { return m_ptrFrames; }
    KeyedList<std::shared_ptr<SoundState>>& SoundStates() { return m_ptrSoundStates; }
    const std::vector<std::string>& ReturnState() const { return m_ptrReturnState; }
    bool IsReleased() const { return m_bIsReleased; }

protected:
    // The object as the rest of the system holds it.
    GameObjectPtr Derived() { return shared_from_this(); }

private:
    void ReadObjectDataFile(std::string_view dataFileName);
    void SizeFromFirstFrame(std::int16_t& width, std::int16_t& height);
    // The Release of this record itself, whatever type wraps it.
    void ReleaseRecord(bool finalRelease);

    std::string m_strObjectName;
    std::string m_strObjectType;
    std::int16_t m_nXpos = 0;
    std::int16_t m_nYpos = 0;
    std::int16_t m_nWidth = 0;
    std::int16_t m_nHeight = 0;
    bool m_bVisible = true;
    bool m_bObjectOn = false;
    std::shared_ptr<ObjectParent> m_ptrParent;
    ObjectList m_cChildren;
    TimerId m_nTimerID = 0;
    std::shared_ptr<ObjState> m_ptrCurrObjState;
    std::string m_strObjectDirectory;
    std::int16_t m_nDepth = 0;
    KeyedList<std::shared_ptr<ObjState>> m_ptrObjStates;
    KeyedList<std::shared_ptr<AnimationState>> m_ptrAnimationStates;
    std::string m_strCurrAnimationState;
    KeyedList<std::shared_ptr<AnimationFrame>> m_ptrFrames;
    KeyedList<std::shared_ptr<RegionList>> m_ptrFrameRegions;
    std::vector<std::shared_ptr<AnimationFrame>> m_ptrCurrentFrames;
    bool m_bNoPicture = false;
    KeyedList<std::shared_ptr<SoundState>> m_ptrSoundStates;
    std::shared_ptr<DShowObj> m_ptrDShowObj;
    std::string m_strPrevSoundState = "nothing";
    std::string m_strLastSoundState;
    KeyedList<std::shared_ptr<ScriptState>> m_ptrScriptStates;
    std::vector<std::string> m_ptrReturnState;  // at most one name
    std::string m_strCurrentRegion;
    std::string m_strCurrActionState;
    bool m_bActionsDisabled = false;
    std::string m_strPictureName;
    std::shared_ptr<Surface> m_ptrPictureSurface;
    std::shared_ptr<Surface> m_ptrDrawingSurface;
    std::int32_t m_nCurrentTextureXCoord = 0;
    std::int32_t m_nCurrentTextureYCoord = 0;
    std::shared_ptr<PuzzlePieceMemento> m_ptrPuzzlePieceInfo;
    bool m_bIsReleased = false;
};

// The timer callback: one animation step of every object registered under the id.
void AnimationTimerProc(TimerId id);

}  // namespace oppelby
