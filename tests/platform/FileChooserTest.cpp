/*
 * Tests how a file chooser request becomes a zenity or kdialog command line, and how the chosen
 * path is read back from the tool's output.
 */
#include "platform/FileChooser.h"

#include <gtest/gtest.h>

namespace oppelby {
namespace {

// Each filter pairs a description with patterns separated by semicolons.
const FileChooserRequest kRequest{
    "Personalize Tallowin",
    {{"All Image Files (*.jpg, *.jpeg, *.bmp, *.gif)", "*.jpg;*.jpeg;*.bmp;*.gif"},
     {"JPEG Files (*.jpg, *.jpeg)", "*.jp*g"}}};

TEST(FileChooser, ZenityAndKDialogAreAskedWithOneArgumentEach) {
    // Each pattern gains an upper-case twin, so *.jpg becomes *.jpg *.JPG. zenity takes each
    // filter as "description | patterns".
    EXPECT_EQ(ChooserCommand(DesktopChooser::Zenity, kRequest),
              (std::vector<std::string>{
                  "zenity", "--file-selection", "--title=Personalize Tallowin",
                  "--file-filter=All Image Files (*.jpg, *.jpeg, *.bmp, *.gif) | *.jpg *.JPG "
                  "*.jpeg *.JPEG *.bmp *.BMP *.gif *.GIF",
                  "--file-filter=JPEG Files (*.jpg, *.jpeg) | *.jp*g *.JP*G"}));
    // kdialog takes "patterns|description" lines joined by newlines, starting in ".".
    EXPECT_EQ(ChooserCommand(DesktopChooser::KDialog, kRequest),
              (std::vector<std::string>{
                  "kdialog", "--title", "Personalize Tallowin", "--getopenfilename", ".",
                  "*.jpg *.JPG *.jpeg *.JPEG *.bmp *.BMP *.gif *.GIF|All Image Files (*.jpg, "
                  "*.jpeg, *.bmp, *.gif)\n*.jp*g *.JP*G|JPEG Files (*.jpg, *.jpeg)"}));
}

// A title or filter can never add a filter, a line or an option of its own.
TEST(FileChooser, SeparatorsInTextsAreBlankedAndBadPatternsLeftOut) {
    // "|" and newlines in texts become spaces. "*. b" (a space), "c|d" (a bar) and the empty piece
    // between ";;" are dropped.
    const FileChooserRequest odd{"a|b\nc", {{"x | y\n--z", "*.a;*. b;*.c|d;;*.e"}}};
    EXPECT_EQ(ChooserCommand(DesktopChooser::Zenity, odd),
              (std::vector<std::string>{"zenity", "--file-selection", "--title=a b c",
                                        "--file-filter=x   y --z | *.a *.A *.e *.E"}));
}

TEST(FileChooser, TheAnswerIsTheFirstLineWhenItIsAnAbsolutePath) {
    EXPECT_EQ(ChosenPathFrom("/home/kid/My Photos/me.jpg\n"), "/home/kid/My Photos/me.jpg");
    // Only the first line is taken, and a relative path gives no answer.
    EXPECT_EQ(ChosenPathFrom("/a.gif\n/b.gif\n"), "/a.gif");
    EXPECT_EQ(ChosenPathFrom(""), std::nullopt);
    EXPECT_EQ(ChosenPathFrom("\n"), std::nullopt);
    EXPECT_EQ(ChosenPathFrom("relative.jpg\n"), std::nullopt);
}

}  // namespace
}  // namespace oppelby
