/*
 * Runs the start-up loading window: Create makes it and reads the percentage lines,
 * TurnOnProgressBar shows it, each RegisterTick moves through UpdateProgressbar to the next line's
 * value, and TurnOffProgressBar hides it. Redraw builds a new picture from the shared tick count,
 * bar length and label, and does nothing while the window is hidden, so ticks before showing only
 * change that state.
 */
#include "ui/ProgressWindow.h"

#include <algorithm>

#include "data/DataFiles.h"
#include "data/DataReport.h"
#include "data/LoadingPercentages.h"
#include "platform/TraceLog.h"
#include "ui/PictureButtons.h"

namespace oppelby {
namespace {

constexpr RgbColor kBackground{128, 255, 128};
constexpr RgbColor kBarColor{0, 0, 255};
constexpr int kBarLeft = 24;
constexpr int kBarTop = 72;
constexpr int kBarHeight = 41;

}  // namespace

std::unique_ptr<ProgressWindow> ProgressWindow::Create(Platform& platform,
                                                       std::shared_ptr<DialogFonts> fonts,
                                                       const DialogLinks& links) {
    std::string error;
    std::shared_ptr<AppWindow> window =
        platform.CreateAppWindow({std::string(kName), "Form1", 563, 209, false}, &error);
    if (!window) {
        ReportWarning("The loading window cannot be made: " + error);
        return nullptr;
    }
    auto progress = std::make_unique<ProgressWindow>(std::move(window), std::move(fonts), links);
    progress->ReadPercentages();
    return progress;
}

ProgressWindow::ProgressWindow(std::shared_ptr<AppWindow> window,
                               std::shared_ptr<DialogFonts> fonts, DialogLinks links)
    : m_ptrWindow(std::move(window)), m_ptrFonts(std::move(fonts)), m_links(std::move(links)) {}

void ProgressWindow::ReadPercentages() {
    m_cPercentages = ReadLoadingPercentages();
}

void ProgressWindow::TurnOnProgressBar() {
    m_ptrWindow->Show();
    Redraw();
}

void ProgressWindow::RegisterTick() {
    // With three lines, ticks 1 to 3 show lines one to three, the fourth tick reports once, and
    // later ticks redraw line three without a report; with no lines the counter stays 0 and
    // nothing moves or is reported.
    if (m_nTicks < static_cast<int>(m_cPercentages.size())) {
        ++m_nTicks;
    } else if (!m_cPercentages.empty() && ++m_nStepsPastEnd == 1) {
        ReportDataProblem(DataPath(kLoadingPercentagesFile), 0,
                          "the start-up takes more steps than the file has lines (" +
                              std::to_string(m_cPercentages.size()) +
                              "); the last percentage stays shown");
    }
    if (m_nTicks > 0) {
        UpdateProgressbar(m_cPercentages[static_cast<std::size_t>(m_nTicks) - 1]);
    }
}

void ProgressWindow::UpdateProgressbar(std::string_view percentage) {
    // Whole pixels of the full 500: a value of 37 gives 500 * 37 / 100 = 185.
    m_nBarLength = kFullBarLength * LoadingPercentage(percentage) / 100;
    m_strLabel = std::string(percentage) + "% loaded";
    TraceEvent("progress", m_strLabel);
    Redraw();
}

void ProgressWindow::TurnOffProgressBar() {
    m_ptrWindow->Hide();
}

void ProgressWindow::Redraw() {
    if (!m_ptrWindow->IsVisible()) {
        return;
    }
    std::shared_ptr<Surface> picture =
        Surface::Create(m_ptrWindow->Width(), m_ptrWindow->Height(), PixelFormat::Xrgb8888);
    if (!picture) {
        return;
    }
    picture->Fill(picture->MapRgb(kBackground));
    LoadBorders(*picture);
    const FontSpec large{"Arial", 36, false};
    m_ptrFonts->DrawLine(*picture, large, "Loading Game...", kBarLeft, 12, kDialogText);
    if (m_nBarLength > 0) {
        // A rounded bar: solid blue inside a navy edge, its ends cut round.
        const std::uint32_t edge = picture->MapRgb(kDialogText);
        const std::uint32_t fill = picture->MapRgb(kBarColor);
        // Capped at half the length so a short bar's two rounded ends cannot overlap: a 10-pixel
        // bar gets radius 5.
        const int radius = std::min(8, m_nBarLength / 2);
        for (int row = 0; row < kBarHeight; ++row) {
            // How deep the row lies in the top or bottom rounded band, 0 in between; with radius
            // 8, row 0 gives inset 8, row 4 gives 4 - 2 = 2, row 7 gives 0, and row 40 mirrors row
            // 0.
            const int fromEnd = std::max({radius - row, row - (kBarHeight - 1 - radius), 0});
            const int inset = fromEnd > 0 ? std::max(0, fromEnd - (radius - fromEnd) / 2) : 0;
            // The row goes down whole in the edge colour, then its inside is overdrawn in blue,
            // leaving one edge pixel at each end; the first and last rows stay edge only.
            picture->FillRect({kBarLeft + inset, kBarTop + row, m_nBarLength - 2 * inset, 1}, edge);
            if (row > 0 && row < kBarHeight - 1 && m_nBarLength - 2 * inset > 2) {
                picture->FillRect(
                    {kBarLeft + inset + 1, kBarTop + row, m_nBarLength - 2 * inset - 2, 1}, fill);
            }
        }
    }
    m_ptrFonts->DrawLine(*picture, large, m_strLabel, kBarLeft, kBarTop + kBarHeight + 2,
                         kDialogText);
    m_ptrFonts->DrawLine(*picture, AddressFont(), m_links.makerWebSite + "  " + m_links.makerName,
                         kBarLeft, m_ptrWindow->Height() - 22, kDialogText);
    m_ptrWindow->Present(*picture);
}

}  // namespace oppelby
