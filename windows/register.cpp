// The shared windows' forms, registered by name.
#include "windows/register.h"

#include <memory>

#include "toolkit/app.h"
#include "windows/vgraphs.h"

void registerWindowForms(tk::App&) {
    SetChartWindow(
        [](ChartData chart) { tk::app().show(std::make_unique<Fundgraph>(std::move(chart))); });
}
