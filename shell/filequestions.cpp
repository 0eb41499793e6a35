// The questions asked before a file would replace work.
#include "shell/filequestions.h"

#include "toolkit/app.h"
#include "toolkit/files.h"

bool MayReplaceFile(const std::string& path, const std::string& inMemory, std::string_view title) {
    // The empty check comes before sameFile, so with no file in memory an existing path always
    // leads to the question.
    if (!tk::fileExists(path) || (!inMemory.empty() && tk::sameFile(path, inMemory))) return true;
    // Any answer but Yes counts as a refusal.
    return tk::app().msgBox("File exists. Replace it?", tk::MbYesNo, title) == tk::IdYes;
}

bool WantsToSaveFirst(const std::string& fileName, std::string_view question) {
    const std::string text =
        fileName + " file in memory will be erased.\r\n" + std::string(question);
    return tk::app().msgBox(text, tk::MbYesNo, "Changed File", tk::IdYes) == tk::IdYes;
}
