// The loading window ("frmProgressBar") shown while the game starts: each
// step of the start-up moves the bar to the percentage that
// "\Info\TimeToLoad.txt" gives for that step, one line a step; steps past
// the last line keep its value. A missing file, a line that is not a whole
// number from 0 to 100, and more steps than lines are reported once; the
// window still shows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Platform.h"
#include "ui/DialogLinks.h"

namespace oppelby {

class ProgressWindow {
public:
    static constexpr std::string_view kName = "frmProgressBar";
    static constexpr int kFullBarLength = 500;

    // Reads the percentages; nothing when the window cannot be made.
    static std::unique_ptr<ProgressWindow> Create(Platform& platform,
                                                  std::shared_ptr<DialogFonts> fonts,
                                                  const DialogLinks& links);
    ProgressWindow(std::shared_ptr<AppWindow> window, std::shared_ptr<DialogFonts> fonts,
                   DialogLinks links);

    void TurnOnProgressBar();
    // The next step: the counter rises, but not past the number of percentages.
    void RegisterTick();
    // The bar's length and the label for the percentage text.
    void UpdateProgressbar(std::string_view percentage);
    void TurnOffProgressBar();

    AppWindow& Window() { return *m_ptrWindow; }
    int Ticks() const { return m_nTicks; }
    int BarLength() const { return m_nBarLength; }
    const std::string& Label() const { return m_strLabel; }
    const std::vector<std::string>& Percentages() const { return m_cPercentages; }

private:
    void ReadPercentages();
    void Redraw();

    std::shared_ptr<AppWindow> m_ptrWindow;
    std::shared_ptr<DialogFonts> m_ptrFonts;
    DialogLinks m_links;
    std::vector<std::string> m_cPercentages;
    int m_nTicks = 0;
    int m_nStepsPastEnd = 0;
    int m_nBarLength = 0;
    std::string m_strLabel = "0% Loaded";
};

}  // namespace oppelby
