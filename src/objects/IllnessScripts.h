// The patients' illness scripts come in a version for "Easy" and one for the
// other difficulties; at every start the fitting version is copied over the
// plain script the patients read, so no object needs to know the difficulty.
#pragma once

#include <array>
#include <string_view>

namespace oppelby {

inline constexpr std::string_view kIllnessScriptFolder = "\\Info\\GlobalReferences\\scripts\\";

// In the order they are copied. Each stem's plain script is stem + ".txt".
inline constexpr std::array<std::string_view, 24> kIllnessScriptStems = {
    "PandaShortsShooterpatientillnessstate",
    "PandaHatBlinkerpatientsecondtolastillnessstate",
    "GiraffeLongTurtleNeckShooterpatientillnessstate",
    "GiraffeSunglassesBobblerpatientsecondtolastillnessstate",
    "HorseSaddleBlinkerpatientillnessstate",
    "HorseKneeBandsBobblerpatientillnessstate",
    "PenguinScarfBobblerpatientillnessstate",
    "PenguinGlovesBobblerpatientsecondtolastillnessstate",
    "KangarooShoesBlinkerpatientillnessstate",
    "KangarooSombreroBobblerpatientsecondtolastillnessstate",
    "TigerSweaterShooterpatientillnessstate",
    "TigerTopHatShooterpatientillnessstate",
    "CowShirtBobblerpatientillnessstate",
    "CowShoesShooterpatientsecondtolastillnessstate",
    "BigfootShirtShooterpatientillnessstate",
    "BigfootShoesBlinkerpatientsecondtolastillnessstate",
    "ElephantTrunkWarmerBlinkerpatientillnessstate",
    "ElephantSaddleBobblerpatientillnessstate",
    "GoatBootsShooterpatientillnessstate",
    "GoatNeckStylerBobblerpatientsecondtolastillnessstate",
    "DogCollarShooterpatientillnessstate",
    "DogTailCoverBobblerpatientsecondtolastillnessstate",
    "CatSweaterBlinkerpatientillnessstate",
    "CatHatBobblerpatientillnessstate",
};

// easy: the difficulty is "Easy" (any case); then the "safemode" versions are
// copied, otherwise the "normalmode" ones. A stem whose version is missing is
// reported and its plain script left as it is.
void PutIllnessScriptsInPlace(bool easy);

}  // namespace oppelby
