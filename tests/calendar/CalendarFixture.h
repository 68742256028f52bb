#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calendar/F_Calendar.h"
#include "support/PinnedToday.h"
#include "vcl/Forms.h"

// A host window holding one calendar frame, shown, so that the frame has run
// its start-up on a pinned "today" (8 February 2016 unless a test says
// otherwise).
class CalendarFrameTest : public testing::Test {
protected:
    CalendarFrameTest();
    explicit CalendarFrameTest(TDateTime today);
    ~CalendarFrameTest() override;

    void SetUp() override;
    void TearDown() override;

    // Draws the frame for the date, as the navigation does.
    void Draw(Word year, Word month, Word day);

    Tframe_Calendar& Frame() { return *frame_; }

private:
    PinnedToday today_;
    std::unique_ptr<TForm> host_;
    Tframe_Calendar* frame_ = nullptr;
};

// A caption as readable UTF-8.
std::string Text(const TControl& control);
