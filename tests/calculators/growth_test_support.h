// Helpers for the calculator tests: a printer kept in memory and text split into lines.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/printer.h"

// Splits at CR LF; a text ending in CR LF gives no empty last element.
inline std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 2);
    }
    return lines;
}

// Splits a text that must end with CR LF into its lines.
inline std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        result.push_back(text.substr(from, at - from));
    EXPECT_EQ(from, text.size()) << "text does not end with a line end";
    return result;
}

inline std::string blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}
inline std::string dashes(int n) {
    return std::string(static_cast<std::size_t>(n), '-');
}
inline std::string screenRule(int lead, int n) {
    return blanks(lead) + std::string(static_cast<std::size_t>(n), '\xC4');
}

// A printer whose document stays in memory; lines() is what has been printed so far.
class MemoryPrinter {
  public:
    MemoryPrinter() {
        auto sink = std::make_unique<tk::MemoryPrinterSink>();
        sink_ = sink.get();
        printer_ = std::make_unique<tk::Printer>(std::move(sink));
    }
    tk::Printer& printer() { return *printer_; }
    std::string text() const { return sink_->pending; }
    std::vector<std::string> lines() const { return splitLines(sink_->pending); }

  private:
    tk::MemoryPrinterSink* sink_ = nullptr;
    std::unique_ptr<tk::Printer> printer_;
};
