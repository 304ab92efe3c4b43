#pragma once

#include "PhoneUI/Views/ActivityIndicator.h"
#include "PhoneUI/Views/View.h"

namespace app {

// Covers whatever its owner pins it over with a colour and a large spinner in its centre.
class FullScreenActivityIndicatorView : public ui::View {
public:
    FullScreenActivityIndicatorView(const ui::Color& backgroundColor, const ui::Color& indicatorColor);

    void startAnimating();
    void stopAnimating();
    ui::ActivityIndicator& activityIndicator() const { return *activityIndicator_; }

    void layoutSubviews() override;

private:
    void setupSubviews();

    ui::ActivityIndicator* activityIndicator_;
};

}  // namespace app
