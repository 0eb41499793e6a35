// The forms of the program, by name. Each screen module offers one register function.
#include "app/forms.h"

#include "shell/toolkit/app.h"

void registerAllForms(tk::App& app) {
    (void)app;
}
