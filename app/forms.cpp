// What the program registers with the application object: the main menu by name, and the graph
// window as the one the screens' charts open in. Every other screen is made by its opener.
#include "app/forms.h"

#include "app/vmenu1.h"
#include "toolkit/app.h"
#include "windows/register.h"

void registerAllForms(tk::App& app) {
    registerMenu(app);
    registerWindowForms(app);
}
