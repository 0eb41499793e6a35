// Sorting the fund record store: Shell's method with the gap halved every pass.
#include "funds/fundsort.h"

#include <utility>

#include "toolkit/app.h"
#include "toolkit/dates.h"

namespace {

// Items 1..n. mustFollow(j, k) is true when item j belongs after item k; equal items are
// never exchanged, so the order of equals is whatever the passes leave.
template <class MustFollow, class Exchange>
void shellSort(int n, MustFollow mustFollow, Exchange exchange) {
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = gap; i <= n - 1; ++i) {
            for (int j = i - gap + 1; j >= 1 && mustFollow(j, j + gap); j -= gap)
                exchange(j, j + gap);
        }
    }
}

void exchangeFunds(FundStore& s, int a, int b) {
    std::swap(s.FundNames(a, ColFundName), s.FundNames(b, ColFundName));
    // FundNumText is the row's own number and stays; the records follow their name.
    const Currency ca = Currency::fromInt(a), cb = Currency::fromInt(b);
    for (int r = 1; r <= s.RecCount; ++r) {
        Currency& fundNo = s.NumTable(r, ColFundNo);
        if (fundNo == ca) {
            fundNo = cb;
        } else if (fundNo == cb) {
            fundNo = ca;
        }
    }
}

void exchangeRecords(FundStore& s, int a, int b) {
    for (int c = ColFundNo; c <= ColBookValue; ++c) std::swap(s.NumTable(a, c), s.NumTable(b, c));
    for (int c = ColTypeCode; c <= ColTradeDate; ++c) std::swap(s.RecText(a, c), s.RecText(b, c));
}

// Thrown out of a comparison to stop the record sort where it stands.
struct BadDateStop {};

long tradeDay(const FundStore& s, int r) {
    const std::string& text = s.RecText(r, ColTradeDate);
    try {
        return tk::dateValue(text);
    } catch (const Failure&) {
        throw BadDateStop{};
    }
}

}  // namespace

void FundSort(FundStore& s) {
    shellSort(
        s.ItemCount,
        [&s](int j, int k) { return s.FundNames(j, ColFundName) > s.FundNames(k, ColFundName); },
        [&s](int a, int b) { exchangeFunds(s, a, b); });
}

SortResult RecordSort(FundStore& s) {
    try {
        shellSort(
            s.RecCount, [&s](int j, int k) { return tradeDay(s, j) > tradeDay(s, k); },
            [&s](int a, int b) { exchangeRecords(s, a, b); });
    } catch (const BadDateStop&) {
        return SortResult::BadDate;
    }
    return SortResult::Sorted;
}

void ShowSortError() {
    tk::app().msgBox(kSortErrorText, tk::MbOk, kSortErrorTitle);
}

SortResult SortFundStore(FundSession& session) {
    session.ClearFundTotals();
    FundSort(session.store);
    const SortResult result = RecordSort(session.store);
    session.FileChanged = true;
    return result;
}
