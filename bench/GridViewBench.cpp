// The string grid widget over the editors' largest grid (2,500 channels of 11 columns below a
// header row), offscreen: filling it cell by cell and painting what it shows.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <QPixmap>

#include "platform/qt/Form.h"
#include "platform/qt/Grids.h"

namespace {

constexpr int kRows = 2500;
constexpr int kCols = 11;

void BM_FillStringGridAndPaint(benchmark::State& state)
{
    TOwned<TForm> form{NewForm<TForm>(nullptr)};
    form->SetBounds(0, 0, 800, 500);
    auto* grid = new TStringGrid(form.get());
    grid->SetBounds(0, 0, 780, 480);
    form->Show();
    const AnsiString name = "Fire Dispatch";
    for (auto _ : state) {
        grid->SetRowCount(1);
        grid->SetColCount(kCols);
        grid->SetRowCount(kRows + 1);
        grid->SetFixedRows(1);
        for (int r = 1; r <= kRows; ++r) {
            grid->SetCell(0, r, FormatRight(r, 4));
            for (int c = 1; c < kCols; ++c) grid->SetCell(c, r, name);
        }
        benchmark::DoNotOptimize(grid->Widget()->grab());
    }
}
BENCHMARK(BM_FillStringGridAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace
