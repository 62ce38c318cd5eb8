/*
 * Checks the picture file chooser. NameFitsPattern matches file names against wildcard patterns.
 * The dialog lists a folder's subfolders first, then the files that fit the request's patterns,
 * and answers through the callback given to Open when a file is pressed or the dialog is
 * cancelled.
 */
#include "ui/FileChooserDialog.h"

#include <gtest/gtest.h>

#include "support/DataRootFixture.h"

namespace oppelby {
namespace {

TEST(FileChooserDialog, PatternsTakeAnyRunAndAnyOneLetterInAnyCase) {
    struct Case {
        const char* name;
        const char* pattern;
        bool fits;
    };
    // "*" matches any run, even an empty one ("me.jpg" fits "*.jp*g"), and "?" matches exactly one
    // character. The whole name must fit, so "me.jpgx" does not.
    const Case cases[] = {
        {"me.jpg", "*.jpg", true},
        {"ME.JPG", "*.jpg", true},
        {"me.jpeg", "*.jp*g", true},
        {"me.jpg", "*.jp*g", true},
        {"me.jpgx", "*.jp*g", false},
        {"me.png", "*.jpg", false},
        {"a.b.gif", "*.gif", true},
        {"gif", "*.gif", false},
        {"x.bmp", "?.bmp", true},
        {"xy.bmp", "?.bmp", false},
        {"", "*", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameFitsPattern(c.name, c.pattern), c.fits) << c.name << " " << c.pattern;
    }
}

class FileChooserDialogTest : public testing::DataRootFixture {};

TEST_F(FileChooserDialogTest, ListsFoldersFirstThenThePicturesAndChoosesByAPress) {
    m_root.WriteFile("photos/Zoo.JPG", "x");
    m_root.WriteFile("photos/beach.gif", "x");
    m_root.WriteFile("photos/notes.txt", "x");
    // Only older, beach.gif and Zoo.JPG are listed: notes.txt fits no pattern, and the name
    // starting with a dot is left out.
    m_root.WriteFile("photos/.hidden.jpg", "x");
    m_root.WriteFile("photos/older/a.bmp", "x");
    auto chooser = FileChooserDialog::Create(*m_ptrPlatform, std::make_shared<DialogFonts>(),
                                             {0, 0, 0}, {255, 255, 192});
    ASSERT_NE(chooser, nullptr);
    std::vector<std::optional<std::string>> answers;
    // One filter holds several patterns separated by ";".
    FileChooserRequest request{"Personalize Tallowin", {{"All", "*.jpg;*.jpeg;*.bmp;*.gif"}}};
    chooser->Open(request, m_root.Path() / "photos",
                  [&answers](std::optional<std::string> chosen) { answers.push_back(chosen); });
    std::vector<std::string> names;
    for (const auto& entry : chooser->Entries()) {
        names.push_back(entry.name);
    }
    // Folders come before files, and files sort regardless of case, so beach comes before Zoo.
    EXPECT_EQ(names, (std::vector<std::string>{"older", "beach.gif", "Zoo.JPG"}));

    // Rows are 18 pixels apart from kListTop; the +5 presses inside the row.
    const auto row = [](int index) { return FileChooserDialog::kListTop + 18 * index + 5; };
    // Pressing a folder row opens that folder instead of answering.
    chooser->Dialog().PointerPressed(40, row(0));
    EXPECT_EQ(chooser->Folder(), m_root.Path() / "photos" / "older");
    ASSERT_EQ(chooser->Entries().size(), 1u);
    // Pressing a file answers with its full path and hides the dialog.
    chooser->Dialog().PointerPressed(40, row(0));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (m_root.Path() / "photos" / "older" / "a.bmp").string());
    EXPECT_FALSE(chooser->Dialog().Window().IsVisible());

    // Cancel answers nothing; a folder that cannot be read lists nothing.
    chooser->Open(request, m_root.Path() / "no such folder",
                  [&answers](std::optional<std::string> chosen) { answers.push_back(chosen); });
    EXPECT_TRUE(chooser->Entries().empty());
    const ButtonPicture* cancel =
        chooser->Dialog().Buttons().Find(FileChooserDialog::kCancelButton);
    // The +5 presses inside the Cancel button's picture.
    chooser->Dialog().PointerPressed(cancel->x + 5, cancel->y + 5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::nullopt);
}

}  // namespace
}  // namespace oppelby
