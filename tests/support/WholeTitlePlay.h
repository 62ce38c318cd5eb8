// The input script that plays the whole Marrowick title on Easy, as a child
// would: every tool found, the twelve patients made well floor by floor (the
// tiger and the elephant with what the workshops of floors 3 and 4 make, the
// dog with a picture from the painting studio), the
// elevator's cup clicked, the celebration, back to free play and out. The
// cell games are won by a "message subgame_won" line once their screen is
// up, since a replay cannot aim at cells that move. Shared by the end-to-end
// test and the benchmark of the replay's speed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/ReplayLines.h"

namespace oppelby::testing {

// The tool box as the child sees it: the hand and then the tools in the order
// found, six at most in view once the arrows show (nine children: the two
// arrows and seven tools); a new tool brings the newest into view.
class ToolBoxView {
public:
    void Add(const std::string& tool) {
        m_tools.push_back(tool);
        if (Children() > 7) {
            m_first = Children() - 8;
        }
    }
    void Remove(const std::string& tool) {
        const auto found = std::find(m_tools.begin(), m_tools.end(), tool);
        if (found != m_tools.end()) {
            m_tools.erase(found);
        }
    }
    bool Holds(const std::string& tool) const {
        return std::find(m_tools.begin(), m_tools.end(), tool) != m_tools.end();
    }
    // The clicks that bring the tool into view and pick it.
    PlayLines Pick(const std::string& tool) {
        PlayLines lines;
        const int index =
            static_cast<int>(std::find(m_tools.begin(), m_tools.end(), tool) - m_tools.begin());
        const bool scrolling = Children() >= 9;
        while (scrolling && index < m_first) {
            Append(lines, ClickAt(35, 540, 100));
            --m_first;
        }
        while (scrolling && index >= m_first + 6) {
            Append(lines, ClickAt(640, 540, 100));
            ++m_first;
        }
        Append(lines, ClickAt(100 + 85 * (scrolling ? index - m_first : index), 540, 200));
        return lines;
    }
    static void Append(PlayLines& lines, const PlayLines& more) {
        lines.insert(lines.end(), more.begin(), more.end());
    }

private:
    int Children() const { return static_cast<int>(m_tools.size()) + 2; }

    std::vector<std::string> m_tools = {"hand"};
    int m_first = 0;
};

class WholeTitlePlay {
public:
    // The lines, and whether every tool asked for was in the tool box.
    PlayLines Lines() {
        Opening();
        FloorsOneAndTwo();
        FloorsThreeAndFour();
        Do(ClickAt(660, 250, 1500));  // floor 4's elevator door
        Do(ClickAt(75, 290, 2000));   // the cup on the elevator's board
        Do({"wait 8000", "shot celebration.png"});
        Do(ClickAt(400, 530, 1500));  // back to free play
        Do({"key esc", "wait 300", "move 315 378", "down 315 378", "up 315 378"});
        return m_lines;
    }
    bool EveryToolWasThere() const { return m_bEveryTool; }

    // The virtual milliseconds the lines wait in all.
    static std::int64_t WaitedMs(const PlayLines& lines) {
        std::int64_t total = 0;
        for (const std::string& line : lines) {
            if (line.rfind("wait ", 0) == 0) {
                total += std::stoll(line.substr(5));
            }
        }
        return total;
    }

private:
    void Do(const PlayLines& more) { ToolBoxView::Append(m_lines, more); }
    void Take(const std::string& tool, int x, int y) {
        Do(ClickAt(x, y, 1500));
        m_box.Add(tool);
    }
    void Pick(const std::string& tool) {
        m_bEveryTool = m_bEveryTool && m_box.Holds(tool);
        Do(m_box.Pick(tool));
    }
    // A tool on the patient: the thanks take up to six seconds (the panda's last).
    void Use(const std::string& tool) {
        Pick(tool);
        Do(ClickAt(320, 280, 6000));
    }
    // A tool that leads into a cell game, won as soon as it is up.
    void Play(const std::string& tool) {
        Pick(tool);
        Do(ClickAt(320, 280, 1500));
        Do({"message subgame_won", "wait 6000"});
    }
    // Into the room behind a door of a hall, the three steps, back to the hall.
    void Cure(int doorX, const std::string& first, const std::string& second,
              const std::string& third) {
        Do(ClickAt(doorX, 260, 2500));
        Play(first);
        Use(second);
        Use(third);
        Do(ClickAt(75, 442, 1500));
    }

    void Opening() {
        Do({"wait 500"});
        Do(ClickAt(636, 354, 3000));  // the intro's play button
        Take("thermometer", 550, 442);
        Do(ClickAt(380, 260, 2500));  // the tool room
        Take("stethoscope", 165, 172);
        Take("medicine", 345, 172);
        Take("tissue", 255, 345);
        Do(ClickAt(75, 442, 1500));
    }

    void FloorsOneAndTwo() {
        // The panda needs no game.
        Do(ClickAt(90, 260, 2500));
        Use("thermometer");
        Use("medicine");
        Use("hand");
        Do(ClickAt(75, 442, 1500));
        Cure(235, "stethoscope", "medicine", "tissue");  // the penguin
        m_box.Remove("tissue");

        Do(ClickAt(535, 250, 1500));  // the elevator
        Do(ClickAt(445, 235, 1500));  // floor 2
        Take("flashlight", 295, 424);
        Take("comb", 550, 442);
        Do(ClickAt(380, 260, 2500));
        Take("toothbrush", 165, 172);
        Take("icepack", 345, 172);
        Take("bandage", 165, 345);
        Take("reflexhammer", 345, 345);
        Do(ClickAt(75, 442, 1500));
        Cure(90, "flashlight", "toothbrush", "icepack");  // the giraffe
        m_box.Remove("icepack");
        Cure(235, "reflexhammer", "bandage", "comb");  // the horse
        m_box.Remove("comb");
    }

    // The middle of a cell of a workshop's puzzle board.
    static std::string Cell(int column, int row) {
        return std::to_string(147 + 48 * column) + " " + std::to_string(114 + 48 * row);
    }

    // From a patient's room through the yellow door to its floor's workshop:
    // the piece dragged from one cell to another, "Go!", the machine that
    // then stands where the board was clicked, its item taken, and back.
    void FetchFromWorkshop(const std::string& item, const std::string& from,
                           const std::string& to) {
        Do(ClickAt(680, 200, 2500));
        Pick("hand");  // only the hand moves pieces
        Do({"move " + from, "down " + from, "up " + from, "wait 200", "move " + to, "wait 100",
            "down " + to, "up " + to, "wait 200"});
        Do(ClickAt(55, 45, 7000));    // "Go!"
        Do(ClickAt(411, 282, 1000));  // the machine
        Take(item, 685, 375);
        Do(ClickAt(60, 439, 2500));  // back to the patient
    }

    void FloorsThreeAndFour() {
        const std::vector<std::vector<std::string>> patients = {
            {"reflexhammer", "thermometer", "hand"},     // the kangaroo
            {"stethoscope", "medicine", "icepack"},      // the tiger
            {"thermometer", "bandage", "hand"},          // the cow
            {"flashlight", "reflexhammer", "bandage"},   // bigfoot
            {"stethoscope", "medicine", "tissue"},       // the elephant
            {"thermometer", "toothbrush", "medicine"},   // the goat
            {"flashlight", "bandage", "picture"},        // the dog
            {"reflexhammer", "medicine", "thermometer"}  // the cat
        };
        for (int floor = 3; floor <= 4; ++floor) {
            if (floor == 3) {
                Do(ClickAt(535, 250, 1500));  // floor 2's elevator door
            } else {
                // The dog wants a picture: down to floor 1's painting studio,
                // a red dot on the canvas, and the picture found in the hall.
                Do(ClickAt(660, 250, 1500));
                Do(ClickAt(255, 235, 1500));
                Do(ClickAt(700, 260, 2500));  // the yellow door
                Do(ClickAt(155, 555, 500));   // the red pot
                Do(ClickAt(400, 250, 500));   // on the canvas
                Do(ClickAt(740, 473, 1500));  // back to the hall
                Take("picture", 425, 437);
                Do(ClickAt(535, 250, 1500));
            }
            Do(ClickAt(floor == 3 ? 255 : 445, 395, 1500));
            for (int door = 0; door < 4; ++door) {
                const auto& tools = patients[static_cast<std::size_t>(4 * (floor - 3) + door)];
                Do(ClickAt(80 + 135 * door, 260, 2500));
                Play(tools[0]);
                Use(tools[1]);
                // The tiger's ice pack comes from floor 3's ice maker (the
                // light's arrow right dragged under the arrow down), the
                // elephant's tissue from floor 4's tissue machine (the heater
                // dragged into the ice's row).
                if (tools[2] == "icepack") {
                    FetchFromWorkshop("icepack", Cell(7, 7), Cell(5, 5));
                } else if (tools[2] == "tissue") {
                    FetchFromWorkshop("tissue", Cell(3, 5), Cell(3, 3));
                }
                Use(tools[2]);
                if (tools[2] == "icepack" || tools[2] == "tissue" || tools[2] == "picture") {
                    m_box.Remove(tools[2]);  // used up
                }
                Do(ClickAt(75, 442, 1500));
            }
        }
    }

    ToolBoxView m_box;
    PlayLines m_lines;
    bool m_bEveryTool = true;
};

}  // namespace oppelby::testing
