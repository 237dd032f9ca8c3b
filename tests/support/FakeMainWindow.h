#pragma once
// The main window as the later windows see it through their link: it records
// the journal lines it was asked to show and does nothing else.

#include "shell/MainWindowLink.h"

#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <vector>

class FakeMainWindow : public MainWindowLink {
public:
    QWidget* mainWidget() override { return &widget; }
    void showJournalLine(std::int32_t line) override { shown.push_back(line); }
    std::int32_t shownJournalLine() const override { return shown.empty() ? 0 : shown.back(); }
    void refillAccountLists() override {}
    void showJournalBalance() override {}
    QImage toolbarPicture() const override { return {}; }
    QRect groupButtonPlace() const override { return {}; }

    QWidget widget;
    std::vector<std::int32_t> shown;
};
