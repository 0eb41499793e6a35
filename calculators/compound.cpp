// Compound growth rate and capital required: arithmetic, texts and reports.
#include "calculators/compound.h"

#include <cmath>

#include "shell/entry.h"
#include "shell/masks.h"
#include "shell/toolkit/printer.h"

namespace {

constexpr std::string_view kAmountMask = "$#,###,###.00";
constexpr std::string_view kPercentMask = "#,###.0000%";

float single(Currency value) {
    return toSingle(value.toDouble());
}

std::string comparisonHeader(std::string_view totalGap) {
    return std::string(" Term in        Cost of       Current or      Compounded at") +
           std::string(totalGap) + "Total" + std::string(kCrLf) +
           "  Years      Investment     Future Value     Annual Rate(%)    Gain/Loss(%)";
}

// A negative term would index the table below its first row.
int yearCount(float years) {
    const Integer n = toInteger(years);
    if (n < 0) throw Failure(FailureKind::InvalidCall);
    return n;
}

}  // namespace

CalcOutcome CompoundRate(Currency cost, Currency value, Currency years, std::string_view name,
                         std::string& reportText, std::string& printText) {
    CalcOutcome out;
    const float c = single(cost);
    const float v = single(value);
    const float t = single(years);
    if (c == 0 || v == 0 || t == 0) {
        out.refusal = kMissingFiguresMessage;
        out.refusalTitle = kMissingFiguresTitle;
        return out;
    }
    const float g = toSingle(checkedDivide(checkedLog(checkedDivide(v, c)), t));
    const float rate = toSingle(checkedFinite(std::exp(static_cast<double>(g)) - 1));
    const float gain = toSingle(checkedDivide(static_cast<double>(v) - c, c));

    std::string nameLine;
    if (!name.empty()) nameLine = std::string(kCrLf) + "  " + std::string(name);
    const std::string row = std::string(kCrLf) + RightJustify(formatMask(t, "###"), 5) + Blanks(4) +
                            RightJustify(formatMask(c, kAmountMask), 14) + Blanks(3) +
                            RightJustify(formatMask(v, kAmountMask), 14) + Blanks(7) +
                            RightJustify(formatMask(rate, kPercentMask), 12) + Blanks(4) +
                            RightJustify(formatMask(gain, kPercentMask), 12) + std::string(kCrLf);
    reportText += nameLine + row + ScreenRule(2, 73);
    printText += nameLine + row + PrintRule(2, 73) + std::string(kCrLf);

    out.header = comparisonHeader(Blanks(10));
    out.result = reportText;
    return out;
}

CalcOutcome CapitalRequired(Currency capital, Currency ratePercent, Currency years,
                            Table<Currency>& table) {
    CalcOutcome out;
    const float c = single(capital);
    const float r = single(ratePercent);
    float n = single(years);
    constexpr float perYear = 1;
    if (n >= kYearLimit + 1) {
        out.refusal = kYearLimitMessage;
        out.refusalTitle = kCapitalCaption;
        return out;
    }
    const float i = toSingle(checkedDivide(r, perYear * 100));
    n = toSingle(static_cast<double>(n) * perYear);

    // Worked in double from the single values; only the stored payment is rounded.
    const double grown = static_cast<double>(i) + 1;
    const float payment =
        toSingle(checkedFinite(checkedDivide(c, grown * (checkedPow(grown, n) - 1)) * i));
    float growth = toSingle(static_cast<double>(payment) * i);
    double value = 0;
    float sumInvested = 0;
    float sumGrowth = 0;
    const int last = yearCount(n);
    for (int k = 1; k <= last; ++k) {
        value = checkedFinite((payment + value) + growth);
        sumInvested = toSingle(static_cast<double>(sumInvested) + payment);
        sumGrowth = toSingle(static_cast<double>(sumGrowth) + growth);
        table(k, 1) = Currency::fromInt(k);
        table(k, 2) = Currency::fromDouble(payment);
        table(k, 3) = Currency::fromDouble(growth);
        table(k, 4) = Currency::fromDouble(value);
        growth = toSingle((payment + value) * i);
    }
    table(last + 1, 2) = Currency::fromDouble(sumInvested);
    table(last + 1, 3) = Currency::fromDouble(sumGrowth);
    table(last + 1, 4) = Currency::fromDouble(value);

    out.header = YearTableHeader();
    out.result = YearRowsText(table, last) + YearTotalText(formatMask(sumInvested, kYearTotalMask),
                                                           formatMask(sumGrowth, kYearTotalMask),
                                                           formatMask(value, kYearTotalMask));
    out.graphKind = 1;
    out.itemCount = last;
    return out;
}

std::string CompoundHelpNote() {
    return "Samples shown below.";
}

std::string CompoundRateHelp() {
    const std::string gap = std::string(kCrLf) + std::string(kCrLf);
    return "To compare different investments on an annual compound yield basis. Enter the Cost "
           "of your Investment, then the Present or Future Value and the term in years it "
           "has/will be held. Change any entry and Calculate again." +
           gap +
           "Example 1. Amount invested in Mutual Fund = $1,000.00,  5 years later with all "
           "dividends and capital gains reinvested it is worth $2,000.00 for an annual compound "
           "growth rate of 14.8698%." +
           gap +
           "Example 2. House bought for $25,000.00,  20 years ago is now worth $200,000 for an "
           "annual compound growth rate of 10.9570%." +
           gap +
           "Example 3. Stripped Bond with a redemption value of $1,000.00 in 6 years bought for "
           "$500.00. Annual compound growth rate = 12.2462%." +
           gap + Blanks(35) + "End";
}

std::string CapitalRequiredHelp() {
    const std::string gap = std::string(kCrLf) + std::string(kCrLf);
    return "Amount of Capital Wanted          $100,000.00" + gap +
           "Annual Interest/Growth Rate (%)            20%" + gap +
           "At the end of how many years               25" + gap +
           "Shows Annual Investment required to achieve Capital wanted at 20% compounded for 25 "
           "years." +
           gap + Blanks(35) + "End";
}

void PrintCompoundComparisons(tk::Printer& printer, std::string_view printText) {
    PrintBlankLines(printer, 1);
    PrintTitle(printer, 25, "Annual Compounding Comparisons");
    PrintBlankLines(printer, 2);
    // The printed heading has one blank more before "Total" than the screen's.
    printer.print(comparisonHeader(Blanks(11)));
    printer.endLine();
    printer.print(PrintRule(2, 73));
    printer.endLine();
    printer.print(printText);
}

void PrintCapitalRequired(tk::Printer& printer, Currency capital, Currency ratePercent,
                          Currency years, const Table<Currency>& table) {
    const float c = single(capital);
    const float r = single(ratePercent);
    const float n = single(years);
    PrintBlankLines(printer, 1);
    PrintTitle(printer, 25, kCapitalCaption);
    PrintBlankLines(printer, 2);
    PrintLabelled(printer, "Amount of Capital I want on Retirement", 55,
                  formatMask(c, "$##,###.00"));
    PrintBlankLines(printer, 1);
    PrintLabelled(printer, "Annual Interest/Growth Rate (%)", 56,
                  formatMask(toSingle(static_cast<double>(r) / 100), "###.00%"));
    PrintBlankLines(printer, 1);
    PrintLabelled(printer, "At the end of how many years", 55, formatMask(n, "###"));
    PrintBlankLines(printer, 3);
    const int last = yearCount(n);
    PrintYearTable(printer, table, last, last + 1);
}
