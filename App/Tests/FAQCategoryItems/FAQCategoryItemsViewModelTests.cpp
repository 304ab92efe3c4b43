// The questions of one category under its title.
#include "App/UI/FAQCategoryItems/FAQCategoryItemsViewModel.h"

#include "Rx/Disposables/DisposeBag.h"
#include "Rx/Subjects/PublishSubject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Titles = std::vector<std::vector<std::string>>;

TEST(FAQCategoryItemsViewModel, TitleAndRowsComeFromTheCategoryAndItsItemsInOrder)
{
    rx::PublishSubject<std::vector<domain::FAQItem>> items;
    // Code, name and sort order; the title is the name, not the code.
    app::FAQCategoryItemsViewModel viewModel({"CARD", "Card", 1}, items.asObservable());
    EXPECT_EQ(viewModel.title(), "Card");
    Titles rows;
    rx::DisposeBag bag;
    viewModel.items()
        .subscribe([&](const app::FAQItemCellViewModels& cells) {
            rows.emplace_back();
            for (const auto& cell : cells)
                rows.back().push_back(cell->question() + " / " + cell->answer());
        })
        .disposed(bag);
    // Rows keep delivery order, Q2 before Q1 despite its higher sort order, and markup in answers
    // stays literal.
    items.onNext({{"Q2", "<b>A2</b>", "CARD", 2}, {"Q1", "A1", "CARD", 1}});
    // An empty delivery yields an empty row list rather than no emission.
    items.onNext({});
    EXPECT_EQ(rows, (Titles{{"Q2 / <b>A2</b>", "Q1 / A1"}, {}}));
}

}  // namespace
