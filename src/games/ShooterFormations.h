// The formation file of the shooter ("\info\shooterdata.txt"): pairs of X and
// Y values separated by spaces, each formation closed by "*". Only spaces
// separate values, so a line break with no space beside it joins the values
// around it; that is reported. Points outside the 800 x 600 field are moved
// onto its edge, and a formation keeps at most kMaxFormationPoints points.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace oppelby {

struct FormationPoint {
    double X = 0;
    double Y = 0;
};

inline constexpr const char* kFormationFile = "\\info\\shooterdata.txt";
inline constexpr std::size_t kMaxFormationPoints = 60;

// Reads a data path; every problem is reported with its line. A missing file
// gives no formations and is reported.
std::vector<std::vector<FormationPoint>> ReadShooterFormations(const std::string& path);

}  // namespace oppelby
