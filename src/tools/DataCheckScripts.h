// The names in a script's action lines that must refer to something, looked
// up in the parsed trees once the title is loaded: the states an object
// changes to and the sounds it plays, and in the messages it sends up, the
// screens and global objects. A name holding a token ("<objectname>") is
// known only when the line runs and is left alone.
#pragma once

namespace oppelby {

class GameObject;
class ScreenKeeper;
class ScriptState;

// Screens and global objects named by the messages the script sends ("mtp").
void CheckScriptMessages(const ScriptState& script, const ScreenKeeper& keeper);

// The states ("change", "runstate") and sound states ("runsound") that the
// object's scripts name, among the object's own.
void CheckScriptNamesOfObject(GameObject& object);

}  // namespace oppelby
