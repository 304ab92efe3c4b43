// A table of 10,000 self-sizing rows: built, then scrolled from top to
// bottom a screenful at a time and a row at a time, counting the cells alive.
#include "PhoneUI/Lists/TableView.h"
#include "PhoneUI/Views/Label.h"

#include <benchmark/benchmark.h>

#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <string>

namespace {

constexpr int kRows = 10000;
constexpr std::size_t kMostCellsAllowed = 50;

class TitleCell : public ui::TableViewCell {
public:
    TitleCell()
    {
        auto* layout = new QVBoxLayout(contentView());
        layout->setContentsMargins(32, 11, 32, 12);
        layout->addWidget(title);
    }
    ui::Label* title = new ui::Label;
};

struct Titles : ui::TableViewDataSource {
    int numberOfRows(ui::TableView&, int) override { return kRows; }
    ui::TableViewCell* cellForRow(ui::TableView& table, const ui::IndexPath& indexPath) override
    {
        auto* cell = table.dequeueReusableCell<TitleCell>(indexPath);
        cell->title->setText("Airport " + std::to_string(indexPath.row));
        return cell;
    }
};

void scrollTable(benchmark::State& state, double step)
{
    auto titles = std::make_shared<Titles>();
    std::size_t most = 0;
    for (auto _ : state) {
        ui::TableView table;
        table.resize(390, 844);
        table.setEstimatedRowHeight(72);
        table.registerCell<TitleCell>();
        table.setDataSource(titles);
        table.show();
        while (true) {
            most = std::max(most, table.cellCount());
            const double bottom = table.contentSize().height() - table.height();
            if (table.contentOffset().y() >= bottom)
                break;
            table.setContentOffset(QPointF(0, std::min(bottom, table.contentOffset().y() + step)));
        }
        most = std::max(most, table.cellCount());
        benchmark::DoNotOptimize(table.cellForRow(ui::IndexPath{kRows - 1, 0}));
    }
    state.counters["most_cells_alive"] = static_cast<double>(most);
    if (most > kMostCellsAllowed)
        state.SkipWithError("more cells alive than allowed");
}

void BM_TableScrollByScreens(benchmark::State& state) { scrollTable(state, 844); }
void BM_TableScrollByRows(benchmark::State& state) { scrollTable(state, 40); }

BENCHMARK(BM_TableScrollByScreens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableScrollByRows)->Unit(benchmark::kMillisecond);

} // namespace
