#include "window/form1.h"

// Opening a job file named on the command line. Stands in until the window's
// job files arrive, which replace this file.
void TForm1::OpenJobAtStart(const QString& /*path*/) {}
