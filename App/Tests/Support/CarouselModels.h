/*
 * Test doubles for the horizontal list view models: an item and a carousel whose streams are
 * public subjects the test sends values through, and whose commands count their runs. Each command
 * is built over this and increments the counter of the object that made it, emitting one unit per
 * run. Because the streams are publish subjects, a view sees only values sent after it subscribes,
 * so a test sends after binding.
 */
#pragma once

#include "App/Shared/UI/Views/HorizontalList/HorizontalListViewModelType.h"

#include "Rx/Operators/StartWith.h"
#include "Rx/Subjects/PublishSubject.h"

#include <optional>
#include <string>

namespace app::testing {

// A carousel item whose pictures the test sends; counts the runs of its command.
class TestCarouselItem final : public app::HorizontalListItemViewModelType {
public:
    // With a picture, the item gives it to each subscriber first.
    TestCarouselItem(std::string title, std::optional<std::string> subtitle,
                     std::optional<foundation::Data> picture = std::nullopt)
        : title_(std::move(title)), subtitle_(std::move(subtitle)), picture_(std::move(picture)),
          style_(subtitle_ ? app::HorizontalCellStyle::subTitled : app::HorizontalCellStyle::regular),
          action_([this](const rx::Unit&) {
              // The count goes up before the unit is emitted, so a subscriber to the result
              // already sees the new count.
              ++runs;
              return rx::Observable<rx::Unit>::just(rx::Unit{});
          })
    {
    }
    std::string title() const override { return title_; }
    std::optional<std::string> subtitle() const override { return subtitle_; }
    rx::Observable<foundation::Data> imageData() const override
    {
        // With a stored picture every new subscriber gets it first, then whatever the test sends;
        // without one it gets only the sent pictures.
        return picture_ ? pictures.asObservable().startWith(*picture_) : pictures.asObservable();
    }
    rx::Action<rx::Unit, rx::Unit> action() const override { return action_; }
    // The style was fixed at construction: subTitled when a subtitle was given, regular otherwise.
    const rx::Variable<app::HorizontalCellStyle>& cellStyle() const override { return style_; }

    rx::PublishSubject<foundation::Data> pictures;
    int runs = 0;

private:
    std::string title_;
    std::optional<std::string> subtitle_;
    std::optional<foundation::Data> picture_;
    rx::Variable<app::HorizontalCellStyle> style_;
    rx::Action<rx::Unit, rx::Unit> action_;
};

// A carousel model whose streams the test drives; counts the runs of its view-all command.
class TestCarousel final : public app::HorizontalListViewModelType {
public:
    // Mode and width ratio come from the test and can be changed later through setMode and
    // setWidthRatio; the aspect ratio stays at 16:9.
    explicit TestCarousel(app::HorizontalListViewDisplayMode mode, float widthRatio)
        : mode_(mode), widthRatio_(widthRatio), viewAll_([this](const rx::Unit&) {
              ++viewAllRuns;
              return rx::Observable<rx::Unit>::just(rx::Unit{});
          })
    {
    }
    rx::Observable<std::string> title() const override { return titles.asObservable(); }
    rx::Observable<app::HorizontalListItems> itemCellViewModels() const override { return items.asObservable(); }
    rx::Action<rx::Unit, rx::Unit> viewAllAction() const override { return viewAll_; }
    rx::Observable<bool> hideViewAllButton() const override { return hidden.asObservable(); }
    const rx::Variable<app::HorizontalListViewDisplayMode>& currentDisplayMode() const override { return mode_; }
    const rx::Variable<float>& imageAspectRatio() const override { return aspect_; }
    const rx::Variable<float>& imageWidthRatio() const override { return widthRatio_; }

    // Lets a test change the display mode after the view has bound to it.
    void setMode(app::HorizontalListViewDisplayMode mode) { mode_.setValue(mode); }
    void setWidthRatio(float ratio) { widthRatio_.setValue(ratio); }

    rx::PublishSubject<std::string> titles;
    rx::PublishSubject<app::HorizontalListItems> items;
    rx::PublishSubject<bool> hidden;
    int viewAllRuns = 0;

private:
    rx::Variable<app::HorizontalListViewDisplayMode> mode_;
    // 16.0f / 9.0f is about 1.78; no setter changes it.
    rx::Variable<float> aspect_{16.0f / 9.0f};
    rx::Variable<float> widthRatio_;
    rx::Action<rx::Unit, rx::Unit> viewAll_;
};

}  // namespace app::testing
