#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "SampleForm.h"
#include "support/Pixels.h"
#include "support/WindowInput.h"

namespace {

// Several changes made in one handler, before Qt paints: what the window
// shows afterwards must be what a fresh drawing of it shows, the places left
// and the places reached both. Read from the screen, as a grab paints anew.
struct Sequence {
    const char* name;
    std::function<void(SampleForm&)> change;
    // What stands before the handler runs, and has been painted.
    std::function<void(SampleForm&)> prepare = [](SampleForm&) {};
};

std::ostream& operator<<(std::ostream& out, const Sequence& sequence) { return out << sequence.name; }

// The opaque label stands over the red box; navy, it shows wherever it goes.
void HideMoveShow(SampleForm& form)
{
    form.Opaque->SetVisible(false);
    form.Opaque->SetBounds(200, 120, 30, 20);
    form.Opaque->SetVisible(true);
}

const Sequence kSequences[] = {
    {"HideMoveAndShow", HideMoveShow},
    {"CaptionHideMoveAndShow",
     [](SampleForm& form) {
         form.Opaque->SetCaption("x");
         HideMoveShow(form);
     }},
    {"ANewParentAfterTheOldOneWasFreed",
     [](SampleForm& form) {
         // A repaint is pending on the panel as it goes.
         form.Opaque->SetCaption("y");
         delete form.FindComponent("Spare");
         form.Opaque->SetParent(form.Body);
     },
     [](SampleForm& form) {
         auto* spare = new TPanel(&form);
         spare->SetName("Spare");
         spare->SetParent(form.Body);
         spare->SetBounds(150, 110, 120, 60);
         spare->SetColor(clYellow);
         form.Opaque->SetParent(spare);
     }},
    {"ColourAndFontTogether",
     [](SampleForm& form) {
         form.Opaque->SetColor(clYellow);
         form.Opaque->Font().SetColor(clRed);
         form.Opaque->Font().SetHeight(-18);
         form.Opaque->SetCaption("W");
     }},
};

class ChangesInOneHandler : public testing::TestWithParam<Sequence> {
protected:
    void SetUp() override
    {
        form = std::make_unique<SampleForm>(nullptr);
        form->Opaque->SetColor(clNavy);
        GetParam().prepare(*form);
        ShowAndWait(*form);
        ASSERT_TRUE(ShowsAsDrawn(*form)) << "the window before the change";
    }

    std::unique_ptr<SampleForm> form;
};

TEST_P(ChangesInOneHandler, ReachTheScreen)
{
    form->Arrow->OnClick = [this](TObject*) { GetParam().change(*form); };
    ClickAt(*form, CentreOf(*form->Arrow));
    EXPECT_TRUE(ShowsAsDrawn(*form)) << "the screen keeps a picture from before the handler";
    const QPoint inLabel = PointOf(*form->Opaque, {1, 1});
    EXPECT_EQ(PixelAt(Shown(*form), inLabel.x(), inLabel.y()), form->Opaque->Color()) << "the label where it stands now";
}

INSTANTIATE_TEST_SUITE_P(Sequences, ChangesInOneHandler, testing::ValuesIn(kSequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

}  // namespace
