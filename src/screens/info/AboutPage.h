#pragma once
// The frame of the pages about the parties behind the game: backdrop, back button, buttons that
// open web pages in the system browser (past the parent gate) while the app stays on the page,
// and the funding line.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
class TextField;
}  // namespace engine

class AboutPage : public InfoPage {
public:
    static constexpr double kLogoX = 45, kLogoY = 120;
    static constexpr double kHeadingX = 300, kHeadingY = 100;
    static constexpr double kBodyX = 300, kBodyY = 160;
    static constexpr double kFundingY = 728;

    // The link buttons with the address each opens.
    const std::vector<std::pair<engine::Button*, std::string>>& links() const { return links_; }

protected:
    AboutPage(std::string className, std::string backId) : InfoPage(std::move(className)), backId_(std::move(backId)) {}
    void draw() final;
    virtual void drawContent() = 0;
    // Buttons of the page other than the back and link buttons.
    virtual void onOtherButton(engine::Button*) {}

    engine::TextField* addHeading(const std::string& text, double x, double y, double width);
    // Paragraphs one under the other from `y` in body text; returns where the last one ends.
    double addParagraphs(const std::string& name, double x, double y, double width,
                         const std::vector<std::string>& paragraphs);
    // "frontBtnExternWide0000" or "frontBtnExternSmall0000" at double size.
    engine::Button* addLink(const char* frame, double x, double y, const std::string& label, std::string_view url);
    // One centred line across the whole stage along its bottom edge.
    engine::TextField* addFundingLine(const std::string& text);

private:
    void onButton(engine::Event& e);
    std::string backId_;
    engine::Button* backBtn = nullptr;
    std::vector<std::pair<engine::Button*, std::string>> links_;
};
