// The forms of the program that are opened by name. Each screen module offers one register
// function; the main menu makes the screens it opens itself.
#include "app/forms.h"

#include "app/vmenu1.h"
#include "toolkit/app.h"
#include "windows/register.h"

void registerAllForms(tk::App& app) {
    registerMenu(app);
    registerWindowForms(app);
}
