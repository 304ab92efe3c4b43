/*
 * Builds one terminal row: a wrapping title label inset on both sides with a divider under it. The
 * view model fills the label when it is set, and reuse clears the label, so a recycled cell shows
 * no old name.
 */
#include "App/UI/TerminalsList/TerminalsListCell.h"

#include "App/Shared/UI/Styles/TextType.h"
#include "App/Shared/UI/Views/SeperatorView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace app {

TerminalsListCell::TerminalsListCell(QWidget* parent) : ui::TableViewCell(parent), terminalTitleLabel_(new ui::Label)
{
    setBackgroundColor(ui::Color::clear());
    terminalTitleLabel_->setNumberOfLines(0);
    terminalTitleLabel_->setAccessibilityIdentifier("TerminalTitleLabel");
    setupSubviews();
}

void TerminalsListCell::setupSubviews()
{
    auto* column = new QVBoxLayout(contentView());
    // The top margin and the spacing both use verticalMargin, so the title sits 24 below the
    // cell's top and 24 above the divider. There is no bottom margin, so the divider ends the
    // cell.
    column->setContentsMargins(0, int(LayoutMetrics::verticalMargin), 0, 0);
    column->setSpacing(int(LayoutMetrics::verticalMargin));
    auto* title = new QHBoxLayout;
    title->setContentsMargins(int(LayoutMetrics::horizontalMargin), 0, int(LayoutMetrics::horizontalMargin), 0);
    title->addWidget(terminalTitleLabel_);
    column->addLayout(title);
    column->addWidget(new SeperatorView(LayoutMetrics::horizontalMargin));
}

void TerminalsListCell::setViewModel(std::shared_ptr<TerminalsListCellViewModelType> viewModel)
{
    viewModel_ = std::move(viewModel);
    bindToViewModel();
}

void TerminalsListCell::bindToViewModel()
{
    if (!viewModel_)
        return;
    terminalTitleLabel_->setAttributedText(styled(viewModel_->title(), TextType::bodyRegular));
}

void TerminalsListCell::prepareForReuse()
{
    // The base reset runs first, then the title is emptied, so a recycled cell stays blank until
    // its next view model binds.
    ui::TableViewCell::prepareForReuse();
    terminalTitleLabel_->setAttributedText(std::nullopt);
}

}  // namespace app
