/*
 * Dispatches the text messages sent to a game object. HandleMessage wraps a message in a Call
 * record and scans kVerbs in order. The first verb whose name matches word 0 is checked for its
 * word count and run. A message that no verb matches goes to the parent through NotifyParent.
 * Verbs act on the object itself, on its named or typed children, or send the rest of the message
 * down to children through their HandleMessage. verifyMode and isValid are carried by reference
 * through every hop.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Message.h"
#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "data/CanvasFiles.h"
#include "data/DataReport.h"
#include "objects/CanvasTarget.h"
#include "objects/GameObject.h"
#include "objects/ObjectTables.h"

namespace oppelby {

namespace {

// Contains lets a verb match inside a longer word, so table order decides which verb wins; Equals
// needs the whole word, ignoring case.
enum class Test { Contains, Equals };

// One message on its way through the verb table. The verbs call this record's
// own members, as the object types forward the message to it; only adding a
// global child and changing state go through the most derived members.
struct Call {
    GameObject& object;
    GameObjectPtr self;  // the sender of what is forwarded to children
    const Message& message;
    // References to the caller's flags, so a handler anywhere down the chain can set isValid where
    // the first caller reads it.
    bool& verifyMode;
    bool& isValid;

    // Words are numbered from 1 here, the verb being word 1.
    const std::string& Word(std::size_t number) const { return message.Word(number - 1); }
    // The parent receives the whole message unchanged, verb included.
    void PassUp() const { object.NotifyParent(message, verifyMode, isValid); }
    // Words 3 onward, as the addressed object is to receive them.
    Message Rest() const { return message.From(2); }
};

struct Verb {
    const char* name;
    Test test;
    std::size_t wordsNeeded;  // word 1 included
    // Run only after HandleMessage has checked wordsNeeded.
    void (*act)(const Call&);
};

// Reads the word as an int16, rounding halves to even. When ReadInt16 reports a problem, a warning
// is written but reading.value is still returned.
std::int16_t NumberWord(const Call& call, std::size_t number) {
    const Int16Reading reading = ReadInt16(call.Word(number), Rounding::HalfEven);
    if (reading.problem != NumberProblem::None) {
        ReportWarning("The message \"" + call.message.Text() + "\" to " + call.object.ObjectName() +
                      ": \"" + call.Word(number) + "\" is " +
                      DescribeNumberProblem(reading.problem));
    }
    return reading.value;
}

// A colour byte; anything outside 0..255 is reported and held at the nearer end.
std::uint8_t ByteWord(const Call& call, std::size_t number) {
    const std::int16_t value = NumberWord(call, number);
    if (value < 0 || value > 255) {
        ReportWarning("The message \"" + call.message.Text() + "\" to " + call.object.ObjectName() +
                      ": the colour value " + std::to_string(value) + " is held to 0..255");
    }
    // For example 300 is warned about and becomes 255, and -4 becomes 0.
    return static_cast<std::uint8_t>(std::clamp<std::int16_t>(value, 0, 255));
}

// A null result means the object's children list has no entry under that name.
GameObjectPtr ChildNamed(const Call& call, const std::string& name) {
    return call.object.Children().FindOrNull(name);
}

// Visibility and on/off of the children of one type; whether any matched.
bool ForEachChildOfType(const Call& call, void (*change)(GameObject&)) {
    // Word 2 is the type; every child whose ObjectType equals it, ignoring case, is changed, not
    // only the first.
    bool matched = false;
    for (const auto& child : call.object.Children().Snapshot()) {
        if (EqualsIgnoreCase(child.value->ObjectType(), call.Word(2))) {
            matched = true;
            change(*child.value);
        }
    }
    return matched;
}

void Show(GameObject& child) {
    child.SetVisible(true);
}
void Hide(GameObject& child) {
    child.SetVisible(false);
}
void HideAndTurnOff(GameObject& child) {
    child.SetVisible(false);
    child.TurnOff();
}
void ShowAndTurnOn(GameObject& child) {
    child.SetVisible(true);
    child.TurnOn();
}

// Shows a named child of this object; otherwise the parent gets the message.
void ShowObj(const Call& call) {
    if (GameObjectPtr child = ChildNamed(call, call.Word(2))) {
        child->SetVisible(true);
    } else {
        call.PassUp();
    }
}

// Unlike ShowObj, the message goes to the parent whether or not a child here was hidden.
void HideObj(const Call& call) {
    if (GameObjectPtr child = ChildNamed(call, call.Word(2))) {
        child->SetVisible(false);
    }
    call.PassUp();
}

void ToType(const Call& call) {
    // Built once: for words totype, button, showobj, lamp, every child of type button receives
    // showobj, lamp.
    const Message rest = call.Rest();
    bool matched = false;
    for (const auto& child : call.object.Children().Snapshot()) {
        if (EqualsIgnoreCase(child.value->ObjectType(), call.Word(2))) {
            matched = true;
            child.value->HandleMessage(rest, call.self, call.verifyMode, call.isValid);
        }
    }
    if (!matched) {
        call.PassUp();
    }
}

void ToObj(const Call& call) {
    GameObjectPtr target = ChildNamed(call, call.Word(2));
    // When the doctor is not a child here, the global object of that name receives the message. A
    // target found by neither lookup drops the message without passing it up.
    if (!target && EqualsIgnoreCase(call.Word(2), "doctor")) {
        target = FindGlobalObject("doctor");
    }
    if (target) {
        target->HandleMessage(call.Rest(), call.self, call.verifyMode, call.isValid);
    }
}

void FillColor(const Call& call) {
    const std::shared_ptr<Surface> picture = call.object.PictureSurface();
    if (!picture) {
        return;
    }
    // Words 2 to 4 are packed as r*65536 + g*256 + b with no range check, so 1, 2, 3 gives 66051.
    // The sum is cast straight to the pixel value, without MapRgb.
    const std::int64_t raw = std::int64_t{NumberWord(call, 2)} * 65536 +
                             std::int64_t{NumberWord(call, 3)} * 256 + NumberWord(call, 4);
    picture->FillRect({0, 0, call.object.width(), call.object.height()},
                      static_cast<std::uint32_t>(raw));
}

void ChangeBitmapColor(const Call& call) {
    const std::shared_ptr<Surface> picture = call.object.PictureSurface();
    if (!picture) {
        return;
    }
    const RgbColor colour{ByteWord(call, 2), ByteWord(call, 3), ByteWord(call, 4)};
    const std::uint32_t newPixel = picture->MapRgb(colour);
    // Pixels equal to the mapped transparent colour are never recoloured.
    std::vector<std::uint32_t> kept{picture->MapRgb(kTransparentColor)};
    if (ContainsIgnoreCase(call.object.ObjectName(), "floodfill")) {
        // The flood-fill tool's outline and shading stay as drawn.
        kept.push_back(picture->MapRgb(RgbColor{183, 183, 183}));
        kept.push_back(picture->MapRgb(RgbColor{0, 0, 0}));
    }
    // Limited by both the object's size and the surface's, so the loops stay inside the picture
    // even when the object is larger.
    const int columns = std::min<int>(call.object.width(), picture->Width());
    const int rows = std::min<int>(call.object.height(), picture->Height());
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < rows; ++y) {
            const std::uint32_t pixel = picture->GetPixel(x, y);
            // A linear search is enough, since kept holds one or three values.
            if (std::find(kept.begin(), kept.end(), pixel) == kept.end()) {
                picture->SetPixel(x, y, newPixel);
            }
        }
    }
}

// The last frame shown, centred on the global canvas by the object's own size.
void CopyToGlobalCanvas(const Call& call) {
    const std::shared_ptr<Surface> picture = call.object.PictureSurface();
    // Only a global canvas that is a CanvasTarget can take the copy; otherwise nothing is done.
    auto* canvas = dynamic_cast<CanvasTarget*>(Tables().g_ptrGlobalCanvas.get());
    if (!picture || canvas == nullptr) {
        return;
    }
    // Stays default-constructed when the object has no frames, and CopyToCanvas receives that
    // rectangle.
    PixelRect shown;
    if (!call.object.CurrentFrames().empty()) {
        const AnimationFrame& frame = *call.object.CurrentFrames().back();
        shown = {frame.textureX, frame.textureY, frame.width, frame.height};
    }
    // x may stay fractional while y is rounded half to even: a gap of 299 gives x 149.5 and y 150.
    const double x = (kCanvasSide - call.object.width()) / 2.0;
    const double y = RoundHalfEven((kCanvasSide - call.object.height()) / 2.0);
    canvas->CopyToCanvas(*picture, shown, x, y);
}

// Calls GameObject's own Interpret, bypassing any override in the derived type.
void InterpretOnRecord(const Call& call, const std::string& statement) {
    call.object.GameObject::Interpret(statement, call.verifyMode, call.isValid);
}

// In this order, since words are tested for containment; the verbs after
// "specialeffect" never see a word holding it.
const Verb kVerbs[] = {
    {"showobj", Test::Contains, 2, ShowObj},
    {"runscript", Test::Contains, 2, [](const Call& c) { c.object.RunScriptByName(c.Word(2)); }},
    {"useraction", Test::Equals, 2,
     [](const Call& c) { c.object.GameObject::UpdateGameObject(-1, -1, c.Word(2)); }},
    {"hidetype", Test::Contains, 2,
     [](const Call& c) {
         // Changes any matching children here and passes the message up either way, so the parent
         // sees it too.
         ForEachChildOfType(c, Hide);
         c.PassUp();
     }},
    {"turnofftype", Test::Contains, 2,
     [](const Call& c) {
         ForEachChildOfType(c, HideAndTurnOff);
         c.PassUp();
     }},
    {"turnontype", Test::Contains, 2,
     [](const Call& c) {
         ForEachChildOfType(c, ShowAndTurnOn);
         c.PassUp();
     }},
    {"hideobj", Test::Contains, 2, HideObj},
    {"addglobalobj", Test::Equals, 2,
     [](const Call& c) {
         // Nothing happens when no global object has the name.
         if (GameObjectPtr global = FindGlobalObject(c.Word(2))) {
             c.object.AddChildObject(global);
         }
     }},
    {"showtype", Test::Contains, 2, [](const Call& c) { ForEachChildOfType(c, Show); }},
    {"totype", Test::Contains, 3, ToType},
    {"toobj", Test::Contains, 3, ToObj},
    {"toscreen", Test::Equals, 1, [](const Call& c) { c.PassUp(); }},
    {"runstate", Test::Equals, 2, [](const Call& c) { c.object.RunTemporaryState(c.Word(2)); }},
    {"copytocanvas", Test::Equals, 1, CopyToGlobalCanvas},
    {"processstate", Test::Equals, 2, [](const Call& c) { c.object.ProcessState(c.Word(2)); }},
    {"changestate", Test::Equals, 2, [](const Call& c) { c.object.ProcessState(c.Word(2)); }},
    {"fillcolor", Test::Contains, 4, FillColor},
    {"cs", Test::Contains, 1, [](const Call& c) { c.PassUp(); }},
    {"specialeffect", Test::Contains, 1, [](const Call&) {}},
    {"removeobj", Test::Contains, 2,
     [](const Call& c) {
         // Removes only a child it holds; otherwise the parent gets the message.
         if (ChildNamed(c, c.Word(2))) {
             c.object.GameObject::RemoveChild(c.Word(2));
         } else {
             c.PassUp();
         }
     }},
    {"incrementstate", Test::Equals, 1,
     [](const Call& c) { InterpretOnRecord(c, "change <incrementstate>"); }},
    {"rundoctorstate", Test::Equals, 1,
     [](const Call& c) {
         // Goes through Interpret's mtp path, which puts this object's current state and name in
         // place of the placeholders before sending the result to the parent.
         InterpretOnRecord(c, "mtp toobj_doctor_runstate_<currentstate><objectname>");
     }},
    {"getcoords", Test::Equals, 1,
     [](const Call& c) {
         // The position and size are left in the shared tables, where other code reads them.
         Tables().g_nCoordX = c.object.xpos();
         Tables().g_nCoordY = c.object.ypos();
         Tables().g_nCoordWidth = c.object.width();
         Tables().g_nCoordHeight = c.object.height();
     }},
    {"setcoords", Test::Equals, 3,
     [](const Call& c) {
         // Both words are read before either setter runs, and the base-class setters are called
         // directly.
         const std::int16_t x = NumberWord(c, 2);
         const std::int16_t y = NumberWord(c, 3);
         c.object.GameObject::SetXpos(x);
         c.object.GameObject::SetYpos(y);
     }},
    {"changebitmapcolor", Test::Contains, 4, ChangeBitmapColor},
    {"disableactions", Test::Contains, 1, [](const Call& c) { c.object.SetActionsDisabled(true); }},
    {"enableactions", Test::Contains, 1, [](const Call& c) { c.object.SetActionsDisabled(false); }},
};

bool Matches(const Verb& verb, const std::string& word) {
    return verb.test == Test::Contains ? ContainsIgnoreCase(word, verb.name)
                                       : EqualsIgnoreCase(word, verb.name);
}

}  // namespace

void GameObject::HandleMessage(const Message& message, const GameObjectPtr& /*child*/,
                               bool& verifyMode, bool& isValid) {
    // Also keeps the object alive while a handler further down drops other references to it.
    const GameObjectPtr self = weak_from_this().lock();
    const Call call{*this, self, message, verifyMode, isValid};
    // Only word 0 is tested. The first matching entry wins, so a word that contains "showobj"
    // never reaches any later verb.
    const std::string& verbWord = message.Word(0);
    for (const Verb& verb : kVerbs) {
        if (!Matches(verb, verbWord)) {
            continue;
        }
        // A matched verb with too few words ends the search with a warning, without trying later
        // verbs or passing the message up.
        if (message.WordCount() < verb.wordsNeeded) {
            ReportWarning("The message \"" + message.Text() + "\" to " + m_strObjectName +
                          " lacks words its verb \"" + verb.name + "\" needs; it is ignored");
            return;
        }
        verb.act(call);
        return;
    }
    // Reached only when no verb matched.
    call.PassUp();
}

}  // namespace oppelby
