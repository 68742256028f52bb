/*
 * Builds a fresh host form and calendar frame for each test, runs the start-up by showing the
 * host, and destroys both afterwards; the pinned date is a member set at construction, so it is in
 * place before SetUp.
 */
#include "CalendarFixture.h"

#include "support/Cp950Printer.h"
#include "support/WindowInput.h"

CalendarFrameTest::CalendarFrameTest() : CalendarFrameTest(EncodeDate(2016, 2, 8)) {}

CalendarFrameTest::CalendarFrameTest(TDateTime today) : today_(today) {}

CalendarFrameTest::~CalendarFrameTest() = default;

void CalendarFrameTest::SetUp()
{
    host_ = std::make_unique<TForm>(nullptr);
    host_->SetBounds(0, 0, 400, 450);
    frame_ = new Tframe_Calendar(host_.get());
    frame_->SetParent(host_.get());
    // The start-up runs when the host is shown, as in the program.
    host_->OnShow = [this](TObject*) { frame_->InitCalendar(); };
    ShowAndWait(*host_);
}

void CalendarFrameTest::TearDown()
{
    // The host owns the frame, so frame_ dangles from here on.
    host_.reset();
    ProcessEvents();
}

void CalendarFrameTest::Draw(Word year, Word month, Word day) { frame_->ShowCalendar(EncodeDate(year, month, day)); }

std::string Text(const TControl& control) { return Readable(control.Caption()); }
