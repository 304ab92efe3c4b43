/*
 * Builds the question-over-answer cell once, in the constructor, and fills it again from each view
 * model it is given. The question and the link-detecting answer are stacked in one column, and
 * reuse blanks both texts before the list hands the cell its next row.
 */
#include "App/UI/FAQCategoryItems/FAQItemCell.h"

#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/TextType.h"

#include <QVBoxLayout>

namespace app {

FAQItemCell::FAQItemCell(QWidget* parent)
    : ui::TableViewCell(parent), questionLabel_(new ui::Label), answerLabel_(new ui::DataDetectingTextView)
{
    // The clear background lets the table's white show through, and a tapped row shows no
    // selection highlight.
    setBackgroundColor(ui::Color::clear());
    setSelectionStyle(SelectionStyle::none);
    questionLabel_->setNumberOfLines(0);
    questionLabel_->setAccessibleName(QStringLiteral("FAQItemQuestion"));
    // Links only: numbers, places and dates in an answer stay text.
    answerLabel_->setDataDetectorTypes(ui::DataDetectorType::link);
    answerLabel_->setTintColor(UIColor::VT::secondary());
    answerLabel_->setAccessibleName(QStringLiteral("FAQItemAnswer"));
    setupSubviews();
}

void FAQItemCell::setupSubviews()
{
    // The question sits further in than the answer: 32 - 28 = 4 more on each side, so the
    // question's edges are 32 from the cell and the answer's are 28.
    constexpr int inset = int(LayoutMetrics::questionHorizontalMargin - LayoutMetrics::answerHorizontalMargin);
    auto* column = new QVBoxLayout(contentView());
    // There is no bottom margin: the next row's 32 top margin is what separates an answer from the
    // following question.
    column->setContentsMargins(int(LayoutMetrics::answerHorizontalMargin), int(LayoutMetrics::questionMarginTop),
                               int(LayoutMetrics::answerHorizontalMargin), 0);
    // The spacing falls between the question's layout and the answer, which gives the 16 gap
    // between them.
    column->setSpacing(int(LayoutMetrics::answerMarginTop));
    auto* question = new QVBoxLayout;
    question->setContentsMargins(inset, 0, inset, 0);
    question->addWidget(questionLabel_);
    column->addLayout(question);
    column->addWidget(answerLabel_);
}

void FAQItemCell::setViewModel(std::shared_ptr<FAQItemCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

// Both texts are plain: nothing in them is read as markup.
void FAQItemCell::bindToViewModel()
{
    if (!viewModel_)
        return;
    questionLabel_->setAttributedText(styled(viewModel_->question(), TextType::titleBold));
    answerLabel_->setAttributedText(lineHeightStyle(viewModel_->answer(), TextType::bodyRegular));
}

void FAQItemCell::prepareForReuse()
{
    ui::TableViewCell::prepareForReuse();
    // Emptied so that a reused cell never shows the previous row's texts before its new view model
    // arrives.
    questionLabel_->setAttributedText(std::nullopt);
    answerLabel_->setAttributedText(std::nullopt);
}

}  // namespace app
