// A picture-button dialog: a borderless window drawn in pixels with a raised
// frame, texts, groups of choices, links and picture buttons (each a normal
// and a highlighted face). The pointer over a button shows its highlighted
// face; over a link it underlines and slants the link and clears the other
// links' emphasis; over the bare window it clears every emphasis. A press on
// either face of a button triggers it at once, a press on a link follows
// it, a press on a choice chooses it. The start prompt, the options, age and
// safe-mode dialogs and the photo wizard's stages are all made of one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/AppWindow.h"
#include "platform/Platform.h"
#include "ui/ButtonFaces.h"
#include "ui/DialogFonts.h"
#include "ui/PictureButtons.h"
#include "ui/RadioGroup.h"

namespace oppelby {

struct DialogText {
    std::string text;
    int x = 0;
    int y = 0;
    FontSpec font;
    // Wrapped to this width when not 0.
    int wrapWidth = 0;
    // A link: followed on a press, emphasised under the pointer.
    std::function<void()> follow;
    bool emphasised = false;
};

// A plain line, a line wrapped to width, and a link.
DialogText PlainText(std::string text, int x, int y, FontSpec font);
DialogText WrappedText(std::string text, int x, int y, FontSpec font, int width);
DialogText LinkText(std::string text, int x, int y, FontSpec font, std::function<void()> follow);

class PictureDialog {
public:
    // Nothing when the window cannot be made; the problem was reported.
    static std::unique_ptr<PictureDialog> Create(Platform& platform, const AppWindowStyle& style,
                                                 RgbColor background, RgbColor text,
                                                 std::shared_ptr<DialogFonts> fonts);
    PictureDialog(std::shared_ptr<AppWindow> window, RgbColor background, RgbColor text,
                  std::shared_ptr<DialogFonts> fonts);
    ~PictureDialog();
    PictureDialog(const PictureDialog&) = delete;
    PictureDialog& operator=(const PictureDialog&) = delete;

    AppWindow& Window() { return *m_ptrWindow; }
    DialogFonts& Fonts() { return *m_ptrFonts; }
    PictureButtons& Buttons() { return m_buttons; }

    // The button's faces as pictures normalIndex and normalIndex + 1, at (x, y).
    void AddButton(int normalIndex, const ButtonFaceSpec& faces, int x = 0, int y = 0);
    // Minimise, help and close as the pictures at these odd indexes, placed
    // in the top right corner, with every highlighted face beside its normal
    // one and only normal faces shown; minimise and help are answered here.
    void AddTitleButtons(int minimize, int help, int close);
    // Gives the text's index.
    std::size_t AddText(DialogText text);
    DialogText& Text(std::size_t index) { return m_cTexts[index]; }
    std::size_t AddGroup(RadioGroup group);
    RadioGroup& Group(std::size_t index) { return m_cGroups[index]; }

    // A button pressed (its odd index) other than minimise and help.
    void SetOnButton(std::function<void(int button)> onButton) { m_onButton = std::move(onButton); }
    // What a dialog draws of its own (a photo, a figure), over the texts and
    // under the buttons, at every redraw.
    void SetOnDraw(std::function<void(Surface& picture)> onDraw) { m_onDraw = std::move(onDraw); }
    // A press on none of the buttons, links and choices.
    void SetOnBackgroundPress(std::function<void(int x, int y)> onPress) {
        m_onBackgroundPress = std::move(onPress);
    }
    // The window closed from outside (the desktop's close).
    void SetOnClose(std::function<void()> onClose) { m_onClose = std::move(onClose); }

    // Composes the picture and shows it in the window.
    void Redraw();
    void Show();
    void Hide();

    // As the pointer would; positions are the window's pixels.
    void PointerMoved(int x, int y);
    void PointerPressed(int x, int y);

private:
    std::optional<std::size_t> LinkAt(int x, int y);
    bool EmphasiseOnly(std::optional<std::size_t> link);

    std::shared_ptr<AppWindow> m_ptrWindow;
    RgbColor m_background;
    RgbColor m_textColor;
    std::shared_ptr<DialogFonts> m_ptrFonts;
    PictureButtons m_buttons;
    std::vector<DialogText> m_cTexts;
    std::vector<RadioGroup> m_cGroups;
    int m_nMinimize = 0;
    int m_nHelp = 0;
    std::function<void(int)> m_onButton;
    std::function<void()> m_onClose;
    std::function<void(Surface&)> m_onDraw;
    std::function<void(int, int)> m_onBackgroundPress;
};

}  // namespace oppelby
