/*
 * Makes the search entry from a text field and an underline view placed by hand just below it. The
 * constructor styles the field, gives the underline its empty-field colour, adds both subviews and
 * subscribes to the field's text. That subscription switches the underline's colour as text
 * appears or disappears; it holds this view only weakly and lives in the bound view's bag. The
 * delegate answers Return by giving up the keyboard focus.
 */
#include "App/Shared/UI/Views/SearchTextFieldView.h"

#include "App/Shared/Extensions/Localized.h"
#include "App/Shared/UI/Styles/Colors.h"
#include "App/Shared/UI/Styles/VTFont.h"

#include "PhoneUI/Reactive/Bindings.h"
#include "PhoneUI/Reactive/Weakly.h"

#include <QString>

namespace app {

namespace {
ui::Color underlineColor(qsizetype count)
{
    // Any text, even one character, takes the accent colour; an empty field takes the divider
    // colour.
    return count > 0 ? UIColor::VT::secondary() : UIColor::VT::divider();
}
}  // namespace

class SearchTextFieldView::FieldDelegate final : public ui::TextFieldDelegate {
public:
    bool shouldReturn(ui::TextField& field) override
    {
        field.resignFirstResponder();
        return true;
    }
};

SearchTextFieldView::SearchTextFieldView(QWidget* parent)
    : ui::BoundView(parent),
      textField_(new ui::TextField),
      searchUnderlineView_(new ui::View),
      fieldDelegate_(std::make_shared<FieldDelegate>())
{
    configureTextField();
    // Set to the empty-field colour before the first text arrives.
    searchUnderlineView_->setBackgroundColor(underlineColor(0));
    setupSubviews();

    ui::reactive::currentText(textField_)
        .subscribe(ui::weakly(this,
                              [](SearchTextFieldView& self, const std::string& text) {
                                  // The length is counted in UTF-16 units, but only zero versus
                                  // non-zero matters.
                                  self.searchUnderlineView_->setBackgroundColor(
                                      underlineColor(QString::fromStdString(text).size()));
                              }))
        .disposed(disposeBag_);
}

void SearchTextFieldView::configureTextField()
{
    const auto font = UIFont::vtFont(ProbaPro::medium, LayoutMetrics::textSize);
    // A missing face leaves the field's own font and also skips the styled placeholder below.
    if (font)
        textField_->setFont(*font);
    textField_->setAutocorrects(false);
    textField_->setReturnKeyType(ui::TextField::ReturnKeyType::done);
    textField_->setClearButtonMode(ui::TextField::ClearButtonMode::always);
    // fieldDelegate_ keeps the delegate alive for as long as this view exists.
    textField_->setDelegate(fieldDelegate_);
    textField_->setTextColor(UIColor::VT::primaryText());

    const std::string placeholder = localized("SearchTextFieldPlaceholder");
    const auto placeholderFont = UIFont::vtFont(ProbaPro::regular, LayoutMetrics::placeholderSize);
    if (!font || !placeholderFont) {
        textField_->setPlaceholder(placeholder);
        return;
    }
    // Lines at least halfway between the two line heights, so that the small placeholder sits
    // level with the large text. Placeholder lines never exceed that height, so a multiple of the
    // placeholder's own line height says the same.
    const double textLineHeight = font->lineHeight();
    const double placeholderLineHeight = placeholderFont->lineHeight();
    // For example, with line heights 30 and 18: 30 − 12/2 = 24, so the multiple is 24/18 ≈ 1.33.
    const double minimumLineHeight = textLineHeight - (textLineHeight - placeholderLineHeight) / 2;
    ui::ParagraphStyle paragraph;
    paragraph.lineHeightMultiple = minimumLineHeight / placeholderLineHeight;
    ui::TextAttributes attributes;
    attributes.foregroundColor = UIColor::with(UIColor::VT::primaryText(), UIColor::Alpha::fiftyFour);
    attributes.font = placeholderFont;
    attributes.paragraphStyle = paragraph;
    textField_->setAttributedPlaceholder(ui::AttributedString(placeholder, attributes));
}

void SearchTextFieldView::setupSubviews()
{
    addSubview(textField_);
    addSubview(searchUnderlineView_);
}

// Focus belongs to the field, not to this wrapper.
bool SearchTextFieldView::becomeFirstResponder() { return textField_->becomeFirstResponder(); }

bool SearchTextFieldView::resignFirstResponder() { return textField_->resignFirstResponder(); }

QSize SearchTextFieldView::sizeHint() const
{
    const QSize field = textField_->sizeHint();
    // The field's height plus the 2-point gap plus the 1-point underline, so a 30-point field
    // gives 33.
    return QSize(field.width(), field.height() + LayoutMetrics::underlineGap + LayoutMetrics::underlineHeight);
}

void SearchTextFieldView::layoutSubviews()
{
    // The field keeps its preferred height across the full width, and any extra height stays empty
    // below the underline.
    const int fieldHeight = textField_->sizeHint().height();
    textField_->setGeometry(0, 0, width(), fieldHeight);
    searchUnderlineView_->setGeometry(0, fieldHeight + LayoutMetrics::underlineGap, width(),
                                      LayoutMetrics::underlineHeight);
}

}  // namespace app
