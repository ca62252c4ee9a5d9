#pragma once
// A page of the other dangers group: a household thing that harms small children, with its
// picture, what the danger is, how to prevent it, what to do, and when to call the poison line
// and 112. The four pages differ only in their topic.

#include <string>
#include <vector>

#include "screens/info/AdvicePage.h"

struct DangerTopic {
    const char* picture;  // layout frame
    std::string heading;
    std::string danger;
    std::vector<std::string> prevent;
    std::vector<std::string> whatToDo;
};

class DangerPage : public AdvicePage {
public:
    static constexpr int kFirstPage = 6;
    // The tab labels of the group, in page order.
    static const std::vector<const char*>& tabLabels();

protected:
    DangerPage(int page, DangerTopic topic);
    void drawContent() override;

private:
    DangerTopic topic_;
};
