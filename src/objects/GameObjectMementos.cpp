/*
 * Saves and restores a game object tree through GameObjectMemento records. CreateMemento walks the
 * children recursively and files each child's memento under that child's name. LoadMemento applies
 * the saved fields, then hands each saved child either to every live child with that name or, if
 * there is none, to a global object of that name, which it then attaches. HoldsInItsTree guards
 * that last step so a global object is never attached beneath itself.
 */
#include "objects/GameObject.h"
#include "objects/GameObjectMemento.h"
#include "objects/ObjectTables.h"
#include "objects/PuzzlePieceMemento.h"

#include "core/TextCompare.h"
#include "data/DataReport.h"

namespace oppelby {
namespace {

// Depth-first search by address: true when object is root itself or lies anywhere beneath it.
bool HoldsInItsTree(const GameObject& root, const GameObject& object) {
    if (&root == &object) {
        return true;
    }
    for (const auto& child : root.Children()) {
        if (HoldsInItsTree(*child.value, object)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The object's own PuzzlePieceMemento is made on first use, so later calls copy into the same
// record instead of replacing it.
void GameObject::SetPuzzlePieceInfo(const PuzzlePieceMemento& info) {
    if (!m_ptrPuzzlePieceInfo) {
        m_ptrPuzzlePieceInfo = std::make_shared<PuzzlePieceMemento>();
    }
    info.CopyInfoTo(*m_ptrPuzzlePieceInfo);
}

void GameObject::CreateMemento(GameObjectMemento& memento) {
    // While a temporary state runs, the saved state is the return state at the back of
    // m_ptrReturnState, not the temporary one.
    memento.m_strCurrentState = m_ptrReturnState.empty() ? CurrentState() : m_ptrReturnState.back();
    memento.m_nCurrentX = xpos();
    memento.m_nCurrentY = ypos();
    memento.m_strObjectName = ObjectName();
    memento.m_bIsVisible = Visible();
    // Cleared first so a reused memento keeps no children from an earlier save.
    memento.m_ptrMementoChildren.Clear();
    for (const auto& child : m_cChildren.Snapshot()) {
        auto childMemento = std::make_shared<GameObjectMemento>();
        child.value->CreateMemento(*childMemento);
        memento.m_ptrMementoChildren.Add(child.value->ObjectName(), childMemento);
    }
}

void GameObject::LoadMemento(const GameObjectMemento& memento) {
    ProcessState(memento.m_strCurrentState);
    SetObjectName(memento.m_strObjectName);
    SetXpos(memento.m_nCurrentX);
    SetYpos(memento.m_nCurrentY);
    SetVisible(memento.m_bIsVisible);
    for (const auto& entry : memento.m_ptrMementoChildren) {
        const GameObjectMemento& childMemento = *entry.value;
        bool applied = false;
        for (const auto& child : m_cChildren.Snapshot()) {
            // The name match ignores case and does not stop at the first hit: every child with the
            // saved name loads the same memento.
            if (EqualsIgnoreCase(child.value->ObjectName(), childMemento.m_strObjectName)) {
                child.value->LoadMemento(childMemento);
                applied = true;
            }
        }
        if (applied) {
            continue;
        }
        // A saved child with no live match and no global object of that name is skipped without a
        // report.
        GameObjectPtr global = FindGlobalObject(childMemento.m_strObjectName);
        if (!global) {
            continue;
        }
        // A damaged saved file could ask for a global object inside its own tree.
        if (HoldsInItsTree(*global, *this)) {
            ReportWarning("The saved state would put the global object \"" + global->ObjectName() +
                          "\" inside itself; it is left where it is");
            continue;
        }
        // The global object is loaded first, then added to this object's children under its own
        // name.
        global->LoadMemento(childMemento);
        m_cChildren.Add(global->ObjectName(), global);
    }
}

}  // namespace oppelby
