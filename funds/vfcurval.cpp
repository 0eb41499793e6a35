// Current value form: the current price per share of every fund, then the summary of all
// funds (shares held, book cost, value, gain, percent and weight) in the table window.
#include "funds/vfcurval.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "funds/fundexport.h"
#include "funds/fundreturn.h"
#include "funds/fundsums.h"
#include "funds/vmodule.h"
#include "funds/vtexttbl.h"
#include "shell/entry.h"
#include "shell/numread.h"
#include "shell/numtext.h"
#include "toolkit/app.h"
#include "toolkit/dates.h"
#include "toolkit/terminal.h"

namespace {

constexpr int kColumnRows = 15;
constexpr char kPriceMask[] = "###,###.0000";
// Columns a fund's first line may take.
constexpr std::size_t kScreenWidth = 77, kPrintWidth = 78;

const Currency kZero;

std::string weightText(float weight) {
    const std::string text = messageText(weight, NumKind::Single);
    return text.front() == ' ' ? text.substr(1) : text;
}

const char kScreenHeadings[] =
    "Name of    Number         Book     Current     Current        Gain/   Gain/\r\n"
    "   Fund    Shares         Cost       Price       Total       Loss $  Loss %";

// A fund's first line: its name, its weight and its annual return within `width` columns,
// the name cut rather than the figures.
std::string fundTitle(const FundSession& session, int f, const std::string& rate,
                      std::size_t width) {
    const Table<Currency>& t = session.FundTotals;
    const std::string weight =
        " (" + weightText(FundWeight(t(f, TotCurTotal), t(kAllFundsRow, TotCurTotal))) + "%)";
    const std::string annual = "  Annual return " + rate;
    std::string name = session.store.FundNames(f, ColFundName);
    const std::size_t room = width - std::min(width, weight.size() + annual.size());
    if (name.size() > room) name.resize(room);
    return name + weight + annual;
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

std::string allFundsLine(const AnnualRate& rate, long valuationDay) {
    return "Annual return of all funds " + returnText(rate) + " (money-weighted, valued " +
           tk::dateText(valuationDay) + ")";
}

std::string printHeadings() {
    return "                            Current Value of all Funds." + LineEnds(3) +
           "Name of      Number          Book   Current      Current        Gain/    Gain/\r\n"
           "   Fund      Shares          Cost     Price        Total       Loss $   Loss %\r\n" +
           PrintRule(0, 78) + LineEnds(2);
}

}  // namespace

CurrValue::CurrValue(FundSession& session)
    : tk::Form("CurrValue", "Enter Current Price Per Share", 0, 0, 25, 80), session_(session) {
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
    // A first fund without a price means no prices were kept: start from nothing.
    if (session_.FundTotals(1, TotCurPrice) == kZero) session_.ClearFundTotals();
    for (int i = 0; i < kBoxes; ++i) {
        names_[i]->visible = false;
        prices_[i]->visible = false;
    }
    ClearSummary(session_.FundTotals);
    for (int k = 1; k <= s.ItemCount; ++k) {
        tk::Control& label = *names_[k - 1];
        label.caption = s.FundNames(k, ColFundName);
        label.visible = true;
        tk::Control& box = *prices_[k - 1];
        box.visible = true;
        const Currency price = session_.FundTotals(k, TotCurPrice);
        if (price != kZero) box.setText(MaskCell(price, kPriceMask, 10));
    }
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
    SumRecords(session_.store, totals);
    if (PriceMissing(session_.store, totals)) {
        tk::app().msgBox("Check missing entry", tk::MbOk, "Entry Error");
        prices_[0]->setFocus();
        ClearSummary(totals);
        return;
    }
    try {
        ComputeSummary(session_.store, totals);
    } catch (const Failure&) {
        // A summary beyond the number range: the next Calculate must start from the records.
        ClearSummary(totals);
        throw;
    }
    ShowReport(tk::todayValue());
    unload();
}

void CurrValue::ShowReport(long valuationDay) {
    const FundStore& s = session_.store;
    const Table<Currency>& totals = session_.FundTotals;
    const FundReturns returns = ComputeFundReturns(s, totals, valuationDay);
    std::string screen;
    std::string print = printHeadings();
    for (int f = 1; f <= s.ItemCount; ++f) {
        const std::string rate = returnText(returns[static_cast<std::size_t>(f)]);
        screen += fundTitle(session_, f, rate, kScreenWidth) + std::string(CrLf) +
                  fundScreenFigures(totals, f);
        print +=
            fundTitle(session_, f, rate, kPrintWidth) + LineEnds(2) + fundPrintFigures(totals, f);
    }
    std::string allFunds = allFundsLine(returns[kAllFundsRow], valuationDay);
    if (anyOfSeveral(returns)) allFunds += std::string(CrLf) + kSeveralRatesNote;
    // The last line ends the text: a line end after it would give the box a twentieth row.
    screen += totalsScreenLine(totals) + std::string(CrLf) + allFunds;
    print += totalsPrintLine(totals) + std::string(CrLf) + allFunds + std::string(CrLf);

    // Its export is valued on the same day as the screen, even after midnight.
    CsvTable exported = CurrentValueTable(s, totals, returns);
    tk::app().show(std::make_unique<TextTable>(
        session_, TableText{"Current Value of all Funds", kScreenHeadings, screen, print},
        std::move(exported)));
}
