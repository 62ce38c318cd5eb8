// The one-line settings files in the program folder: who reads and writes
// "Personalize.txt", "DifficultyLevel.txt", "GraphicsMode.txt",
// "GameMode.txt", "DialogMode.txt" and "GameRunning.txt", and the reset of a
// family's game.
#pragma once

namespace oppelby {

// Reads the settings as the start prompt does when it first loads, then forces
// the difficulty to "Easy" and safe mode on, as the start prompt always does.
// With the photo on, a face or figure the game cannot use switches it off
// (reported). Gives whether "GameMode.txt" chose safe mode before it was forced.
bool ReadStartSettings();
// Writes the three option files from the current settings.
void SaveOptions();
// Forgets the progress, help flags, game mode and difficulty, and blanks the
// painted canvases (titles 5 and 10).
void ResetGameData();
// "On" from the start of play until a clean exit.
void WriteGameRunning(bool running);
// Whether the last run ended without its clean exit.
bool GameWasLeftRunning();
// "DialogMode.txt": whether the age was asked, and the note that it was.
bool AgeWasAsked();
void WriteAgeAsked();
// "GameMode.txt" set to "Safe", chosen in the safe-mode dialog.
void WriteSafeGameMode();

}  // namespace oppelby
