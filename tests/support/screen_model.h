// What a loaded screen holds, read the way a test reads a control: the form by its name, as the
// class that owns the model.
#pragma once

#include <string_view>

#include "toolkit/session.h"

// Failure when the form is not loaded; std::bad_cast when it is not a `Screen`.
template <class Screen>
const Screen& screenOf(tk::Session& s, std::string_view form) {
    return dynamic_cast<const Screen&>(s.app().form(form));
}
