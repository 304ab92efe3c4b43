// The sign-in field's model: its state machine, floating title, placeholder, and the secure latch
// of a password field with its show/hide button, driven as the field's row drives it.
#include "App/Tests/Login/LoginTesting.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/Images.h"
#include "App/UI/Login/LoginTextField/LoginTextFieldViewModel.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/BehaviorSubject.h"
#include "Rx/Subjects/PublishSubject.h"
#include "Rx/Testing/TestScheduler.h"
#include "Rx/Traits/SharedSequence.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using app::testing::stateName;

using app::LoginTextFieldState;
using app::OptionalText;

// Names the three colours the expectations use; any other colour is "other", which no expectation
// expects.
std::string colorName(const ui::Color& color)
{
    if (color == app::UIColor::VT::secondary())
        return "secondary";
    if (color == app::UIColor::VT::secondaryText())
        return "secondaryText";
    if (color == app::UIColor::VT::error())
        return "error";
    return "other";
}

// One field model, a password one when `sensitive`, with the reports its row would feed it, on
// virtual time.
class Field {
public:
    // With an initial text the model gets a one-shot observable of it; when withRow is false the
    // three subjects stay unbound, so editing and typing never reach the model.
    explicit Field(bool withRow = true, std::optional<OptionalText> initialText = std::nullopt, bool sensitive = false)
        : model(app::LoginTextFieldViewModel::make(
              "", sensitive,
              initialText ? std::optional(rx::Observable<OptionalText>::just(*initialText)) : std::nullopt))
    {
        if (withRow) {
            begin.asObservable().bind(model->editingDidBeginInput()).disposed(bag);
            end.asObservable().bind(model->editingDidEndInput()).disposed(bag);
            text.asObservable().bind(model->textInput()).disposed(bag);
        }
        // Subscribed before the first settle, so the first underline colour is caught.
        model->underlineColor()
            .subscribe([this](const ui::Color& color) { underline = colorName(color); })
            .disposed(bag);
        // Lets work queued on the test scheduler run before anything is read.
        settle();
    }

    // Steps: "begin", "end", "type:<text>", "tap", "state:<error|disabled>".
    void run(const std::vector<std::string>& steps)
    {
        for (const auto& step : steps) {
            if (step == "begin")
                begin.onNext(rx::Unit());
            else if (step == "end")
                end.onNext(rx::Unit());
            else if (step.rfind("type:", 0) == 0)
                text.onNext(step.substr(5));
            else if (step == "tap")
                model->showHideAction().execute(rx::Unit()).subscribe().disposed(bag);
            else if (step == "state:error")
                model->setState(LoginTextFieldState::error);
            else if (step == "state:disabled")
                model->setState(LoginTextFieldState::disabled);
            else
                ADD_FAILURE() << "unknown step " << step;
            settle();
        }
    }

    // What the row would show, in one line.
    std::string shown()
    {
        std::ostringstream out;
        // No image prints "none"; any image other than the show image prints "hide".
        const auto& image = model->showHideButtonImage().value();
        out << stateName(model->state().value()) << " underline=" << underline
            << (model->showTitleLabel().value() ? " title" : " -")
            << (model->showPlaceholder().value() ? " placeholder" : " -")
            << (model->showShowHideButton().value() ? " button" : " -")
            << (model->isSensitive().value() ? " hidden" : " plain") << " image="
            << (!image                                      ? "none"
                : *image == *app::UIImage::VT::showButton() ? "show"
                                                            : "hide");
        return out.str();
    }

    // Moves virtual time 10 ticks forward so scheduled values are delivered.
    void settle() { scheduler->advanceTo(scheduler->clock() + 10); }

    std::shared_ptr<rx::TestScheduler> scheduler = std::make_shared<rx::TestScheduler>();
    // Declared after the scheduler and before the model, so the mock is already in place when the
    // constructor builds the model.
    rx::SharingScheduler::Mock mock{scheduler};
    std::shared_ptr<app::LoginTextFieldViewModel> model;
    rx::PublishSubject<rx::Unit> begin;
    rx::PublishSubject<rx::Unit> end;
    // The row gives the field's text at once, then after every edit.
    rx::BehaviorSubject<OptionalText> text{std::string()};
    std::string underline;
    // Declared last, so it is destroyed first and the subscriptions end before the subjects and
    // model go.
    rx::DisposeBag bag;
};

// Its button's image comes with the first sensitivity delivered, on the main scheduler.
TEST(LoginTextFieldViewModelTests, ANewModelIsAtRestWithoutTitleOrButtonAndItsImageComesWithItsSensitivity)
{
    auto scheduler = std::make_shared<rx::TestScheduler>();
    // Installed before make(), so the model schedules on virtual time.
    rx::SharingScheduler::Mock mock{scheduler};
    auto model = app::LoginTextFieldViewModel::make("");
    std::string underline;
    rx::DisposeBag bag;
    model->underlineColor().subscribe([&](const ui::Color& color) { underline = colorName(color); }).disposed(bag);
    EXPECT_EQ(stateName(model->state().value()), "inActive");
    EXPECT_EQ(underline, "secondaryText");
    EXPECT_FALSE(model->showTitleLabel().value());
    EXPECT_TRUE(model->showPlaceholder().value());
    EXPECT_FALSE(model->showShowHideButton().value());
    EXPECT_FALSE(model->showHideButtonImage().value().has_value());
    EXPECT_FALSE(model->isSensitive().value());
    // The image stays empty until virtual time moves on; a field that is not sensitive then gets
    // the hide image.
    scheduler->advanceTo(10);
    EXPECT_EQ(model->showHideButtonImage().value(), app::UIImage::VT::hideButton());
}

struct FieldCase {
    const char* name;
    bool password;  // the owner marks the field sensitive first, as the sign-in screen does
    std::vector<std::string> steps;
    std::string shown;
};

TEST(LoginTextFieldViewModelTests, StateTitlePlaceholderAndButtonFollowEditingTypingAndMarks)
{
    // Each expected line reads: state, underline colour, title, placeholder, button, hidden or
    // plain, image; for example a password cleared again loses its button while its text stays
    // hidden.
    const std::vector<FieldCase> cases{
        {"bound, untouched", false, {}, "inActive underline=secondaryText - placeholder - plain image=hide"},
        {"editing an empty field", false, {"begin"}, "active underline=secondary title - - plain image=hide"},
        {"leaving it empty",
         false,
         {"begin", "end"},
         "inActive underline=secondaryText - placeholder - plain image=hide"},
        {"leaving it with text",
         false,
         {"begin", "type:ada", "end"},
         "inActive underline=secondaryText title placeholder - plain image=hide"},
        {"cleared before leaving",
         false,
         {"begin", "type:a", "type:", "end"},
         "inActive underline=secondaryText - placeholder - plain image=hide"},
        {"a user name never gets the button",
         false,
         {"begin", "type:ada"},
         "active underline=secondary title - - plain image=hide"},
        {"sign-in running",
         false,
         {"begin", "type:ada", "end", "state:disabled"},
         "disabled underline=secondaryText title placeholder - plain image=hide"},
        {"sign-in failed",
         false,
         {"type:ada", "state:error"},
         "error underline=error - placeholder - plain image=hide"},
        {"editing after a failure",
         false,
         {"state:error", "begin"},
         "active underline=secondary title - - plain image=hide"},
        {"password, nothing typed", true, {}, "inActive underline=secondaryText - placeholder - hidden image=show"},
        {"password, first character",
         true,
         {"begin", "type:s"},
         "active underline=secondary title - button hidden image=show"},
        {"password, cleared again",
         true,
         {"begin", "type:s", "type:"},
         "active underline=secondary title - - hidden image=show"},
        {"password shown by a tap",
         true,
         {"begin", "type:s", "tap"},
         "active underline=secondary title - button plain image=hide"},
        {"password hidden by a second tap",
         true,
         {"begin", "type:s", "tap", "tap"},
         "active underline=secondary title - button hidden image=show"},
        {"a shown password still follows its text",
         true,
         {"tap", "begin", "type:s", "type:"},
         "active underline=secondary title - - plain image=hide"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh field per case, so no state carries from one case to the next.
        Field field(true, std::nullopt, c.password);
        field.run(c.steps);
        EXPECT_EQ(field.shown(), c.shown);
    }
}

TEST(LoginTextFieldViewModelTests, OnlyANonEmptyInitialTextShowsTheTitleBeforeAnyEditing)
{
    // Only a non-empty initial text shows the title; an empty string and no text at all both leave
    // it hidden.
    EXPECT_EQ(Field(true, OptionalText("ada")).shown(),
              "inActive underline=secondaryText title placeholder - plain image=hide");
    EXPECT_EQ(Field(true, OptionalText("")).shown(),
              "inActive underline=secondaryText - placeholder - plain image=hide");
    EXPECT_EQ(Field(true, OptionalText()).shown(), "inActive underline=secondaryText - placeholder - plain image=hide");
}

TEST(LoginTextFieldViewModelTests, WithoutTheRowsStreamsTheModelFollowsOnlyItsOwnerAndInitialText)
{
    // The steps push into subjects bound to nothing, so the state stays inActive and the initial
    // "ada" alone keeps the title.
    Field field(false, OptionalText("ada"), true);
    field.run({"begin", "type:secret"});
    EXPECT_EQ(field.shown(), "inActive underline=secondaryText title placeholder - hidden image=show");
}

// No scheduler mock and no settling: the inputs are read as they arrive, with no text given until
// the late subject sends one.
TEST(LoginTextFieldViewModelTests, EditingBeforeTheFirstTextDropsTheEnd)
{
    rx::PublishSubject<OptionalText> late;
    auto model = app::LoginTextFieldViewModel::make("");
    rx::PublishSubject<rx::Unit> begin, end;
    rx::DisposeBag bag;
    begin.asObservable().bind(model->editingDidBeginInput()).disposed(bag);
    end.asObservable().bind(model->editingDidEndInput()).disposed(bag);
    late.asObservable().bind(model->textInput()).disposed(bag);
    begin.onNext(rx::Unit());
    end.onNext(rx::Unit());
    EXPECT_EQ(stateName(model->state().value()), "active") << "no text yet: the end is not paired";
    late.onNext(OptionalText("x"));
    end.onNext(rx::Unit());
    // Once a text has arrived, the next end is paired: the state drops to inActive and the
    // non-empty text keeps the title.
    EXPECT_EQ(stateName(model->state().value()), "inActive");
    EXPECT_TRUE(model->showTitleLabel().value());
}

}  // namespace
