/*
 * Runs the shooter game on a cell list that keeps the enemies first, the ten shots next and the
 * ship last, so a cell's position alone tells its role. CreateCells reads the cell list and a
 * drawn formation, loads the cells in that order and gives each its goal. Click, Move and
 * EnemyFire then steer the ship and launch shots taken from the shared pool through FreeShot. Each
 * timer tick goes through Tick, which counts down the fire cooldown, updates every cell and lets
 * TickShot test each shot against the enemies or the ship. The game is won when no enemy is left
 * visible and lost when the ship's lives run out.
 */
#include "games/PlayAreaObject_Shtr.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "core/NumberRules.h"
#include "core/TextCompare.h"
#include "core/TextWords.h"
#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/PathTokens.h"
#include "data/RecordReader.h"
#include "games/CellObject_Shooter.h"

namespace oppelby {
namespace {

// Ticks a hit enemy stays on screen under the advanced rules, less one.
constexpr std::int16_t kExpiry = 45;
// ReadCellList drops any list shorter than this, so CreateCells can always take the first file for
// the ship, the last for the shots and one in between for the enemies.
constexpr std::size_t kFewestCellFiles = 3;

// Positions are kept as 64-bit sums, such as a shot's edge plus its width, and are saturated into
// the 16-bit range the hit test takes.
bool HitAt(GameObject& target, std::int64_t x, std::int64_t y) {
    return target.AreWeOnTheObject(SaturateInt16(x), SaturateInt16(y));
}

}  // namespace

std::vector<std::string> PlayAreaObject_Shtr::ReadCellList() {
    std::vector<std::string> files;
    // An empty path gives an empty list, which makes CreateCells fail and CellDataFiles return
    // nothing.
    if (m_strCellPath.empty()) {
        ReportWarning("The shooter " + ObjectName() +
                      " has no cell list (its data file names no cell file); it has no game");
        return files;
    }
    const std::string path = DataPath(m_strCellPath);
    if (!FileExists(path)) {
        ReportDataProblem(m_strCellFile, 4,
                          "the cell list " + path + " does not exist; the shooter has no game");
        return files;
    }
    RecordReader reader{path};
    // Each non-blank line, trimmed, names one cell file; its path tokens are resolved against the
    // shooter's own folder.
    while (const std::optional<DataLine> line = reader.NextNonBlankLine()) {
        files.push_back(ResolvePathTokens(ObjectDirectory(), TrimSpaces(line->text)));
    }
    if (files.size() < kFewestCellFiles) {
        ReportDataProblem(path, reader.LineNumber(),
                          "the cell list names " + std::to_string(files.size()) +
                              " files; it needs the ship's, at least one enemy's and the "
                              "shot's, so the shooter has no game");
        // A short list is reported at the line the reader stopped on and then emptied, so callers
        // see the same result as for a missing list.
        files.clear();
    }
    return files;
}

bool PlayAreaObject_Shtr::CreateCells() {
    // Both are zeroed first, so a failed setup leaves no formation from an earlier game for Tick
    // and FreeShot to index with.
    m_nFormationSize = 0;
    m_nFormation = 0;
    const std::vector<std::string> list = ReadCellList();
    if (list.empty()) {
        return false;
    }
    m_cFormations = ReadShooterFormations(DataPath(kFormationFile));
    if (m_cFormations.empty()) {
        return false;
    }
    // m_nFormation is 1-based: the formation used is entry m_nFormation - 1.
    m_nFormation = Draw(static_cast<double>(m_cFormations.size()) - 1, 1);
    const std::vector<FormationPoint>& formation =
        m_cFormations[static_cast<std::size_t>(m_nFormation - 1)];
    m_nFormationSize = static_cast<std::int16_t>(formation.size());
    const std::size_t n = list.size();
    for (std::int16_t i = 1; i <= m_nFormationSize; ++i) {
        // Held between 2 and n - 1 however long the list is.
        const auto k = std::clamp<std::size_t>(static_cast<std::size_t>(std::max<std::int16_t>(
                                                   Draw(static_cast<double>(n) - 3, 2), 2)),
                                               2, n - 1);
        // k never picks the first file (the ship's) or the last (the shot's): with five files k is
        // 2, 3 or 4, and the enemy loads list[1] to list[3]. The kind is "cell" plus k and the
        // name adds the enemy's number, e.g. "cell3" and "cell37". With three files k is always 2.
        const std::string kind = "cell" + std::to_string(k);
        AddCell(LoadCell<CellObject_Shooter>(kind, kind + std::to_string(i), list[k - 1]));
    }
    // The shots go after all the enemies and the ship after the shots; Ship(), FreeShot, Tick and
    // the goal loop below all rely on this order.
    for (std::int16_t i = 1; i <= kShots; ++i) {
        AddCell(LoadCell<CellObject_Shot>("shot", "shot" + std::to_string(i), list.back()));
    }
    AddCell(LoadCell<CellObject_Shooter>("cell1", "cell111", list.front()));

    // Every cell starts hidden. The ship, last, heads for x 400 on the ship row; the shots get
    // their real goals when fired; each enemy takes its formation point, rounded half to even, and
    // is marked bad so good shots can hit it.
    for (std::size_t position = 0; position < m_cCells.size(); ++position) {
        CellObject& cell = *m_cCells[position];
        cell.TurnOn(CellObject::kFieldWidth, CellObject::kFieldHeight);
        cell.SetVisible(false);
        if (position + 1 == m_cCells.size()) {
            cell.SetGoal(400, m_nShipRow);
            cell.SetGoodCell(true);
        } else if (position >= formation.size()) {
            cell.SetGoal(0, 0);
            cell.SetGoodCell(true);
        } else {
            cell.SetGoal(SaturateInt16(RoundHalfEven(formation[position].X)),
                         SaturateInt16(RoundHalfEven(formation[position].Y)));
            cell.SetGoodCell(false);
        }
    }
    return true;
}

std::shared_ptr<CellObject_Shot> PlayAreaObject_Shtr::FreeShot() const {
    // The search runs past the last shot onto the ship, which is always
    // visible while the game runs: then no shot is free.
    const auto size = static_cast<std::size_t>(m_nFormationSize);
    // k counts shots from 1; the shot numbered k is cell m_nFormationSize + k - 1.
    std::size_t k = 1;
    const auto at = [this](std::size_t position) -> std::shared_ptr<CellObject> {
        return position < m_cCells.size() ? m_cCells[position] : nullptr;
    };
    while (k <= static_cast<std::size_t>(kShots)) {
        const auto shot = at(size + k - 1);
        if (!shot || !shot->Visible()) {
            break;
        }
        ++k;
    }
    // If all ten shots are visible, k is 11 and the candidate is the ship, which is refused
    // because it is visible.
    const auto candidate = at(size + k - 1);
    if (!candidate || candidate->Visible()) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<CellObject_Shot>(candidate);
}

void PlayAreaObject_Shtr::Click(std::int16_t x, std::int16_t /*y*/, bool /*advanced*/) {
    // Tick lowers the cooldown by one per tick, so after a shot the next click fires only
    // kCooldown (5) ticks later; clicks in between are dropped.
    if (m_nFireCooldown != 0) {
        return;
    }
    const std::shared_ptr<CellObject_Shot> shot = FreeShot();
    if (!shot) {
        return;
    }
    m_nFireCooldown = kCooldown;
    Ship().Say("runsound fire");
    shot->SetVisible(true);
    // The shot starts on the ship's row at the click's x; Reset and SetGoodCell(true) make it a
    // player's shot, which TickShot tests against the enemies.
    shot->SetGoal(x, m_nShipRow);
    shot->Reset();
    shot->SetGoodCell(true);
}

void PlayAreaObject_Shtr::Move(std::int16_t x, std::int16_t /*y*/) {
    // Move only steers the ship sideways; its row never changes.
    if (!m_cCells.empty()) {
        Ship().SetGoal(x, m_nShipRow);
    }
}

void PlayAreaObject_Shtr::EnemyFire(std::int16_t xpos, std::int16_t ypos) {
    // Enemy shots come from the same ten-shot pool as the ship's, so while all ten are in flight
    // the enemies cannot fire.
    const std::shared_ptr<CellObject_Shot> shot = FreeShot();
    if (!shot) {
        return;
    }
    shot->SetVisible(true);
    shot->SetGoal(xpos, ypos);
    shot->Reset();
    // Marked bad rather than good, so TickShot tests it against the ship instead of the enemies.
    shot->ProcessState("bad");
    shot->SetGoodCell(false);
}

void PlayAreaObject_Shtr::NormalGameData() {
    if (!Stopped()) {
        Tick(false);
    }
}

void PlayAreaObject_Shtr::AdvancedGameData() {
    if (!Stopped()) {
        Tick(true);
    }
}

void PlayAreaObject_Shtr::Tick(bool advanced) {
    if (m_nFireCooldown > 0) {
        --m_nFireCooldown;
    }
    bool enemiesGone = true;
    // The loop runs over a copy of the pointer list, so cells stay alive and positions stay fixed
    // even if an update changes m_cCells.
    const auto cells = m_cCells;
    for (std::size_t position = 0; position < cells.size(); ++position) {
        CellObject& cell = *cells[position];
        // Under the advanced rules a hit enemy's count rises each tick from 1, and the enemy is
        // hidden when the count passes kExpiry, 45 ticks after the hit.
        if (advanced && cell.ObjectType() != "shot") {
            if (auto* counted = dynamic_cast<CellObject_Shooter*>(&cell);
                counted && counted->m_nExpiredTicks > 0) {
                counted->m_nExpiredTicks =
                    SaturateInt16(std::int64_t{counted->m_nExpiredTicks} + 1);
                if (counted->m_nExpiredTicks > kExpiry) {
                    cell.SetVisible(false);
                }
            }
        }
        // The last cell is the ship and is only updated; shots go through TickShot; only visible
        // enemies are updated, and any visible enemy keeps the game from being won.
        if (position + 1 == cells.size()) {
            cell.Update();
        } else if (position >= static_cast<std::size_t>(m_nFormationSize)) {
            if (auto* shot = dynamic_cast<CellObject_Shot*>(&cell)) {
                TickShot(*shot, advanced);
            }
        } else if (cell.Visible()) {
            cell.Update();
            enemiesGone = false;
        }
        // A shot that hits the ship can end the game, and the area can be released during an
        // update; the loop then stops at once, so no later cell is touched and no win is declared.
        if (GameEnded() || IsReleased()) {
            return;
        }
    }
    if (enemiesGone) {
        EndGame(true);
    }
}

void PlayAreaObject_Shtr::TickShot(CellObject_Shot& shot, bool advanced) {
    // The shot's bounds are taken before its update: its top corners are tested against the
    // enemies and its bottom corners against the ship.
    const std::int64_t left = shot.xpos();
    const std::int64_t right = left + shot.width();
    const std::int64_t top = shot.ypos();
    const std::int64_t bottom = top + shot.height();
    if (shot.Visible() && shot.IsGoodCell()) {
        const auto enemies = m_cCells;
        // Only the first m_nFormationSize cells are enemies; the min keeps the loop inside a
        // shorter list.
        const std::size_t count =
            std::min(static_cast<std::size_t>(m_nFormationSize), enemies.size());
        for (std::size_t position = 0; position < count; ++position) {
            auto* enemy = dynamic_cast<CellObject_Shooter*>(enemies[position].get());
            if (!enemy || !enemy->Visible() ||
                !(HitAt(*enemy, left, top) || HitAt(*enemy, right, top))) {
                continue;
            }
            // Normal rules hide the enemy at once. Advanced rules switch it to its "bad" state and
            // start its expiry count only once, so an enemy already hit is not hit again, though
            // the shot is still spent on it.
            if (!advanced) {
                enemy->Say("runsound hit");
                enemy->SetVisible(false);
                shot.Tell("specialeffect_flowerfireworks");
            } else if (enemy->m_nExpiredTicks == 0) {
                enemy->Say("runsound hit");
                enemy->Tell("specialeffect_flowerfireworks");
                enemy->ProcessState("bad");
                enemy->m_nExpiredTicks = 1;
            }
            shot.SetGettingDestroyed(true);
        }
    } else if (shot.Visible() && !shot.GettingDestroyed() && !m_cCells.empty()) {
        CellObject& ship = Ship();
        if (HitAt(ship, left, bottom) || HitAt(ship, right, bottom)) {
            ship.Say("runsound hit");
            DecrementLife(1);
            // When the last life goes, the game ends lost and the shot is left without its update.
            if (m_nLives <= 0) {
                EndGame(false);
                return;
            }
            shot.SetGettingDestroyed(true);
        }
    }
    shot.Update();
}

void PlayAreaObject_Shtr::KeepAcceptedCell(const std::shared_ptr<CellObject>& cell) {
    // Kept cells stay here until ReleaseGamePieces releases each one and empties the list.
    m_cAcceptedCells.push_back(cell);
}

void PlayAreaObject_Shtr::ReleaseGamePieces() {
    for (const auto& cell : m_cAcceptedCells) {
        cell->Release(false);
    }
    m_cAcceptedCells.clear();
}

std::vector<std::string> PlayAreaObject_Shtr::CellDataFiles() {
    std::vector<std::string> files;
    std::set<std::string> seen;
    // File names are compared in lower case, so a file named twice with different case is listed
    // once, in the spelling and order of its first appearance.
    for (const std::string& file : ReadCellList()) {
        if (seen.insert(ToLowerAscii(file)).second) {
            files.push_back(file);
        }
    }
    ReadShooterFormations(DataPath(kFormationFile));
    return files;
}

}  // namespace oppelby
