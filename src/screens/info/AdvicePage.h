#pragma once
// The frame the advice pages share: backdrop, back button, the row of tabs of the page's group,
// the content panel, two text columns with bullets, and on the first page of the poisoning and
// corrosion groups the strip of hazard signs that fade in one after another at every showing.
//
// A page gives its number (0 to 2 poisoning, 3 to 5 corrosion, 6 to 9 other dangers), the first
// page of its group, the group's tab labels and its content; the frame raises the back id and
// the tab ids.

#include <string>
#include <vector>

#include "screens/InfoPage.h"

namespace engine {
class Button;
class Event;
class Picture;
class TextField;
}  // namespace engine

class AdvicePage : public InfoPage {
public:
    // The two text columns and their bullets.
    static constexpr double kLeftX = 70, kRightX = 530, kColumnWidth = 420;
    static constexpr double kLeftBulletX = 50, kRightBulletX = 510;
    // A bullet at height b stands beside the line whose top is b - 9, in the middle of a line of
    // body text.
    static constexpr double kBulletToLine = 9;
    static constexpr double kBulletSize = 12;
    static constexpr double kSignY = 540;
    static constexpr double kSignFade = 0.2;
    static constexpr double kBodySize = 24;
    // For a page whose texts would not leave room for its sign strip at body size.
    static constexpr double kSmallBodySize = 22;

    // One advice paragraph or symptom with the bullet at its start.
    struct Bulleted {
        engine::TextField* text;
        engine::Picture* bullet;
        // The next paragraph of the same column starts at this height (0: none below it).
        double nextTop;
    };

    void initialize() override;
    // The hazard signs, left to right (empty on pages without the strip).
    const std::vector<engine::Picture*>& signs() const { return signs_; }
    const std::vector<Bulleted>& bulleted() const { return bulleted_; }
    engine::Button* tab(int i) const { return tabs_[static_cast<size_t>(i)]; }
    int tabCount() const { return static_cast<int>(tabLabels_.size()); }

protected:
    AdvicePage(std::string className, int page, int firstOfGroup, std::vector<const char*> tabLabels);
    void draw() final;
    // Adds the page's texts, bullets and signs over the panel.
    virtual void drawContent() = 0;

    engine::TextField* addHeading(const std::string& name, const std::string& text, double x, double y,
                                  double width = kColumnWidth);
    // A line in the heading colour at body size: lead lines and sub-headings.
    engine::TextField* addLead(const std::string& name, const std::string& text, double x, double y,
                               double width = kColumnWidth);
    engine::TextField* addBody(const std::string& name, const std::string& text, double x, double y,
                               double width = kColumnWidth, double size = kBodySize);
    // Paragraphs of one column, each beside the bullet at the matching height, or lower where the
    // paragraph before it needs the room.
    void addBulletedColumn(const std::string& name, double x, double width, const std::vector<double>& bullets,
                           const std::vector<std::string>& paragraphs);
    // Paragraphs of one column from `y`, each beside its bullet and each under the one before;
    // returns where the last ends.
    double addBulletedList(const std::string& name, double x, double y, double width,
                           const std::vector<std::string>& paragraphs, double size = kBodySize);
    // Paragraphs without bullets, one under the other from `y`; returns where the last ends.
    double addParagraphs(const std::string& name, double x, double y, double width,
                         const std::vector<std::string>& paragraphs, double size = kBodySize);
    // The strip of signs (at y 540 unless a page needs more room above it) with its two captions
    // 30 above it.
    void addSignStrip(const std::vector<const char*>& frames, const std::string& oldCaption,
                      const std::string& newCaption, double y = kSignY);
    engine::Picture* addBullet(double x, double y);

private:
    void onButton(engine::Event& e);
    void leave(const std::string& id);
    void animSigns();
    void resetScene();

    int page_;
    int firstOfGroup_;
    std::vector<const char*> tabLabels_;
    std::vector<engine::Button*> tabs_;
    engine::Button* backBtn = nullptr;
    std::vector<engine::Picture*> signs_;
    std::vector<Bulleted> bulleted_;
};
