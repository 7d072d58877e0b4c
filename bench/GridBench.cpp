// The editors' largest grid: 2,500 channels of 11 columns below one header row.
#include <benchmark/benchmark.h>

#include "editors/GridEditing.h"
#include "platform/core/Clipboard.h"
#include "platform/core/GridModel.h"
#include "platform/core/GridView.h"

namespace {

constexpr int kRows = 2500;
constexpr int kCols = 11;

// A view that only counts what it is told, as a grid widget would schedule a repaint.
class CountingView : public TGridView {
public:
    // One row more than kRows leaves row 0 to the header, so the channels take rows 1 to 2500. The
    // observer captures this, so a view has to stay where it was built.
    CountingView()
    {
        model.SetColCount(kCols);
        model.SetRowCount(kRows + 1);
        subscription = model.Subscribe([this](TGridChange) { ++changes; });
    }
    TGridModel& Model() override { return model; }
    const TGridModel& Model() const override { return model; }
    void SetFocus() override {}
    bool Focused() const override { return true; }
    void DblClick() override {}

    TGridModel model;
    int subscription = 0;
    long changes = 0;
};

// Registers itself for its lifetime, so it must exist before a paste asks for the clipboard. The
// destructor leaves no service set rather than the former one, so two of these must not overlap.
class BenchClipboard : public ClipboardService {
public:
    BenchClipboard() { SetClipboardService(this); }
    ~BenchClipboard() override { SetClipboardService(nullptr); }
    AnsiString GetText() override { return text; }
    void SetText(const AnsiString& value) override { text = value; }
    AnsiString text;
};

// Ten tab-separated fields a row, one for each grid column but column 0; every row, the last too,
// ends in CR LF.
AnsiString ChannelBlock()
{
    AnsiString text;
    for (int r = 0; r < kRows; ++r) {
        text += "Fire Dispatch " + IntToStr(r) + "\t 154.2500\tUNLOCKED\tOFF\tAUTO\tAUTO\tOFF\tNONE\t----\tOFF\r\n";
    }
    return text;
}

void BM_PasteChannelRowsIntoGrid(benchmark::State& state)
{
    BenchClipboard clipboard;
    clipboard.text = ChannelBlock();
    for (auto _ : state) {
        CountingView view;
        // Counted from cell 1,1, the ten fields reach column 10 and the 2,500 rows reach row 2500,
        // the last of the grid.
        view.model.SetSelection({1, 1, 1, 1});
        AnsiString error;
        GridPasteFromClipboard(view, error);
        if (!error.empty()) state.SkipWithError("the block did not fit");
        benchmark::DoNotOptimize(view.changes);
    }
}
BENCHMARK(BM_PasteChannelRowsIntoGrid)->Unit(benchmark::kMillisecond);

void BM_FillGridOfChannels(benchmark::State& state)
{
    const AnsiString name = "Fire Dispatch";
    for (auto _ : state) {
        CountingView view;
        for (int r = 1; r <= kRows; ++r) {
            // SetCell takes the column first; column 0 gets the row's number, and four places hold
            // it up to 2500.
            view.model.SetCell(0, r, FormatRight(r, 4));
            for (int c = 1; c < kCols; ++c) view.model.SetCell(c, r, name);
        }
        benchmark::DoNotOptimize(view.changes);
    }
}
BENCHMARK(BM_FillGridOfChannels)->Unit(benchmark::kMillisecond);

}  // namespace
