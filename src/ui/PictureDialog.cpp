/*
 * Builds a dialog on a platform window and keeps everything it shows as data: texts, radio groups,
 * button pictures and an optional drawing callback. Each Redraw paints all of it afresh into a new
 * surface and presents it, so a change is seen only after a redraw. Window events come back
 * through handlers bound to the dialog. Pointer movement updates which button face or link is
 * highlighted, and a press goes to a button, then a link, then a radio group, then the background
 * handler.
 */
#include "ui/PictureDialog.h"

#include "data/DataReport.h"

namespace oppelby {

DialogText PlainText(std::string text, int x, int y, FontSpec font) {
    DialogText made;
    made.text = std::move(text);
    made.x = x;
    made.y = y;
    made.font = std::move(font);
    return made;
}

// A positive width makes Redraw wrap the text to it.
DialogText WrappedText(std::string text, int x, int y, FontSpec font, int width) {
    DialogText made = PlainText(std::move(text), x, y, std::move(font));
    made.wrapWidth = width;
    return made;
}

// A text with follow is a link: it is emphasised under the pointer, and follow runs on a press.
DialogText LinkText(std::string text, int x, int y, FontSpec font, std::function<void()> follow) {
    DialogText made = PlainText(std::move(text), x, y, std::move(font));
    made.follow = std::move(follow);
    return made;
}

std::unique_ptr<PictureDialog> PictureDialog::Create(Platform& platform,
                                                     const AppWindowStyle& style,
                                                     RgbColor background, RgbColor text,
                                                     std::shared_ptr<DialogFonts> fonts) {
    std::string error;
    std::shared_ptr<AppWindow> window = platform.CreateAppWindow(style, &error);
    // On failure the warning names the window and the platform's error, and the caller gets
    // nothing.
    if (!window) {
        ReportWarning("The window " + style.name + " cannot be made: " + error);
        return nullptr;
    }
    return std::make_unique<PictureDialog>(std::move(window), background, text, std::move(fonts));
}

PictureDialog::PictureDialog(std::shared_ptr<AppWindow> window, RgbColor background, RgbColor text,
                             std::shared_ptr<DialogFonts> fonts)
    : m_ptrWindow(std::move(window)),
      m_background(background),
      m_textColor(text),
      m_ptrFonts(std::move(fonts)) {
    AppWindowEvents events;
    events.onMouseMove = [this](int x, int y) { PointerMoved(x, y); };
    events.onMousePress = [this](int x, int y) { PointerPressed(x, y); };
    events.onCloseRequested = [this] {
        if (m_onClose) {
            m_onClose();
        }
    };
    m_ptrWindow->SetEventHandlers(std::move(events));
}

PictureDialog::~PictureDialog() {
    // The handlers hold this dialog's address, so they are cleared before the window, which is
    // shared and may outlive the dialog, could call back into it.
    m_ptrWindow->SetEventHandlers({});
}

void PictureDialog::AddButton(int normalIndex, const ButtonFaceSpec& faces, int x, int y) {
    // The highlighted face goes one pixel right of and below the normal one, and both stay visible
    // until ShowNormalFaces runs. With an odd normalIndex, ButtonOf maps either face back to
    // normalIndex.
    const ButtonFacePair pair = LoadButtonFaces(faces, *m_ptrFonts);
    m_buttons.Set(normalIndex, pair.normal, x, y);
    m_buttons.Set(normalIndex + 1, pair.highlighted, x + 1, y + 1);
}

void PictureDialog::AddTitleButtons(int minimize, int help, int close) {
    AddButton(minimize, MinimizeButtonFaces());
    AddButton(help, HelpButtonFaces());
    AddButton(close, CloseButtonFaces());
    // Only minimise and help are remembered, so presses on them are handled here; close reaches
    // m_onButton like any other button.
    m_nMinimize = minimize;
    m_nHelp = help;
    // Placing moves only the normal faces, so the highlighted ones are offset afterwards; then
    // every highlight added so far is hidden.
    m_buttons.PlaceTitleButtons(m_ptrWindow->Width(), minimize, help, close);
    m_buttons.OffsetHighlightPictures();
    m_buttons.ShowNormalFaces();
}

std::size_t PictureDialog::AddText(DialogText text) {
    m_cTexts.push_back(std::move(text));
    return m_cTexts.size() - 1;
}

std::size_t PictureDialog::AddGroup(RadioGroup group) {
    m_cGroups.push_back(std::move(group));
    return m_cGroups.size() - 1;
}

void PictureDialog::Redraw() {
    std::shared_ptr<Surface> picture =
        Surface::Create(m_ptrWindow->Width(), m_ptrWindow->Height(), PixelFormat::Xrgb8888);
    // When no surface can be made, the window keeps its last picture.
    if (!picture) {
        return;
    }
    // Paint order sets what covers what: background, borders, texts, radio groups, the owner's
    // drawing, and the buttons last on top.
    picture->Fill(picture->MapRgb(m_background));
    LoadBorders(*picture);
    for (const DialogText& text : m_cTexts) {
        if (text.wrapWidth > 0) {
            m_ptrFonts->DrawWrapped(*picture, text.font, text.text, text.x, text.y, text.wrapWidth,
                                    m_textColor);
        } else {
            m_ptrFonts->DrawLine(*picture, text.font, text.text, text.x, text.y, m_textColor,
                                 text.emphasised);
        }
    }
    for (const RadioGroup& group : m_cGroups) {
        group.Draw(*picture, *m_ptrFonts, m_background, m_textColor);
    }
    if (m_onDraw) {
        m_onDraw(*picture);
    }
    m_buttons.Draw(*picture);
    m_ptrWindow->Present(*picture);
}

void PictureDialog::Show() {
    Redraw();
    m_ptrWindow->Show();
}

void PictureDialog::Hide() {
    m_ptrWindow->Hide();
}

std::optional<std::size_t> PictureDialog::LinkAt(int x, int y) {
    // The first link whose box holds the point wins. The box is one line high and as wide as the
    // whole text unwrapped.
    for (std::size_t index = 0; index < m_cTexts.size(); ++index) {
        const DialogText& text = m_cTexts[index];
        if (!text.follow) {
            continue;
        }
        const int width = m_ptrFonts->TextWidth(text.font, text.text);
        const int height = m_ptrFonts->LineHeight(text.font);
        if (x >= text.x && y >= text.y && x < text.x + width && y < text.y + height) {
            return index;
        }
    }
    return std::nullopt;
}

bool PictureDialog::EmphasiseOnly(std::optional<std::size_t> link) {
    bool changed = false;
    for (std::size_t index = 0; index < m_cTexts.size(); ++index) {
        const bool emphasised = link == index;
        changed = changed || m_cTexts[index].emphasised != emphasised;
        m_cTexts[index].emphasised = emphasised;
    }
    return changed;
}

void PictureDialog::PointerMoved(int x, int y) {
    bool changed = false;
    // Buttons take precedence over links, and while the pointer is over a button, link emphasis is
    // left as it was. Nothing is redrawn while the window is hidden.
    if (const std::optional<int> picture = m_buttons.PictureAt(x, y)) {
        changed = m_buttons.HoverOver(*picture);
    } else if (const std::optional<std::size_t> link = LinkAt(x, y)) {
        changed = EmphasiseOnly(link);
    } else {
        const bool faces = m_buttons.ShowNormalFaces();
        const bool links = EmphasiseOnly(std::nullopt);
        changed = faces || links;
    }
    if (changed && m_ptrWindow->IsVisible()) {
        Redraw();
    }
}

void PictureDialog::PointerPressed(int x, int y) {
    if (const std::optional<int> picture = m_buttons.PictureAt(x, y)) {
        const int button = PictureButtons::ButtonOf(*picture);
        // An index of 0 means the dialog has no such title button.
        if (button == m_nMinimize && m_nMinimize != 0) {
            m_ptrWindow->Minimize();
        } else if (button == m_nHelp && m_nHelp != 0) {
            CurrentPlatform().Beep();
        } else if (m_onButton) {
            m_onButton(button);
        }
        return;
    }
    if (const std::optional<std::size_t> link = LinkAt(x, y)) {
        // The handler is copied before it runs, so it may change the texts, even add some and
        // reallocate them, without destroying the function while it runs. The same holds for the
        // background handler below.
        const std::function<void()> follow = m_cTexts[*link].follow;
        follow();
        return;
    }
    for (RadioGroup& group : m_cGroups) {
        if (const std::optional<std::size_t> choice = group.ChoiceAt(x, y)) {
            // The first group with a choice under the press takes it, and the other groups keep
            // theirs.
            group.chosen = choice;
            Redraw();
            return;
        }
    }
    if (m_onBackgroundPress) {
        const std::function<void(int, int)> press = m_onBackgroundPress;
        press(x, y);
    }
}

}  // namespace oppelby
