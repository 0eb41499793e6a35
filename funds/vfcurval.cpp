// Current value form: the day to value on and every fund's price per share on it, then the
// summary of all funds (shares held, book cost, value, gain, percent, weight and both returns)
// in the table window.
#include "funds/vfcurval.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "funds/fundexport.h"
#include "funds/fundreturn.h"
#include "funds/fundsums.h"
#include "funds/prices.h"
#include "funds/valuehistory.h"
#include "funds/vmodule.h"
#include "funds/vtexttbl.h"
#include "shell/chart.h"
#include "shell/entry.h"
#include "shell/numread.h"
#include "shell/numtext.h"
#include "toolkit/app.h"
#include "toolkit/dates.h"
#include "toolkit/terminal.h"

namespace {

// Collects one price per fund, adds up the records and writes the report as screen and print text.
// Form_Load zeroes the summary cells of the shared FundTotals table and fills the boxes; leaving
// an edited box stores its price there. Calculate then runs SumRecords, PriceMissing,
// ComputeSummary and ShowReport in that order, the later steps reading what the earlier ones left.
// Because the sums are added onto the cells, a run that stops early must clear them again, while
// the prices stay.
constexpr int kColumnRows = 15;
constexpr char kPriceMask[] = "###,###.0000";
// Columns a fund's first line may take.
constexpr std::size_t kScreenWidth = 77, kPrintWidth = 78;

const Currency kZero;

constexpr char kInvalidValuationDay[] =
    "The day to value on is not a date. Type it as the dates of the records are typed.";

// Drops one leading blank so that the figure follows the bracket directly. The number text must
// not be empty, as front() needs a character.
std::string weightText(float weight) {
    const std::string text = messageText(weight, NumKind::Single);
    return text.front() == ' ' ? text.substr(1) : text;
}

const char kScreenHeadings[] =
    "Name of    Number         Book     Current     Current        Gain/   Gain/\r\n"
    "   Fund    Shares         Cost       Price       Total       Loss $  Loss %";

// A fund's first line: its name, its weight and its two returns within `width` columns, the
// name cut rather than the figures.
std::string fundTitle(const FundSession& session, int f, const std::string& rates,
                      std::size_t width) {
    const Table<Currency>& t = session.FundTotals;
    const std::string weight =
        " (" + weightText(FundWeight(t(f, TotCurTotal), t(kAllFundsRow, TotCurTotal))) + "%)";
    std::string name = session.store.FundNames(f, ColFundName);
    const std::size_t room = width - std::min(width, weight.size() + rates.size());
    if (name.size() > room) name.resize(room);
    return name + weight + rates;
}

std::string fundScreenFigures(const Table<Currency>& t, int f) {
    return WholeCell(t(f, TotSharesHeld), "###,###.0000", 16) +
           WholeCell(t(f, TotBookCost), "#,##,###.00", 14) +
           WholeCell(t(f, TotCurPrice), "##,###.0000", 12) +
           WholeCell(t(f, TotCurTotal), "###,###.00", 12) +
           WholeCell(t(f, TotGainLoss), "##,###.00", 13) +
           WholeCell(t(f, TotGainPct), "###.00", 8) + LineEnds(2);
}

std::string fundPrintFigures(const Table<Currency>& t, int f) {
    return Blanks(7) + WholeCell(t(f, TotSharesHeld), "#,###.000", 12) +
           WholeCell(t(f, TotBookCost), "##,###.00", 14) +
           WholeCell(t(f, TotCurPrice), "###.0000", 10) +
           WholeCell(t(f, TotCurTotal), "###,###.00", 13) +
           WholeCell(t(f, TotGainLoss), "##,###.00", 13) + WholeCell(t(f, TotGainPct), "##.00", 9) +
           LineEnds(2);
}

std::string totalsScreenLine(const Table<Currency>& t) {
    const int all = kAllFundsRow;
    return ScreenRule(0, 75) + std::string(CrLf) + "Total" +
           WholeCell(t(all, TotSharesHeld), "##,###.0000", 11) +
           WholeCell(t(all, TotBookCost), "$#,###,###.00", 14) + Blanks(11) +
           WholeCell(t(all, TotCurTotal), "$#,###,###.00", 13) +
           WholeCell(t(all, TotGainLoss), "$###,###.00", 13) +
           WholeCell(t(all, TotGainPct), "##0.00", 8) + std::string(CrLf);
}

std::string totalsPrintLine(const Table<Currency>& t) {
    const int all = kAllFundsRow;
    return PrintRule(0, 78) + LineEnds(2) + "Total" +
           WholeCell(t(all, TotSharesHeld), "###,###.0000", 14) +
           WholeCell(t(all, TotBookCost), "$###,###.00", 14) + Blanks(9) +
           WholeCell(t(all, TotCurTotal), "$###,###.00", 14) +
           WholeCell(t(all, TotGainLoss), "$###,###.00", 13) +
           WholeCell(t(all, TotGainPct), "##0.00", 9) + std::string(CrLf);
}

std::string fundRates(const AnnualRate& moneyWeighted, std::optional<double> timeWeighted) {
    return "  Annual return " + returnText(moneyWeighted) + " Time-weighted " +
           returnText({timeWeighted});
}

// The returns of all funds, on two lines.
std::string allFundsLines(const AnnualRate& moneyWeighted, std::optional<double> timeWeighted,
                          long valuationDay) {
    return "Annual return of all funds " + returnText(moneyWeighted) + " (money-weighted, valued " +
           tk::dateText(valuationDay) + ")" + std::string(CrLf) +
           "Time-weighted return of all funds " + returnText({timeWeighted}) +
           (timeWeighted ? " a year" : "");
}

ChartData valueChart(const std::vector<ValuePoint>& points) {
    std::vector<std::string> labels;
    std::vector<double> values;
    for (const ValuePoint& p : points) {
        labels.push_back(p.label);
        values.push_back(p.value);
    }
    return ValueOverTimeChart(labels, values);
}

std::string printHeadings() {
    // The printed text carries its own title and headings; on screen these go to separate controls
    // of the table window.
    return "                            Current Value of all Funds." + LineEnds(3) +
           "Name of      Number          Book   Current      Current        Gain/    Gain/\r\n"
           "   Fund      Shares          Cost     Price        Total       Loss $   Loss %\r\n" +
           PrintRule(0, 78) + LineEnds(2);
}

}  // namespace

CurrValue::CurrValue(FundSession& session, tk::Form& fundMenu)
    : tk::Form("CurrValue", "Enter Current Price Per Share", 0, 0, 25, 80),
      session_(session),
      fundMenu_(fundMenu) {
    // Made before the price boxes: Tab from the day reaches the first of them.
    addLabel("LabValDate", 17, 3, 1, 24, " &Valued on");
    valDate_ = &addTextBox("InValDate", 17, 27, 1, 11);
    valDate_->onKeyPress = [this](int& key) { InValDate_KeyPress(key); };
    valDate_->onLostFocus = [this] { InValDate_LostFocus(); };
    for (int i = 0; i < kBoxes; ++i) {
        const bool left = i < kColumnRows;
        const int row = left ? i + 1 : i - 14;
        names_[i] = &addLabel("CFund", row, left ? 0 : 39, 1, left ? 27 : 28, "", i);
        tk::Control& box = addTextBox("InCurrVal", row, left ? 27 : 67, 1, 11, "", false, i);
        box.onKeyPress = [this, i](int& key) { InCurrVal_KeyPress(i, key); };
        box.onLostFocus = [this, i] { InCurrVal_LostFocus(i); };
        prices_[i] = &box;
    }
    addButton("CancButt", 20, 3, 3, 16, "E&xit to Menu").onClick = [this] { CancButt_Click(); };
    calculate_ = &addButton("CurValOK", 20, 62, 3, 13, "&Calculate");
    calculate_->onClick = [this] { CurValOK_Click(); };
}

void CurrValue::Form_Load() {
    const FundStore& s = session_.store;
    entryPending_ = false;
    // The prices come from those known on the day, not from a report before.
    session_.ClearFundTotals();
    for (int i = 0; i < kBoxes; ++i) {
        names_[i]->visible = false;
        prices_[i]->visible = false;
    }
    for (int k = 1; k <= s.ItemCount; ++k) {
        tk::Control& label = *names_[k - 1];
        label.caption = s.FundNames(k, ColFundName);
        label.visible = true;
        prices_[k - 1]->visible = true;
    }
    valuationDay_ = tk::todayValue();
    valDate_->setText(tk::dateText(valuationDay_));
    RefillPrices();
    // The day stands first in the Tab order, but the prices are what is typed most.
    setFocusedRaw(prices_[0]);
}

void CurrValue::RefillPrices() {
    const FundStore& s = session_.store;
    const PriceBook book(datedRecords(storeRecords(s), s.ItemCount), storeFundNames(s),
                         session_.Prices);
    const std::vector<std::optional<Currency>> latest = book.latestAll(valuationDay_);
    for (int k = 1; k <= s.ItemCount; ++k) {
        const std::optional<Currency>& price = latest[static_cast<std::size_t>(k - 1)];
        session_.FundTotals(k, TotCurPrice) = price.value_or(kZero);
        prices_[k - 1]->setText(price ? MaskCell(*price, kPriceMask, 10) : "");
    }
}

void CurrValue::InValDate_KeyPress(int& key) {
    if (key == tk::KeyEnter) {
        key = 0;
        prices_[0]->setFocus();
        return;
    }
    if (isDateKey(key)) return;
    key = 0;
    tk::app().beep();
}

void CurrValue::InValDate_LostFocus() {
    long day = 0;
    try {
        day = tk::dateValue(valDate_->text());
    } catch (const Failure&) {
        tk::app().msgBox(kInvalidValuationDay, tk::MbOk, "Invalid Date");
        valDate_->setText(tk::dateText(valuationDay_));
        valDate_->setFocus();
        return;
    }
    valDate_->setText(tk::dateText(day));
    if (day == valuationDay_) return;
    valuationDay_ = day;
    RefillPrices();
}

void CurrValue::InCurrVal_KeyPress(int i, int& key) {
    if (key == tk::KeyEnter) {
        key = 0;
        (i == session_.store.ItemCount - 1 ? calculate_ : prices_[i + 1])->setFocus();
        return;
    }
    key = FilterAmountKey(key);
    // The first key typed into a box replaces its price, even a refused one.
    if (!entryPending_) {
        prices_[i]->setText("");
        entryPending_ = true;
    }
}

void CurrValue::InCurrVal_LostFocus(int i) {
    if (!entryPending_) return;
    tk::Control& box = *prices_[i];
    Currency& price = session_.FundTotals(i + 1, TotCurPrice);
    try {
        price = Currency::fromDouble(readNumber(box.text()));
    } catch (const Failure&) {
        // Beyond the Currency range: refused, the fund keeps its price.
        tk::app().beep();
    }
    box.setText(MaskCell(price, kPriceMask, 10));
    entryPending_ = false;
}

void CurrValue::CancButt_Click() {
    unload();
}

void CurrValue::CurValOK_Click() {
    Table<Currency>& totals = session_.FundTotals;
    // Only what was done by the valuation day counts.
    const FundStore valued = storeUpTo(session_.store, valuationDay_);
    SumRecords(valued, totals);
    if (PriceMissing(valued, totals)) {
        tk::app().msgBox("Check missing entry", tk::MbOk, "Entry Error");
        prices_[0]->setFocus();
        ClearSummary(totals);
        return;
    }
    try {
        ComputeSummary(valued, totals);
    } catch (const Failure&) {
        // A summary beyond the number range: the next Calculate must start from the records.
        ClearSummary(totals);
        throw;
    }
    KeepPrices();
    ShowReport(valued);
    unload();
}

void CurrValue::KeepPrices() {
    const FundStore& s = session_.store;
    std::vector<FundPrice> prices;
    for (int k = 1; k <= s.ItemCount; ++k) {
        const Currency price = session_.FundTotals(k, TotCurPrice);
        // A fund without a name has nothing to keep its prices under.
        const std::string& name = s.FundNames(k, ColFundName);
        if (price > kZero && !name.empty()) prices.push_back({name, valuationDay_, price});
    }
    try {
        if (session_.Prices.keep(prices)) session_.FileChanged = true;
    } catch (const Failure& failure) {
        // The report is shown all the same: it takes the prices from the boxes.
        tk::app().msgBox(failure.what(), tk::MbOk, "Prices Not Kept");
    }
}

void CurrValue::ShowReport(const FundStore& valued) {
    const FundStore& s = valued;
    const Table<Currency>& totals = session_.FundTotals;
    const long day = valuationDay_;
    const FundReturns returns = ComputeFundReturns(s, totals, day);
    // Of the whole store: the time-weighted return and the value over time pass over the
    // records after the day themselves.
    const SessionValuation v = valueSession(session_, day);
    const TimeWeightedReturns timeWeighted = timeWeightedReturns(v.records, v.prices, day);
    std::string screen;
    std::string print = printHeadings();
    for (int f = 1; f <= s.ItemCount; ++f) {
        const std::string rates = fundRates(returns[static_cast<std::size_t>(f)],
                                            timeWeighted.funds[static_cast<std::size_t>(f - 1)]);
        screen += fundTitle(session_, f, rates, kScreenWidth) + std::string(CrLf) +
                  fundScreenFigures(totals, f);
        print +=
            fundTitle(session_, f, rates, kPrintWidth) + LineEnds(2) + fundPrintFigures(totals, f);
    }
    std::string allFunds = allFundsLines(returns[kAllFundsRow], timeWeighted.all, day);
    if (anyOfSeveral(returns)) allFunds += std::string(CrLf) + kSeveralRatesNote;
    // The last line ends the text: a line end after it would give the box a row more.
    screen += totalsScreenLine(totals) + std::string(CrLf) + allFunds;
    print += totalsPrintLine(totals) + std::string(CrLf) + allFunds + std::string(CrLf);

    // Its export and chart are valued on the same day as the screen, even after midnight.
    CsvTable exported = CurrentValueTable(s, totals, returns, timeWeighted);
    tk::app().show(std::make_unique<TextTable>(
        session_, fundMenu_,
        TableText{"Current Value of all Funds", kScreenHeadings, screen, print},
        std::move(exported), valueChart(valueOverTime(v.records, v.prices, day))));
}
