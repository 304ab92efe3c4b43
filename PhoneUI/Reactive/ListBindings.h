#pragma once

#include "PhoneUI/Lists/CollectionView.h"
#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Reactive/Weakly.h"

#include "Rx/Disposables/CompositeDisposable.h"
#include "Rx/Disposables/Disposable.h"
#include "Rx/Observable.h"
#include "Rx/Unit.h"

#include <QPointF>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The reactive side of tables, collections and gestures. Item streams are
// to deliver on the main thread; the bindings do not move them there.
namespace ui::reactive {

// Every selection the member makes.
rx::Observable<IndexPath> itemSelected(ListView* list);
// The content offset now, then every change.
rx::Observable<QPointF> currentContentOffset(ListView* list);
// Every tap on the view, by a recogniser that lives as long as the subscription.
rx::Observable<rx::Unit> tapGesture(QWidget* view);
// Every swipe in one of `directions` (SwipeGestureRecognizer::Direction flags).
rx::Observable<rx::Unit> swipeGesture(QWidget* view, int directions);

namespace detail {

// The list holds its data source weakly; the binding keeps it until disposed.
template <class Source>
[[nodiscard]] rx::Disposable keepWhileSubscribed(std::shared_ptr<Source> source, rx::Disposable subscription)
{
    return rx::Disposable::create([source, subscription] { subscription.dispose(); });
}

// The rows of one section and how to make the cell of each.
template <class List, class Cell, class Item>
struct ItemRows {
    std::vector<Item> items;
    std::function<Cell*(List&, int, const Item&)> cellFor;
    int count() const { return static_cast<int>(items.size()); }
    Cell* cell(List& list, const IndexPath& path) { return cellFor(list, path.row, items[path.row]); }
};

// Makes `data` the list's data source; every list replaces all rows and reloads the list while
// the subscription lasts (the list holds `data` only weakly).
template <class Data, class List, class Item>
[[nodiscard]] rx::Disposable showItems(List* list, const std::shared_ptr<Data>& data,
                                       rx::Observable<std::vector<Item>> source)
{
    list->setDataSource(data);
    auto reload = weakly(list, [](List& list) { list.reloadData(); });
    return source.subscribe([data, reload](const std::vector<Item>& items) {
        data->items = items;
        reload();
    });
}

template <class Data, class List, class Item, class CellFor>
[[nodiscard]] rx::Disposable bindItems(List* list, rx::Observable<std::vector<Item>> source, CellFor cellFor)
{
    auto data = std::make_shared<Data>();
    data->cellFor = std::move(cellFor);
    return keepWhileSubscribed(data, showItems(list, data, std::move(source)));
}

// One section of a table.
template <class Item>
struct TableRows : TableViewDataSource, ItemRows<TableView, TableViewCell, Item> {
    int numberOfRows(TableView&, int) override { return this->count(); }
    TableViewCell* cellForRow(TableView& t, const IndexPath& p) override { return this->cell(t, p); }
};

// Every tap on a row of `table`: the row is deselected (animated) and `selected` gets a copy of
// the element `elementAt` finds for it (what the selection does may replace the rows); a row
// without one is only deselected.
template <class Item>
[[nodiscard]] rx::Disposable selectedElements(TableView* table, std::function<const Item*(const IndexPath&)> elementAt,
                                              std::function<void(const Item&)> selected)
{
    return itemSelected(table).subscribe(
        weakly(table, [elementAt = std::move(elementAt), selected = std::move(selected)](TableView& table,
                                                                                         const IndexPath& path) {
            table.deselectRow(path, true);
            if (const Item* element = elementAt(path)) {
                const Item item = *element;
                selected(item);
            }
        }));
}

} // namespace detail

// One section whose rows are the elements of each list: every list
// replaces all rows and reloads the table.
template <class Item>
[[nodiscard]] rx::Disposable items(TableView* table, rx::Observable<std::vector<Item>> source,
                                   std::function<TableViewCell*(TableView&, int, const Item&)> cellFor)
{
    return detail::bindItems<detail::TableRows<Item>>(table, std::move(source), std::move(cellFor));
}

// The same for a collection view.
template <class Item>
[[nodiscard]] rx::Disposable items(CollectionView* view, rx::Observable<std::vector<Item>> source,
                                   std::function<CollectionViewCell*(CollectionView&, int, const Item&)> cellFor)
{
    struct Cells : CollectionViewDataSource, detail::ItemRows<CollectionView, CollectionViewCell, Item> {
        int numberOfItems(CollectionView&, int) override { return this->count(); }
        CollectionViewCell* cellForItem(CollectionView& v, const IndexPath& p) override { return this->cell(v, p); }
    };
    return detail::bindItems<Cells>(view, std::move(source), std::move(cellFor));
}

// A table's rows as `items` shows them, and a tap on one: the row is deselected (animated) and
// `selected` gets the row's element, the one the tapped cell shows.
template <class Item>
[[nodiscard]] rx::Disposable rows(TableView* table, rx::Observable<std::vector<Item>> source,
                                  std::function<TableViewCell*(TableView&, int, const Item&)> cellFor,
                                  std::function<void(const Item&)> selected)
{
    auto data = std::make_shared<detail::TableRows<Item>>();
    data->cellFor = std::move(cellFor);
    auto shown = detail::showItems(table, data, std::move(source));
    std::weak_ptr<detail::TableRows<Item>> rows = data;
    auto taps = detail::selectedElements<Item>(
        table,
        [rows](const IndexPath& path) -> const Item* {
            const auto shownRows = rows.lock();
            return shownRows && path.row >= 0 && path.row < shownRows->count() ? &shownRows->items[path.row] : nullptr;
        },
        std::move(selected));
    return detail::keepWhileSubscribed(data, rx::CompositeDisposable{shown, taps});
}

// A section with an identity, for animated updates.
template <class Item>
struct AnimatableSection {
    std::string identity;
    std::vector<Item> items;
};

namespace detail {

// How the rows of the next list relate to those shown: which keep their cell (same section and
// row identity, equal item) and which are new and fade in. A row identity that is not unique
// on either side matches nothing, so such rows are simply shown anew.
template <class Item>
struct SectionChanges {
    std::vector<IndexPath> arriving;
    std::map<IndexPath, IndexPath> kept;
};

template <class Item, class Identity, class IsEqual>
SectionChanges<Item> sectionChanges(const std::vector<AnimatableSection<Item>>& before,
                                    const std::vector<AnimatableSection<Item>>& after, const Identity& identity,
                                    const IsEqual& isEqual)
{
    using Key = std::pair<std::string, std::string>;
    const auto places = [&identity](const std::vector<AnimatableSection<Item>>& sections) {
        std::map<Key, std::vector<IndexPath>> found;
        for (int s = 0; s < static_cast<int>(sections.size()); ++s)
            for (int r = 0; r < static_cast<int>(sections[s].items.size()); ++r)
                found[Key{sections[s].identity, identity(sections[s].items[r])}].push_back(IndexPath{r, s});
        return found;
    };
    SectionChanges<Item> changes;
    // Nothing shown yet: every row simply appears, so a long first list costs no comparison.
    if (before.empty())
        return changes;
    const auto old = places(before);
    const auto now = places(after);
    for (const auto& [key, paths] : now) {
        const auto match = old.find(key);
        if (match == old.end()) {
            changes.arriving.insert(changes.arriving.end(), paths.begin(), paths.end());
            continue;
        }
        if (paths.size() != 1 || match->second.size() != 1)
            continue;
        const IndexPath from = match->second.front();
        const IndexPath to = paths.front();
        if (isEqual(before[from.section].items[from.row], after[to.section].items[to.row]))
            changes.kept[from] = to;
    }
    return changes;
}

}  // namespace detail

// Sections whose rows are compared with the last list by identity (the section's and the
// row's): rows that are new fade in, rows whose item is unchanged keep their cell, and the rest
// show their new content. Given `selected`, a tapped row is deselected and its element handed
// over, as `rows` does.
template <class Item>
[[nodiscard]] rx::Disposable
animatedSections(TableView* table, rx::Observable<std::vector<AnimatableSection<Item>>> source,
                 std::function<std::string(const Item&)> identity,
                 std::function<TableViewCell*(TableView&, const IndexPath&, const Item&)> cellFor,
                 std::function<bool(const Item&, const Item&)> isEqual = std::equal_to<Item>(),
                 std::function<void(const Item&)> selected = {})
{
    struct Sections : TableViewDataSource {
        std::vector<AnimatableSection<Item>> sections;
        std::function<TableViewCell*(TableView&, const IndexPath&, const Item&)> cellFor;
        int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
        int numberOfRows(TableView&, int s) override { return static_cast<int>(sections[s].items.size()); }
        TableViewCell* cellForRow(TableView& t, const IndexPath& p) override
        {
            return cellFor(t, p, sections[p.section].items[p.row]);
        }
    };
    auto data = std::make_shared<Sections>();
    data->cellFor = std::move(cellFor);
    table->setDataSource(data);
    auto reload = weakly(table, [](TableView& table, const std::vector<IndexPath>& arriving,
                                   const std::map<IndexPath, IndexPath>& kept) { table.reloadData(arriving, kept); });
    auto subscription =
        source.subscribe([data, reload, identity, isEqual](const std::vector<AnimatableSection<Item>>& sections) {
            auto changes = detail::sectionChanges(data->sections, sections, identity, isEqual);
            data->sections = sections;
            reload(changes.arriving, changes.kept);
        });
    if (!selected)
        return detail::keepWhileSubscribed(data, subscription);
    std::weak_ptr<Sections> shownSections = data;
    auto taps = detail::selectedElements<Item>(
        table,
        [shownSections](const IndexPath& path) -> const Item* {
            const auto shown = shownSections.lock();
            if (!shown || path.section < 0 || path.section >= static_cast<int>(shown->sections.size()))
                return nullptr;
            const auto& items = shown->sections[path.section].items;
            return path.row >= 0 && path.row < static_cast<int>(items.size()) ? &items[path.row] : nullptr;
        },
        std::move(selected));
    return detail::keepWhileSubscribed(data, rx::CompositeDisposable{subscription, taps});
}

} // namespace ui::reactive
