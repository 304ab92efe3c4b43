/*
 * Maps each delivered item list to its count, and from that count switches the display mode and
 * both picture ratios between their single and multiple values. The views read the three
 * variables, and follow() in the header drives the updates.
 */
#include "App/Shared/UI/Views/HorizontalList/HorizontalListProportions.h"

#include "Rx/Operators/Map.h"

namespace app {

HorizontalListProportions::HorizontalListProportions(HorizontalListViewDisplayMode initialMode, Ratios imageWidthRatios,
                                                     float imageAspectRatio)
    : imageWidthRatios_(imageWidthRatios),
      currentDisplayMode_(initialMode),
      imageAspectRatio_(imageAspectRatio),
      imageWidthRatio_(imageWidthRatios.multiple)
{
}

// Only this constructor fills imageAspectRatios_, so only here does the aspect ratio follow the
// item count.
HorizontalListProportions::HorizontalListProportions(HorizontalListViewDisplayMode initialMode, Ratios imageWidthRatios,
                                                     Ratios imageAspectRatios)
    : imageWidthRatios_(imageWidthRatios),
      imageAspectRatios_(imageAspectRatios),
      currentDisplayMode_(initialMode),
      imageAspectRatio_(imageAspectRatios.multiple),
      imageWidthRatio_(imageWidthRatios.multiple)
{
}

rx::Observable<std::size_t> HorizontalListProportions::itemCounts(const rx::Observable<HorizontalListItems>& items)
{
    return items.map([](const HorizontalListItems& list) { return list.size(); });
}

// Zero or one item gives single and two or more give multiple. For example, a count of 1 sets
// single with imageWidthRatios_.single, and a count of 3 sets multiple with
// imageWidthRatios_.multiple.
void HorizontalListProportions::setItemCount(std::size_t count)
{
    const bool several = count > 1;
    currentDisplayMode_.setValue(several ? HorizontalListViewDisplayMode::multiple
                                         : HorizontalListViewDisplayMode::single);
    imageWidthRatio_.setValue(several ? imageWidthRatios_.multiple : imageWidthRatios_.single);
    // With the float constructor this stays empty, and the aspect ratio keeps its first value.
    if (imageAspectRatios_)
        imageAspectRatio_.setValue(several ? imageAspectRatios_->multiple : imageAspectRatios_->single);
}

}  // namespace app
