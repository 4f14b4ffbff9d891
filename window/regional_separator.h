#pragma once

// Takes the regional decimal separator from the user's locale. Qt Core only:
// the command line reads it as the window does.
void ReadRegionalDecimalSeparator();
