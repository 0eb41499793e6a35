// Exporting a table as a CSV file, with the same safety as a save.
#include "shell/export.h"

#include <string>

#include "shell/filequestions.h"
#include "shell/vnameinp.h"
#include "toolkit/app.h"
#include "toolkit/files.h"

namespace {

constexpr const char* kTitle = "Export";
constexpr const char* kErrorTitle = "Export Error";

// The name typed, without the blanks around it; empty after Cancel.
std::string askFileName(std::string_view defaultName) {
    const std::optional<std::string> typed = askText(kExportPrompt, std::string(defaultName));
    if (!typed) return {};
    const std::string& reply = *typed;
    const std::size_t first = reply.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return reply.substr(first, reply.find_last_not_of(' ') - first + 1);
}

void showError(const std::string& name, const std::string& reason) {
    tk::app().msgBox(name + " was not written.\r\n" + reason, tk::MbOk, kErrorTitle);
}

}  // namespace

bool ExportTable(std::string_view defaultName, const CsvTable& table) {
    const std::string name = askFileName(defaultName);
    if (name.empty()) return false;
    tk::App& app = tk::app();
    if (tk::isDirectory(name)) {
        showError(name, "It is a directory.");
        return false;
    }
    if (!MayReplaceFile(name, "", kTitle)) return false;
    try {
        tk::writeFileAtomically(name, writeCsv(table));
    } catch (const Failure& failure) {
        showError(name, failure.text());
        return false;
    }
    app.msgBox(std::to_string(table.rows.size()) + " rows written to " + name, tk::MbInformation,
               kTitle);
    return true;
}
