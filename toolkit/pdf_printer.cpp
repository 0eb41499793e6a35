// The PDF destination: documents kept until their end, then laid out and saved as new files.
#include "toolkit/pdf_printer.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include "toolkit/detail/internal.h"
#include "toolkit/failure.h"
#include "toolkit/files.h"
#include "toolkit/pdf_document.h"
#include "toolkit/screen.h"

namespace tk {
namespace {

// The menu's Printer Lines until a print job says otherwise.
constexpr int kDefaultPageLength = 59;

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

std::string expandHome(const std::string& folder) {
    const bool fromHome =
        !folder.empty() && folder[0] == '~' && (folder.size() == 1 || folder[1] == '/');
    if (!fromHome) return folder;
    const std::string home = homeFolder();
    return home.empty() ? folder : home + folder.substr(1);
}

// Control characters, the separator and what other systems refuse in a name.
bool unfitForFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::strchr("/\\:*?\"<>|", c) != nullptr;
}

std::string numbered(const std::string& stem, int number) {
    return stem + (number > 1 ? " " + std::to_string(number) : "") + ".pdf";
}

// The longest beginning of a title whose name on disk (UTF-8, where a code page 437 character
// takes up to three bytes) takes at most `room` bytes, whole characters only, without blanks
// at its end.
std::string cutToFit(std::string_view title, std::size_t room) {
    std::size_t end = 0;
    for (std::size_t bytes = 0; end < title.size(); ++end) {
        bytes += cp437ToUtf8(static_cast<std::uint8_t>(title[end])).size();
        if (bytes > room) break;
    }
    std::string cut(title.substr(0, end));
    cut.erase(cut.find_last_not_of(' ') + 1);
    return cut;
}

// The name before its number and ".pdf", in code page 437 as the report printed it, cut so that
// the name on disk fits the limit of a name with the largest number a name is given.
std::string fileStem(std::string title, std::time_t made) {
    for (char& c : title)
        if (unfitForFileName(static_cast<unsigned char>(c))) c = ' ';
    // A sentence's period has no place before the time ("... all Funds." is "... all Funds").
    title.erase(title.find_last_not_of(". ") + 1);
    const auto start = title.find_first_not_of(' ');
    title = start == std::string::npos
                ? "Report"
                : title.substr(start, title.find_last_not_of(' ') + 1 - start);
    std::tm local{};
    char stamp[32] = "";
    if (::localtime_r(&made, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H%M%S", &local);
    const std::string ending = std::string(" ") + stamp;
    const std::size_t largestEnd = ending.size() + numbered("", kMostNewFileNames).size();
    return cutToFit(title, NAME_MAX - largestEnd) + ending;
}

class PdfPrinterSink : public PrinterSink {
  public:
    PdfPrinterSink(std::string folder, std::function<std::time_t()> clock)
        : folder_(std::move(folder)), clock_(std::move(clock)) {
        if (!clock_) clock_ = [] { return std::time(nullptr); };
    }

    void write(std::string_view bytes) override { pending_.append(bytes); }

    void endDocument() override {
        savedName_.clear();
        if (pending_.empty()) return;
        const std::string document = std::exchange(pending_, {});
        checkFolder();
        const std::time_t made = clock_();
        const std::string title = printedTitle(document);
        try {
            const PdfLayout layout = pdfLayout(systemPaperSize(), pageLength_);
            const std::string pdf = renderPdf(document, layout, title, made);
            const std::string stem = fileStem(title, made);
            std::string shown;
            writeNewFile(
                folder_,
                [&](int number) {
                    shown = numbered(stem, number);
                    return cp437TextToUtf8(shown);
                },
                pdf);
            savedName_ = shown;
        } catch (const Failure& failure) {
            printerFailure("cannot save a PDF report in " + folder_ + ": " + failure.text());
        }
    }

    void abandonDocument() override { pending_.clear(); }
    void setPageLength(int lines) override { pageLength_ = lines; }
    std::string savedName() const override { return savedName_; }

  private:
    void checkFolder() {
        if (folder_.empty()) printerFailure("no folder is named for PDF reports (pdf:DIR)");
        struct stat info {};
        const std::string folder = "the folder " + folder_ + " for PDF reports ";
        if (::stat(folder_.c_str(), &info) != 0) {
            const int error = errno;
            printerFailure(folder + (error == ENOENT ? std::string("does not exist")
                                                     : "cannot be reached: " +
                                                           std::string(std::strerror(error))));
        }
        if (!S_ISDIR(info.st_mode))
            printerFailure(folder + (S_ISREG(info.st_mode) ? "is a file" : "is not a folder"));
    }

    std::string folder_;
    std::function<std::time_t()> clock_;
    std::string pending_;
    std::string savedName_;  // in code page 437, as the screen shows it
    int pageLength_ = kDefaultPageLength;
};

}  // namespace

std::unique_ptr<PrinterSink> pdfPrinterSink(std::string folder,
                                            std::function<std::time_t()> clock) {
    return std::make_unique<PdfPrinterSink>(expandHome(folder), std::move(clock));
}

}  // namespace tk
