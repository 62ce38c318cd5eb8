// One tick of the puzzle board: the movers travel, then every piece a mover
// covers acts on it, by the first rule of the piece's keyword that holds.
#include <functional>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "data/DataReport.h"
#include "games/PuzzleObject.h"
#include "games/PuzzlePieceKeywords.h"
#include "platform/Platform.h"

namespace oppelby {
namespace {

// The point of a piece that a mover must cover for the piece to act on it.
constexpr std::int32_t kContactInset = 5;
// kTurnGap is the gap in pixels left between a turning piece and the mover it sends up or down,
// and kTurnSpeed is the speed the mover leaves at.
constexpr std::int32_t kTurnGap = 10;
constexpr std::int16_t kTurnSpeed = 10;

// The sum is taken in 64 bits and then clamped, so positions never wrap around.
std::int16_t Sum(std::int64_t a, std::int64_t b) {
    return SaturateInt16(a + b);
}

bool Is(const MasterPuzzlePiece& piece, std::string_view keyword) {
    return EqualsIgnoreCase(piece.ObjectType(), keyword);
}

bool IsAnyOf(const MasterPuzzlePiece& piece, std::initializer_list<std::string_view> keywords) {
    for (std::string_view keyword : keywords) {
        if (Is(piece, keyword)) {
            return true;
        }
    }
    return false;
}

void SetVelocity(PuzzlePieceMemento& values, std::int16_t x, std::int16_t y) {
    values.m_nVelocityX = x;
    values.m_nVelocityY = y;
}

// The mover leaves the piece on its right, at its own speed.
void PlacePastToTheRight(MasterPuzzlePiece& mover, const PuzzlePieceMemento& values,
                         const MasterPuzzlePiece& piece) {
    // A piece at x 219 and 48 wide, with velocity 10, puts the mover at x 277.
    mover.SetXpos(Sum(std::int64_t{piece.xpos()} + piece.width(), values.m_nVelocityX));
    mover.SetYpos(Sum(piece.ypos(), values.m_nVelocityY));
}

}  // namespace

void PuzzleObject::UpdateGameData() {
    // A tick that was already due when the board was let go.
    if (IsReleased()) {
        StopPuzzle();
        return;
    }
    // Each tick works on a copy, so changes to m_cPieces during the tick do not affect it.
    const std::vector<std::shared_ptr<MasterPuzzlePiece>> pieces = m_cPieces;
    for (const auto& piece : pieces) {
        const std::shared_ptr<PuzzlePieceMemento>& values = piece->PuzzlePieceInfo();
        // Every mover moves before any encounter is checked, so the encounters see the positions
        // after this tick's motion.
        if (values && IsMoverKeyword(piece->ObjectType())) {
            piece->SetXpos(Sum(piece->xpos(), values->m_nVelocityX));
            piece->SetYpos(Sum(piece->ypos(), values->m_nVelocityY));
        }
    }
    for (const auto& mover : pieces) {
        const std::shared_ptr<PuzzlePieceMemento>& values = mover->PuzzlePieceInfo();
        // Encounters are checked only for pieces that have values and are not marked movable.
        if (!values || values->m_bMovable) {
            continue;
        }
        for (const auto& piece : pieces) {
            // This skips the mover meeting itself, matched by name.
            if (EqualsIgnoreCase(piece->ObjectName(), mover->ObjectName())) {
                continue;
            }
            // The mover covers a piece when the point 5 pixels inside the piece's top-left corner
            // lies on the mover.
            const std::int16_t x = Sum(piece->xpos(), kContactInset);
            const std::int16_t y = Sum(piece->ypos(), kContactInset);
            // An encounter that ends the tick also leaves the remaining movers and pieces
            // unchecked until the next tick.
            if (mover->AreWeOnTheObject(x, y) && Act(*mover, *piece) == Encounter::EndsTick) {
                return;
            }
        }
    }
}

PuzzleObject::Encounter PuzzleObject::Act(MasterPuzzlePiece& mover, MasterPuzzlePiece& piece) {
    // The caller has already checked that the mover's values exist.
    PuzzlePieceMemento& values = *mover.PuzzlePieceInfo();
    const std::string& state = values.m_strState;
    const auto stateIs = [&state](std::string_view wanted) {
        return EqualsIgnoreCase(state, wanted);
    };
    // Only the first branch that matches acts, so the order of the branches is part of the rules.
    if (IsAnyOf(piece, {"lpipe", "leftmirror"})) {
        SetVelocity(values, kTurnSpeed, 0);
        PlacePastToTheRight(mover, values, piece);
        Highlight(piece);
    } else if (IsAnyOf(piece, {"reverselpipe", "rightmirror"})) {
        SetVelocity(values, 0, kTurnSpeed);
        mover.SetXpos(piece.xpos());
        mover.SetYpos(Sum(std::int64_t{piece.ypos()} + piece.height(), kTurnGap));
        Highlight(piece);
    } else if (Is(piece, "spipe")) {
        SetVelocity(values, 0, -kTurnSpeed);
        mover.SetXpos(piece.xpos());
        mover.SetYpos(Sum(std::int64_t{piece.ypos()} - piece.height(), -kTurnGap));
        Highlight(piece);
    } else if (Is(piece, "solidtoliquidpipe") && stateIs("solid")) {
        values.m_strState = "liquid";
        ShowLook(mover);
        PlacePastToTheRight(mover, values, piece);
    } else if ((Is(piece, "solidobstacle") && stateIs("solid")) ||
               (Is(piece, "solidliquidobstacle") && (stateIs("solid") || stateIs("liquid"))) ||
               Is(piece, "allobstacle") || Is(piece, "solidtoliquidpipe")) {
        HaltWithBeep(values, true);
    } else if (Is(piece, "liquidtogaspipe") && stateIs("liquid")) {
        values.m_strState = "gas";
        ShowLook(mover);
        PlacePastToTheRight(mover, values, piece);
    } else if (Is(piece, "liquidtogaspipe")) {
        HaltWithBeep(values, true);
    } else if (Is(piece, "gastoliquidpipe") && stateIs("gas")) {
        values.m_strState = "liquid";
        ShowLook(mover);
    } else if (Is(piece, "liquidtosolidpipe") && stateIs("liquid")) {
        values.m_strState = "solid";
        ShowLook(mover);
    } else if (IsAnyOf(piece, {"gastoliquidpipe", "liquidtosolidpipe"}) ||
               (Is(piece, "BlueBlocker") && !stateIs("blue")) ||
               (Is(piece, "YellowBlocker") && !stateIs("yellow")) ||
               (Is(piece, "RedBlocker") && !stateIs("red")) ||
               IsAnyOf(piece, {"AllBlocker", "obstacle", "obstaclerock"})) {
        HaltWithBeep(values, false);
    } else if (Is(piece, "goal")) {
        GoalReached(mover, values, piece);
        return Encounter::EndsTick;
    } else if (ContainsIgnoreCase(piece.ObjectType(), "filter")) {
        if (values.RemoveLayer(LayerOfFilterOrFactory(piece.ObjectType()))) {
            Highlight(piece);
        }
        return Encounter::EndsTick;
    } else if (ContainsIgnoreCase(piece.ObjectType(), "factory")) {
        if (values.AddLayer(LayerOfFilterOrFactory(piece.ObjectType()))) {
            Highlight(piece);
        }
        return Encounter::EndsTick;
    }
    // Keywords with no rule here leave the mover going.
    return Encounter::GoesOn;
}

// A mover that already rests on a piece that does not stop the puzzle makes
// no sound: it beeped when it stopped, and would otherwise beep on every tick.
void PuzzleObject::HaltWithBeep(PuzzlePieceMemento& values, bool stopPuzzle) {
    // A halt that stops the puzzle always beeps.
    if (stopPuzzle || values.m_nVelocityX != 0 || values.m_nVelocityY != 0) {
        CurrentPlatform().Beep();
    }
    SetVelocity(values, 0, 0);
    // When stopPuzzle is false, only this mover halts and the timer keeps ticking for the other
    // movers.
    if (stopPuzzle) {
        StopPuzzle();
    }
}

void PuzzleObject::GoalReached(MasterPuzzlePiece& mover, PuzzlePieceMemento& values,
                               MasterPuzzlePiece& goal) {
    CurrentPlatform().Beep();
    StopPuzzle();
    SetVelocity(values, 0, 0);
    // The mover snaps onto the goal's corner whether or not the puzzle is solved.
    mover.SetXpos(goal.xpos());
    mover.SetYpos(goal.ypos());
    const std::shared_ptr<PuzzlePieceMemento>& wanted = goal.PuzzlePieceInfo();
    if (!wanted) {
        return;
    }
    // A goal whose sub-type is "ordered" needs its layers in sequence, and any other goal accepts
    // them in any order.
    const bool ordered = EqualsIgnoreCase(wanted->m_strSubType, "ordered");
    if (ordered ? values.MatchesLayersInOrder(*wanted) : values.MatchesLayersInAnyOrder(*wanted)) {
        Highlight(goal);
        Solved();
    }
}

void PuzzleObject::Solved() {
    // The patient's state goes up at most once between turn-ons, but the doctor state runs on
    // every solve.
    if (!m_bPatientTold) {
        TellParent("totype_patient_incrementstate");
        m_bPatientTold = true;
    }
    TellParent("totype_patient_rundoctorstate");
    const std::optional<std::int16_t> number = InventionNumber();
    // Invention number 3 gives "invention3", which the showobj_ and toobj_ messages below use.
    const std::string invention = number ? "invention" + std::to_string(*number) : std::string();
    if (!number) {
        ReportWarning("The puzzle board \"" + ObjectName() +
                      "\" was solved, but its name has no whole number after \"Puzzle\" to "
                      "name its invention; no invention is shown");
    }
    if (number) {
        TellParent("showobj_" + invention);
    }
    SetVisible(false);
    if (number) {
        TellParent("showobj_" + invention);
    }
    // The start object is hidden whether or not an invention number was found.
    TellParent("hideobj_start");
    if (number) {
        TellParent("toobj_" + invention + "_specialeffect_fireworks");
    }
}

void PuzzleObject::Highlight(const MasterPuzzlePiece& piece) {
    bool verifyMode = false;
    bool isValid = false;
    // The highlight sound runs through the base interpreter.
    TypedGameObject::Interpret("runsound highlight2", verifyMode, isValid);
    const std::uint64_t now = CurrentPlatform().NowMs();
    // Those the frames have not drawn away yet, when no frame is drawn.
    std::erase_if(m_cSparkles, [now](const Sparkle& old) { return now - old.startMs > 1000; });
    // A piece at 219, 138 that is 48 pixels square sparkles at its centre, 243, 162.
    m_cSparkles.push_back({std::int32_t{piece.xpos()} + piece.width() / 2,
                           std::int32_t{piece.ypos()} + piece.height() / 2, now});
}

}  // namespace oppelby
