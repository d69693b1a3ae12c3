#pragma once

// The window speaks German where the system's language is German, and
// English otherwise: its own texts from the translation the build compiled
// in, Qt's dialogs and buttons from Qt's translations where they are
// installed.

class QCoreApplication;

namespace quintaro::labwindow {

void useTheSystemLanguage(QCoreApplication& application);

}  // namespace quintaro::labwindow
